#include "jet/FileImage.h"

#include "core/Error.h"
#include "core/OpenProgress.h"
#include "jet/Header.h"
#include "jet/MappedFile.h"
#include "jet/Parallel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace jet {

namespace {

// Reads size bytes from the start of the open file fd into data, several ranges at
// once (the copy out of the system's cache is most of the time of a large file).
// Returns what went wrong, or an empty text.
QString readInParallel(int fd, char* data, std::size_t size, OpenProgress* progress) {
    constexpr std::size_t block = 1 << 20;
    const std::size_t blocks = (size + block - 1) / block;
    const std::size_t threads = ThreadsFor(blocks, 16);
    std::vector<QString> problems(threads);
    RunInParallel(threads, [&](std::size_t t) {
        for (std::size_t b = t; b < blocks; b += threads) {
            const std::size_t start = b * block;
            const std::size_t end = std::min(size, start + block);
            for (std::size_t done = start; done < end;) {
                const ssize_t got = ::pread(fd, data + done, end - done, static_cast<off_t>(done));
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0) {
                    problems[t] = got < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                          : QStringLiteral("it became shorter while it was read");
                    return;
                }
                done += static_cast<std::size_t>(got);
            }
            if (progress != nullptr)
                progress->pagesRead.fetch_add((end - start) / pageSize, std::memory_order_relaxed);
        }
    });
    for (const QString& problem : problems)
        if (!problem.isEmpty())
            return problem;
    return QString();
}

} // namespace

FileImage FileImage::read(const QString& path, OpenProgress* progress) {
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
    image.mapped_ = MappedFile::map(file.handle(), static_cast<std::size_t>(size));
    if (image.mapped_) {
        image.bytes_ = image.mapped_->bytes();
        image.shownName_ = shown;
        return image;
    }
    image.data_ = QByteArray(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (progress != nullptr)
        progress->pageCount.store(2 * (static_cast<std::uint64_t>(size) / pageSize));
    const QString problem =
        readInParallel(file.handle(), image.data_.data(), static_cast<std::size_t>(size), progress);
    if (!problem.isEmpty())
        throw DatabaseError(
            QStringLiteral("The database file \"%1\" cannot be read: %2").arg(shown, problem));
    image.bytes_ = Bytes(reinterpret_cast<const std::uint8_t*>(image.data_.constData()),
                         static_cast<std::size_t>(image.data_.size()));
    return image;
}

FileImage FileImage::fromBytes(QByteArray bytes) {
    FileImage image;
    image.data_ = std::move(bytes);
    image.bytes_ = Bytes(reinterpret_cast<const std::uint8_t*>(image.data_.constData()),
                         static_cast<std::size_t>(image.data_.size()));
    return image;
}

FileImage::FileImage() = default;
FileImage::FileImage(FileImage&&) noexcept = default;
FileImage& FileImage::operator=(FileImage&&) noexcept = default;
FileImage::~FileImage() = default;

void FileImage::release(std::size_t offset, std::size_t length) const {
    if (mapped_)
        mapped_->release(offset, length);
}

bool FileImage::changed() const {
    return mapped_ && mapped_->changed();
}

void FileImage::throwIfChanged() const {
    if (changed())
        throw DatabaseError(QStringLiteral("The database file \"%1\" was changed by another "
                                           "program while it was open. Open it again to read it.")
                                .arg(shownName_));
}

} // namespace jet
