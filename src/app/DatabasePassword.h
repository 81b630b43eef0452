#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class DatabaseFileCheck;
class Keyring;

// The settings files that may give the setting DatabasePassword, in the order they are
// read: in the portable layout the one beside the program; else the user's
// (~/.config/Talvenor/Talvenor.ini), then the system's under the XDG config folders
// (/etc/xdg/Talvenor/Talvenor.ini), where an administrator installs the password that a
// body's databases share.
QStringList PasswordSettingsFiles(bool portable, const QString& programFolder);

// Where the password of a database file may come from, in the order they are tried.
struct PasswordSources {
    QString passwordFile;       // --password-file; empty when not given
    Keyring* keyring = nullptr; // nullptr: no keyring
    QStringList settingsFiles;  // the first that holds the setting gives it
};

// The password that opens the file: the password file's, the keyring's, the setting's,
// or else the one the user types in the password dialog, which asks again after a
// wrong one; a typed password is remembered in the keyring when the user asks for
// that, and nowhere else. nullopt when the user cancels. Raises Error when the password
// file cannot be read.
std::optional<QString> FindDatabasePassword(const QString& databaseFile,
                                            const DatabaseFileCheck& check,
                                            const PasswordSources& sources);
