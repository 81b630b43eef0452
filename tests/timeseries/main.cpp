#include "TestRegistry.h"

#include <QApplication>

// Runs every registered test class; "PROGRAM CLASS [options]" runs one class alone.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return RunRegisteredTests(argc, argv);
}
