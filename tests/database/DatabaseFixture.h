#pragma once

#include "ProgramDatabase.h"

#include "database/Connection.h"

#include <QString>

// Writes a fixture database from SQL with our writer and opens a connection on it the
// way the data module does.
void OpenFixture(Connection& connection, const QString& directory, const QString& sqlText,
                 const QString& password = {});
void OpenNamedFixture(Connection& connection, const QString& directory, const QString& fixtureName,
                      const QString& password = {});

// The same, as the program's data module finds it: Talvenor.mdb, and Talvenor.ini with
// the setting, in the folder.
void PlaceProgramDatabase(const QString& folder, const QString& fixtureName,
                          const QString& databasePassword, const QString& settingPassword);
void WriteSettings(const QString& folder, const QString& iniText);
