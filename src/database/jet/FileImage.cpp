/*
 * Presents a database file as one span of bytes, either a memory mapping or a byte array. In both
 * cases bytes_ points into storage that the same object owns (file_ or data_), so a span got from
 * bytes() must not outlive the image.
 */
#include "database/jet/FileImage.h"

#include "database/Error.h"

#include <QDir>
#include <QFileInfo>

#include <sys/mman.h>

namespace jet {

FileImage FileImage::map(const QString& path)
{
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!info.exists())
        throw DatabaseError(QStringLiteral("The database file \"%1\" does not exist.").arg(shown));
    if (info.isDir())
        throw DatabaseError(QStringLiteral("\"%1\" is a folder, not a database file.").arg(shown));
    // A pipe or a device would block or never end.
    if (!info.isFile())
        throw DatabaseError(QStringLiteral("\"%1\" is not a regular file, not a database file.").arg(shown));

    FileImage image;
    // The QFile sits on the heap, so moving the image leaves it in place; destroying it also ends
    // the mapping.
    image.file_ = std::make_unique<QFile>(path);
    if (!image.file_->open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("The database file \"%1\" cannot be read: %2")
                                .arg(shown, image.file_->errorString()));
    const qint64 size = image.file_->size();
    // A mapping of no bytes fails, so an empty file gets its own message first.
    if (size == 0)
        throw DatabaseError(QStringLiteral("The database file \"%1\" is empty.").arg(shown));
    // A private mapping: nothing that reads it can change the file.
    uchar* data = image.file_->map(0, size, QFileDevice::MapPrivateOption);
    if (data == nullptr)
        throw DatabaseError(QStringLiteral("The database file \"%1\" cannot be read: %2")
                                .arg(shown, image.file_->errorString()));
    image.bytes_ = Bytes(data, static_cast<std::size_t>(size));
    return image;
}

void FileImage::releasePages() const
{
    // Only a mapping can be dropped this way, because its pages are read from the file again; the
    // memory behind data_ would lose its contents.
    if (file_ && !bytes_.empty())
        madvise(const_cast<std::uint8_t*>(bytes_.data()), bytes_.size(), MADV_DONTNEED);
}

FileImage FileImage::fromBytes(QByteArray bytes)
{
    FileImage image;
    image.data_ = std::move(bytes);
    // Taken after the move, so that the span points into the array the image keeps.
    image.bytes_ = Bytes(reinterpret_cast<const std::uint8_t*>(image.data_.constData()),
                         static_cast<std::size_t>(image.data_.size()));
    return image;
}

} // namespace jet
