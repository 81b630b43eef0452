#pragma once

#include <QStringList>

#include <optional>

// What the program prints and ends with when asked on its command line: the usage for
// --help (-h), the name and version for --version. nullopt for anything else, which
// starts the program as usual.
std::optional<QString> CommandLineAnswer(const QStringList& arguments);
