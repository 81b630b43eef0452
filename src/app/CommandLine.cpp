#include "app/CommandLine.h"

#include "core/Version.h"

using namespace Qt::Literals::StringLiterals;

std::optional<QString> CommandLineAnswer(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"--version")
            return u"Talvenor "_s + programVersion() + u'\n';
        if (argument == u"--help" || argument == u"-h")
            return u"usage: Talvenor [--help | --version]\n"
                   u"A query tool for national greenhouse-gas inventory data. It reads the\n"
                   u"database \"Talvenor.mdb\" beside the program, with the password given by\n"
                   u"the setting DatabasePassword of \"Talvenor.ini\" beside it.\n"_s;
    }
    return std::nullopt;
}
