#pragma once

#include "jet/Bytes.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct OpenProgress;

namespace jet {

class MappedFile;

// The bytes of a database file, for the time of the import, or for the engine's life
// when tables are read in place. A file is mapped read-only where the system allows,
// so that its pages stay the system's file cache rather than a copy the process holds;
// otherwise it is read whole into memory. The file itself is opened for reading only,
// and never locked.
class FileImage {
public:
    // Throws DatabaseError with a clear message when path is missing, a folder, not a
    // regular file, unreadable or empty. A file read rather than mapped adds each page
    // read to progress (may be null), whose count it sets to twice the file's pages:
    // each is read, then walked.
    static FileImage read(const QString& path, OpenProgress* progress = nullptr);
    static FileImage fromBytes(QByteArray bytes);

    FileImage();
    FileImage(FileImage&&) noexcept;
    FileImage& operator=(FileImage&&) noexcept;
    ~FileImage();

    Bytes bytes() const { return bytes_; }

    // Lets the system take the pages of [offset, offset + length) out of the process
    // until they are read again: for a range read once and not soon again. Nothing
    // for an image held in memory.
    void release(std::size_t offset, std::size_t length) const;

    // Whether another program changed the file since it was mapped (its size or time
    // of last change differs, or it was shortened under the mapping). Never for an
    // image held in memory, which is a copy.
    bool changed() const;
    // Throws DatabaseError naming the file when changed().
    void throwIfChanged() const;

private:
    QByteArray data_;
    std::unique_ptr<MappedFile> mapped_;
    Bytes bytes_;
    QString shownName_;
};

} // namespace jet
