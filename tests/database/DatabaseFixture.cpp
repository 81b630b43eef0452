/*
 * Builds Access databases from SQL text for the tests. One pair of functions opens a connection on
 * the result, the other lays it out in a folder with its settings, where a Tdm looks for it.
 */
#include "DatabaseFixture.h"

#include "MdbFixture.h"
#include "ProgramDatabase.h"
#include "database/Tdm.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

void OpenFixture(Connection& connection, const QString& directory, const QString& sqlText,
                 const QString& password) {
    const QString path =
        MakeMdbFromSql(directory, QStringLiteral("fixture.mdb"), sqlText, password);
    // The string goes in before open(), because an open connection refuses a new one.
    connection.setConnectionString(DataModuleConnectionString(path, password));
    connection.open();
}

void OpenNamedFixture(Connection& connection, const QString& directory, const QString& fixtureName,
                      const QString& password) {
    OpenFixture(connection, directory, ReadFixtureSql(fixtureName), password);
}

void WriteSettings(const QString& folder, const QString& iniText) {
    QFile file(QDir(folder).filePath(QStringLiteral("Talvenor.ini")));
    // Truncate drops earlier text, so a second call leaves only the new settings.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the settings file");
    file.write(iniText.toUtf8());
}

void PlaceProgramDatabase(const QString& folder, const QString& fixtureName,
                          const QString& databasePassword, const QString& settingPassword) {
    WriteProgramDatabase(folder, ReadFixtureSql(fixtureName), databasePassword, settingPassword);
}
