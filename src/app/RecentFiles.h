#pragma once

#include <QStringList>

class QSettings;

// The database files opened last, newest first, at most ten, kept in the user's
// settings (paths only, never a password).
inline constexpr int RecentFileCount = 10;

QStringList RecentFiles(const QSettings& settings);
// Puts the file first, once, and drops the oldest beyond ten.
void AddRecentFile(QSettings& settings, const QString& file);
void ClearRecentFiles(QSettings& settings);
