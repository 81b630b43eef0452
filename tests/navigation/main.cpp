/*
 * Runs the registered test classes one after another under a single QApplication and turns their
 * failures into an exit code of 0 or 1.
 */
#include "TestRegistry.h"

#include <QApplication>
#include <QTest>

#include <cstring>

// Runs every test class; "test_navigation CLASS [options]" runs one class alone.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* only = argc > 1 && argv[1][0] != '-' && std::strchr(argv[1], ':') == nullptr &&
                               std::strncmp(argv[1], "Test", 4) == 0
                           ? argv[1]
                           : nullptr;
    if (only) {
        // Moves the program name over the class name, since qExec would take the class name for a
        // test function.
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    int failed = 0;
    for (const TestFactory& make : registeredTests()) {
        const std::unique_ptr<QObject> test = make();
        if (only && std::strcmp(test->metaObject()->className(), only) != 0)
            continue;
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
