#include "app/CommandLine.h"
#include "app/GuardedApplication.h"
#include "app/Startup.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    // Answered before any window system is needed.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto answer = CommandLineAnswer(arguments)) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return 0;
    }
    GuardedApplication application(argc, argv);
    // The database is looked for beside the executable, whatever the working folder.
    Startup startup(QCoreApplication::applicationDirPath());
    return startup.run();
}
