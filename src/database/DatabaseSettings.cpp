#include "database/DatabaseSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString readDatabasePassword(const QString& settingsFile) {
    const QSettings settings(settingsFile, QSettings::IniFormat);
    return settings
        .value(QString::fromUtf16(DatabasePasswordKey), QString::fromUtf16(DatabasePasswordDefault))
        .toString();
}

bool holdsDatabasePassword(const QString& settingsFile) {
    if (!QFileInfo(settingsFile).isFile())
        return false;
    return QSettings(settingsFile, QSettings::IniFormat)
        .contains(QString::fromUtf16(DatabasePasswordKey));
}

QString missingPasswordHint(const QString& settingsFile) {
    return QStringLiteral("The settings file \"%1\" was read and holds no %2.")
        .arg(QDir::toNativeSeparators(settingsFile), QString::fromUtf16(DatabasePasswordKey));
}
