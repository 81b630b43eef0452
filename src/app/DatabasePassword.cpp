/*
 * Finds the password for a database file by trying the password file, the keyring and the settings
 * files in turn, and asks the user when none of them gives one that the file's check accepts. A
 * wrong password from one source is passed over without a message, and the search goes on with the
 * next.
 */
#include "app/DatabasePassword.h"

#include "app/Dialogs.h"
#include "app/Keyring.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseFileCheck.h"
#include "database/DatabaseSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

QStringList PasswordSettingsFiles(bool portable, const QString& programFolder) {
    if (portable)
        return {SettingsPath(programFolder)};
    // The user's folder comes first, then the system's, as XDG orders them.
    QStringList files;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files.append(SettingsPath(QDir(folder).filePath(u"Talvenor"_s)));
    return files;
}

std::optional<QString> FindDatabasePassword(const QString& databaseFile,
                                            const DatabaseFileCheck& check,
                                            const PasswordSources& sources) {
    // An empty text means the file needs no password, unlike nullopt, which means that the user
    // cancelled.
    if (!check.hasPassword())
        return QString();
    if (!sources.passwordFile.isEmpty()) {
        const QString password = ReadPasswordFile(sources.passwordFile);
        if (check.accepts(password))
            return password;
    }
    if (sources.keyring != nullptr) {
        if (const std::optional<QString> kept = sources.keyring->password(databaseFile);
            kept && check.accepts(*kept))
            return kept;
    }
    for (const QString& file : sources.settingsFiles) {
        if (!HoldsDatabasePassword(file))
            continue;
        const QString password = ReadDatabasePassword(file);
        if (check.accepts(password))
            return password;
        // Reached when that password is refused: later files are not tried, so a wrong password in
        // the user's file hides a right one in the system's, and the dialog follows.
        break; // the first file that holds the setting is the one that counts
    }

    const PasswordQuestion question{
        QDir::toNativeSeparators(QFileInfo(databaseFile).absoluteFilePath()),
        sources.keyring != nullptr && sources.keyring->reachable()};
    // The dialog gets the check as a callback and can ask again by itself, so an answer that comes
    // back has been accepted.
    const std::optional<PasswordAnswer> answer = Dialogs::current().askPassword(
        question, [&check](const QString& typed) { return check.accepts(typed); });
    if (!answer)
        return std::nullopt;
    // Stored after the check has accepted it, so a mistyped password does not reach the keyring.
    if (answer->remember && sources.keyring != nullptr)
        sources.keyring->remember(databaseFile, answer->password);
    return answer->password;
}
