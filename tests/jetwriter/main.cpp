#include "TestRegistry.h"

#include <QCoreApplication>
#include <QTest>

// Runs every registered test class; the exit status is 1 when any class failed.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (const TestFactory& makeTest : registeredTests()) {
        const std::unique_ptr<QObject> test = makeTest();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
