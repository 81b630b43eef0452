#include "database/DatabaseSettings.h"

#include "core/Error.h"
#include "database/DatabaseFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

QString ReadDatabasePassword(const QString& settingsFile) {
    const QSettings settings(settingsFile, QSettings::IniFormat);
    return settings
        .value(QString::fromUtf16(DatabasePasswordKey), QString::fromUtf16(DatabasePasswordDefault))
        .toString();
}

QString ReadPasswordFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(
            QStringLiteral("Cannot read the password file %1: %2").arg(path, file.errorString()));
    QString password = QString::fromUtf8(file.readAll());
    if (password.endsWith(u'\n'))
        password.chop(1);
    if (password.endsWith(u'\r'))
        password.chop(1);
    return password;
}

QString CommandLinePassword(const QString& passwordFile, const QString& toolFolder) {
    return passwordFile.isEmpty() ? ReadDatabasePassword(SettingsPath(toolFolder))
                                  : ReadPasswordFile(passwordFile);
}

bool HoldsDatabasePassword(const QString& settingsFile) {
    if (!QFileInfo(settingsFile).isFile())
        return false;
    return QSettings(settingsFile, QSettings::IniFormat)
        .contains(QString::fromUtf16(DatabasePasswordKey));
}

QString MissingPasswordHint(const QString& settingsFile) {
    const QString shown = QDir::toNativeSeparators(settingsFile);
    if (!QFileInfo::exists(settingsFile))
        return QStringLiteral("The settings file \"%1\" does not exist.").arg(shown);
    return QStringLiteral("The settings file \"%1\" was read and holds no %2.")
        .arg(shown, QString::fromUtf16(DatabasePasswordKey));
}
