#include "ProgramDatabase.h"

#include "MdbFixture.h"

#include <QDir>
#include <QSettings>

#include <stdexcept>

QString WriteProgramDatabase(const QString& folder, const QString& sqlText,
                             const QString& databasePassword, const QString& settingPassword) {
    const QString path =
        MakeMdbFromSql(folder, QStringLiteral("Talvenor.mdb"), sqlText, databasePassword);
    WritePasswordSetting(folder, settingPassword);
    return path;
}

QString WriteProgramDatabase(const QString& folder, const QString& sqlText,
                             const QString& password) {
    return WriteProgramDatabase(folder, sqlText, password, password);
}

void WritePasswordSetting(const QString& folder, const QString& password) {
    QSettings settings(QDir(folder).filePath(QStringLiteral("Talvenor.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("DatabasePassword"), password);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error("cannot write the settings file");
}
