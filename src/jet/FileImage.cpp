#include "jet/FileImage.h"

#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace jet {

FileImage FileImage::read(const QString& path) {
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!info.exists())
        throw DatabaseError(QStringLiteral("The database file \"%1\" does not exist.").arg(shown));
    if (info.isDir())
        throw DatabaseError(QStringLiteral("\"%1\" is a folder, not a database file.").arg(shown));
    // A pipe or a device would block or never end.
    if (!info.isFile())
        throw DatabaseError(
            QStringLiteral("\"%1\" is not a regular file, not a database file.").arg(shown));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("The database file \"%1\" cannot be read: %2")
                                .arg(shown, file.errorString()));
    const qint64 size = file.size();
    if (size == 0)
        throw DatabaseError(QStringLiteral("The database file \"%1\" is empty.").arg(shown));
    FileImage image;
    image.data_ = QByteArray(static_cast<qsizetype>(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(image.data_.data() + done, size - done);
        if (got <= 0)
            throw DatabaseError(
                QStringLiteral("The database file \"%1\" cannot be read: %2")
                    .arg(shown, got < 0 ? file.errorString()
                                        : QStringLiteral("it became shorter while it was read")));
        done += got;
    }
    return image;
}

FileImage FileImage::fromBytes(QByteArray bytes) {
    FileImage image;
    image.data_ = std::move(bytes);
    return image;
}

void FileImage::release() {
    data_ = QByteArray();
}

} // namespace jet
