#include "TestRegistry.h"

#include <QApplication>
#include <QTest>

// Runs every registered test class; the exit status counts the classes that failed.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    for (const TestFactory& makeTest : registeredTests()) {
        const std::unique_ptr<QObject> test = makeTest();
        if (QTest::qExec(test.get(), argc, argv) != 0)
            ++failed;
    }
    return failed;
}
