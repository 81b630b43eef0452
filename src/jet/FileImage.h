#pragma once

#include "jet/Bytes.h"

#include <QByteArray>
#include <QString>

struct OpenProgress;

namespace jet {

// The bytes of a database file, read whole into memory for the time of the import, or
// for the engine's life when tables are read in place.
// Reading (rather than mapping) keeps a file that another program shortens meanwhile
// from crashing the reader. The file itself is opened for reading only.
class FileImage {
public:
    // Throws DatabaseError with a clear message when path is missing, a folder, not a
    // regular file, unreadable or empty. Adds each page read to progress (may be
    // null), whose count it sets to twice the file's pages: each is read, then walked.
    static FileImage read(const QString& path, OpenProgress* progress = nullptr);
    static FileImage fromBytes(QByteArray bytes);

    Bytes bytes() const {
        return Bytes(reinterpret_cast<const std::uint8_t*>(data_.constData()),
                     static_cast<std::size_t>(data_.size()));
    }

private:
    QByteArray data_;
};

} // namespace jet
