#include "app/CommandLine.h"
#include "app/GuardedApplication.h"
#include "app/Keyring.h"
#include "app/Startup.h"
#include "core/Error.h"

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
    // The desktop entry the windows belong to, for the task bar and the window manager.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.talvenor.Talvenor"));
    StartupRequest request;
    try {
        // Qt has taken out the options that are its own.
        request = ParseStartupRequest(QCoreApplication::arguments());
    } catch (const Error& error) {
        std::fputs(error.text().toLocal8Bit().constData(), stderr);
        return 2;
    }
    DesktopKeyring keyring;
    // The portable layout's database is looked for beside the executable, whatever the
    // working folder.
    Startup startup(QCoreApplication::applicationDirPath(), request, &keyring);
    return startup.run();
}
