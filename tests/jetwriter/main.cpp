#include "TestSuites.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (auto suite : {runRoundTripTests, runRefusalTests, runHeaderTests, runLayoutTests, runMkdbTests})
        failures += suite(argc, argv);
    return failures == 0 ? 0 : 1;
}
