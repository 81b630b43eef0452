#pragma once

#include <QString>

// The program's own database as it finds it beside its executable: Talvenor.mdb, written
// by our writer from a SQL script, and Talvenor.ini holding the database password.

// Writes FOLDER/Talvenor.mdb from the script with DATABASEPASSWORD and FOLDER/Talvenor.ini
// with SETTINGPASSWORD; returns the database's path. Throws std::runtime_error on failure.
QString WriteProgramDatabase(const QString& folder, const QString& sqlText,
                             const QString& databasePassword, const QString& settingPassword);

// The same with the setting holding the database's own password.
QString WriteProgramDatabase(const QString& folder, const QString& sqlText,
                             const QString& password);

// Writes FOLDER/Talvenor.ini with the database password setting.
void WritePasswordSetting(const QString& folder, const QString& password);
