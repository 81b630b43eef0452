#include "database/DatabaseSettings.h"

#include <QSettings>

QString readDatabasePassword(const QString& settingsFile) {
    const QSettings settings(settingsFile, QSettings::IniFormat);
    return settings
        .value(QString::fromUtf16(DatabasePasswordKey), QString::fromUtf16(DatabasePasswordDefault))
        .toString();
}
