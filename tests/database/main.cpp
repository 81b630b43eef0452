#include "TestRegistry.h"

#include <QCoreApplication>
#include <QTest>

// Runs every registered test class; the exit status is non-zero when any class failed.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    int status = 0;
    for (const TestFactory& makeTest : registeredTests()) {
        const std::unique_ptr<QObject> test = makeTest();
        status |= QTest::qExec(test.get(), argc, argv);
    }
    return status;
}
