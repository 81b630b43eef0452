#pragma once

#include <QString>

// The inventory database and the settings file both sit in the program's own folder.
inline constexpr char16_t DatabaseFileName[] = u"Talvenor.mdb";
inline constexpr char16_t SettingsFileName[] = u"Talvenor.ini";

// The folder with a path separator at its end, then the file name.
QString DatabasePath(const QString& programFolder);
QString SettingsPath(const QString& programFolder);
