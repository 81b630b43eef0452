#include "app/CommandLine.h"

#include "core/Error.h"
#include "core/Version.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString usage = u"usage: talvenor [--password-file FILE] [DATABASE.mdb]\n"
                      u"       talvenor --help | --version\n"_s;

} // namespace

std::optional<QString> CommandLineAnswer(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"--")
            break;
        if (argument == u"--version")
            return u"talvenor "_s + ProgramVersion() + u'\n';
        if (argument == u"--help" || argument == u"-h")
            return usage +
                   u"A query tool for national greenhouse-gas inventory data. It opens\n"
                   u"DATABASE.mdb, a Jet 4 (Access 2000) database, and only reads it.\n"
                   u"\n"
                   u"  --password-file FILE  the database password is the text of FILE\n"
                   u"\n"
                   u"With \"Talvenor.ini\" beside the program and no DATABASE, it opens\n"
                   u"\"Talvenor.mdb\" beside the program (the portable layout). Otherwise,\n"
                   u"without DATABASE, it opens the database opened last, or offers the Open\n"
                   u"dialog.\n"
                   u"\n"
                   u"The password is taken from FILE, else from the desktop keyring, else\n"
                   u"from the setting DatabasePassword of Talvenor.ini (beside the program in\n"
                   u"the portable layout; else in the user's configuration folder, else in\n"
                   u"the system's, under Talvenor/); else the program asks for it.\n"_s;
    }
    return std::nullopt;
}

StartupRequest ParseStartupRequest(const QStringList& arguments) {
    StartupRequest request;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == u"--password-file") {
            if (i + 1 >= arguments.size())
                throw Error(u"--password-file needs the file that holds the password.\n"_s + usage);
            request.passwordFile = arguments.at(++i);
        } else if (!optionsEnded && argument.startsWith(u"--password-file=")) {
            request.passwordFile = argument.mid(16);
        } else if (!optionsEnded && argument.startsWith(u'-') && argument.size() > 1) {
            throw Error(u"Unknown option %1.\n"_s.arg(argument) + usage);
        } else if (request.file.isEmpty()) {
            request.file = argument;
        } else {
            throw Error(u"Only one database file can be opened at a time.\n"_s + usage);
        }
    }
    return request;
}
