#include "database/DatabaseFileCheck.h"

#include "core/Error.h"
#include "jet/Header.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

DatabaseFileCheck::DatabaseFileCheck(const QString& path) {
    const QFileInfo info(path);
    const QString shown = shownPath(path);
    if (!info.exists()) {
        problem_ = u"The file \"%1\" was not found."_s.arg(shown);
        return;
    }
    if (info.isDir()) {
        problem_ = u"\"%1\" is a folder, not a database file."_s.arg(shown);
        return;
    }
    if (!info.isFile()) {
        problem_ = u"\"%1\" is not a regular file, not a database file."_s.arg(shown);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem_ = u"The file \"%1\" cannot be read: %2."_s.arg(shown, file.errorString());
        return;
    }
    const QByteArray page = file.read(static_cast<qint64>(jet::pageSize));
    if (page.isEmpty()) {
        problem_ = u"The file \"%1\" is empty."_s.arg(shown);
        return;
    }
    try {
        const jet::Header header =
            jet::ReadHeader(jet::Bytes(reinterpret_cast<const std::uint8_t*>(page.constData()),
                                       static_cast<std::size_t>(page.size())),
                            shown);
        stored_ = jet::StoredPassword(header);
    } catch (const DatabaseError& error) {
        problem_ = error.text();
    }
}

QString CannotOpenMessage(const QString& path, const QString& reason) {
    const QString shown = shownPath(path);
    if (reason.contains(shown))
        return reason;
    return u"The file \"%1\" cannot be opened: %2"_s.arg(shown, reason);
}
