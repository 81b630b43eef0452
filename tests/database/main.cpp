#include "TestSuites.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    int status = 0;
    for (auto* suite : {runConnectionStringTests, runFieldValueTests, runDatasetTests,
                        runDataModuleTests, runQueryToolTests})
        status |= suite(argc, argv);
    return status;
}
