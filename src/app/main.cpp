#include "app/GuardedApplication.h"
#include "app/Startup.h"

int main(int argc, char* argv[]) {
    GuardedApplication application(argc, argv);
    // The database is looked for beside the executable, whatever the working folder.
    Startup startup(QCoreApplication::applicationDirPath());
    return startup.run();
}
