/*
 * Builds the full paths of the database and settings files, both directly inside the program
 * folder.
 */
#include "database/DatabaseFile.h"

#include <QDir>

namespace {

QString fileInFolder(const QString& folder, const QString& fileName) {
    QString path = QDir(folder).absolutePath();
    // The root folder "/" already ends in a slash and must not get a second.
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + fileName;
}

} // namespace

QString DatabasePath(const QString& programFolder) {
    return fileInFolder(programFolder, QString::fromUtf16(DatabaseFileName));
}

QString SettingsPath(const QString& programFolder) {
    return fileInFolder(programFolder, QString::fromUtf16(SettingsFileName));
}
