#include "TestRegistry.h"

#include <QCoreApplication>

// Runs every registered test class; "PROGRAM CLASS [options]" runs one class alone.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunRegisteredTests(argc, argv);
}
