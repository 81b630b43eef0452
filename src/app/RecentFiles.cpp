/*
 * Keeps the recently opened files in the settings, newest first, cut to RecentFileCount both on
 * reading and on writing.
 */
#include "app/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString recentFilesKey = u"RecentFiles"_s;

} // namespace

QStringList RecentFiles(const QSettings& settings) {
    QStringList files = settings.value(recentFilesKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, RecentFileCount);
}

void AddRecentFile(QSettings& settings, const QString& file) {
    const QString path = QFileInfo(file).absoluteFilePath();
    QStringList files = RecentFiles(settings);
    // With A, B and C stored, opening C gives C, A, B instead of listing C twice.
    files.removeAll(path);
    files.prepend(path);
    settings.setValue(recentFilesKey, files.mid(0, RecentFileCount));
    // Writes the change out at once instead of waiting for the event loop.
    settings.sync();
}

void ClearRecentFiles(QSettings& settings) {
    settings.remove(recentFilesKey);
    settings.sync();
}
