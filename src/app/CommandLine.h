#pragma once

#include <QStringList>

#include <optional>

// What the program prints and ends with when asked on its command line: the usage for
// --help (-h), the name and version for --version. nullopt for anything else, which
// starts the program as usual.
std::optional<QString> CommandLineAnswer(const QStringList& arguments);

// What the command line asks the program to open: a database file, and the file that
// holds its password. Both empty when it names none.
struct StartupRequest {
    QString file;
    QString passwordFile;
};

// The request of a command line (the program's name first). Raises Error with the usage
// line for an unknown option, a --password-file without its file or a second file.
StartupRequest ParseStartupRequest(const QStringList& arguments);
