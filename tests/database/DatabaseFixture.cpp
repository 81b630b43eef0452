#include "DatabaseFixture.h"

#include "MdbFixture.h"
#include "ProgramDatabase.h"
#include "database/Tdm.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

void openFixture(Connection& connection, const QString& directory, const QString& sqlText,
                 const QString& password) {
    const QString path =
        makeMdbFromSql(directory, QStringLiteral("fixture.mdb"), sqlText, password);
    connection.setConnectionString(dataModuleConnectionString(path, password));
    connection.open();
}

void openNamedFixture(Connection& connection, const QString& directory, const QString& fixtureName,
                      const QString& password) {
    openFixture(connection, directory, readFixtureSql(fixtureName), password);
}

void writeSettings(const QString& folder, const QString& iniText) {
    QFile file(QDir(folder).filePath(QStringLiteral("Talvenor.ini")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the settings file");
    file.write(iniText.toUtf8());
}

void placeProgramDatabase(const QString& folder, const QString& fixtureName,
                          const QString& databasePassword, const QString& settingPassword) {
    writeProgramDatabase(folder, readFixtureSql(fixtureName), databasePassword, settingPassword);
}
