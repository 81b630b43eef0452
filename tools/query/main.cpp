// talvenor-query [--password-file FILE] [--param NAME=VALUE]... DATABASE.mdb STATEMENT
//
// Opens a database the way the program does, runs one statement of the Jet dialect
// with its named text parameters, and prints a header line and one line per row, the
// fields separated by tabs. The password comes from FILE, else from Talvenor.ini
// beside this tool. An error prints its message on standard error and exits with 1.
#include "../ToolMain.h"
#include "core/Error.h"
#include "core/Version.h"
#include "database/Connection.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseSettings.h"
#include "database/QueryText.h"
#include "database/Tdm.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <thread>

namespace {

struct Arguments {
    bool help = false;
    bool version = false;
    std::optional<QString> passwordFile;
    QueryParameters parameters;
    QString database;
    QString statement;
};

const QString Usage = QStringLiteral(
    "usage: talvenor-query [--password-file FILE] [--param NAME=VALUE]... DATABASE.mdb "
    "STATEMENT\n"
    "       talvenor-query --help | --version");

[[noreturn]] void fail(const QString& message) {
    throw Error(message);
}

Arguments parseArguments(const QStringList& arguments) {
    Arguments parsed;
    QStringList positional;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (argument == u"--help" || argument == u"-h") {
            parsed.help = true;
            return parsed;
        }
        if (argument == u"--version") {
            parsed.version = true;
            return parsed;
        }
        if (argument == u"--password-file") {
            if (!hasValue)
                fail(Usage);
            parsed.passwordFile = arguments.at(++i);
        } else if (argument == u"--param") {
            if (!hasValue)
                fail(Usage);
            const QString pair = arguments.at(++i);
            const qsizetype equals = pair.indexOf(u'=');
            if (equals <= 0)
                fail(QStringLiteral("--param needs NAME=VALUE, not: %1").arg(pair));
            QString name = pair.left(equals);
            if (name.startsWith(u':'))
                name.remove(0, 1);
            parsed.parameters.push_back({name, pair.mid(equals + 1)});
        } else if (argument == u"--") {
            positional.append(arguments.mid(i + 1));
            break;
        } else if (argument.startsWith(u"--")) {
            fail(Usage);
        } else {
            positional.append(argument);
        }
    }
    if (positional.size() != 2)
        fail(Usage);
    parsed.database = positional.at(0);
    parsed.statement = positional.at(1);
    return parsed;
}

// Ctrl+C (or SIGTERM, SIGHUP) stops a running statement: the signals are blocked in
// every thread and taken by one thread of their own with sigwait, which may then call
// into the engine like any other thread. Outside a statement, or a second time, the
// signal ends the program at once.
std::mutex runningLock;
const Connection* running = nullptr;

sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&set, signal);
    return set;
}

void watchStopSignals() {
    const sigset_t set = stopSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
        int signal = 0;
        sigwait(&set, &signal);
        {
            const std::lock_guard lock(runningLock);
            if (running != nullptr)
                running->interrupt();
            else
                std::_Exit(128 + signal); // nothing is written: there is nothing to undo
        }
        sigwait(&set, &signal);
        std::_Exit(128 + signal);
    }).detach();
}

class RunningStatement {
public:
    explicit RunningStatement(const Connection& connection) {
        const std::lock_guard lock(runningLock);
        running = &connection;
    }
    ~RunningStatement() {
        const std::lock_guard lock(runningLock);
        running = nullptr;
    }
};

int run(const QStringList& commandLine) {
    const Arguments arguments = parseArguments(commandLine);
    if (arguments.version) {
        WriteText(stdout, QStringLiteral("talvenor-query ") + ProgramVersion() + u'\n');
        return 0;
    }
    if (arguments.help) {
        WriteText(stdout, Usage + u'\n');
        return 0;
    }
    const QString password = CommandLinePassword(arguments.passwordFile.value_or(QString()),
                                                 QCoreApplication::applicationDirPath());

    Connection connection;
    connection.setConnectionString(DataModuleConnectionString(arguments.database, password));
    connection.open();
    QueryResult result;
    {
        const RunningStatement stoppable(connection);
        result = connection.query(arguments.statement, arguments.parameters);
    }

    WriteText(stdout, HeaderLine(result));
    for (qsizetype row = 0; row < result.rowCount(); ++row)
        WriteText(stdout, RowLine(result, row));
    if (std::fflush(stdout) != 0)
        fail(QStringLiteral("Cannot write the result"));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    watchStopSignals(); // before any other thread starts, so that all inherit the mask
    return RunToolMain(argc, argv, run);
}
