#include "app/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString recentFilesKey = u"RecentFiles"_s;

} // namespace

QStringList recentFiles(const QSettings& settings) {
    QStringList files = settings.value(recentFilesKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, RecentFileCount);
}

void addRecentFile(QSettings& settings, const QString& file) {
    const QString path = QFileInfo(file).absoluteFilePath();
    QStringList files = recentFiles(settings);
    files.removeAll(path);
    files.prepend(path);
    settings.setValue(recentFilesKey, files.mid(0, RecentFileCount));
    settings.sync();
}

void clearRecentFiles(QSettings& settings) {
    settings.remove(recentFilesKey);
    settings.sync();
}
