#pragma once

#include <QString>

// The setting that gives the database password. It is never shown, logged or put
// into an error text. The program holds no password of its own: without the setting
// the password is empty, and a protected database refuses the connection.
inline constexpr char16_t DatabasePasswordKey[] = u"DatabasePassword";
inline constexpr char16_t DatabasePasswordDefault[] = u"";

// Reads the setting from an ini-format settings file (Qt's ini format: a value that
// holds ',', ';', '"' or '\\' is written in double quotes); the default when the file
// or the key is missing.
QString ReadDatabasePassword(const QString& settingsFile);

// The password of a command-line tool: the file's text, a line break at its end not part
// of it. Raises Error when the file cannot be read.
QString ReadPasswordFile(const QString& path);

// The password a command-line tool uses: from the password file when one is given,
// otherwise the setting in Talvenor.ini in toolFolder.
QString CommandLinePassword(const QString& passwordFile, const QString& toolFolder);

// Whether the settings file holds the setting at all (a missing file holds none).
bool HoldsDatabasePassword(const QString& settingsFile);

// The line added below "Not a valid password." when the settings file holds no
// password or does not exist, so that the user knows which file to mend.
QString MissingPasswordHint(const QString& settingsFile);
