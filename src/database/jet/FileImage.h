#pragma once

#include "database/jet/Bytes.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace jet {

// The bytes of a database file, mapped read-only for the time of the import (or held
// in memory, for files that come as bytes). The file itself is never written.
class FileImage {
public:
    // Throws DatabaseError with a clear message when path is missing, a folder,
    // unreadable or empty.
    static FileImage map(const QString& path);
    static FileImage fromBytes(QByteArray bytes);

    Bytes bytes() const { return bytes_; }

    // Gives the mapped pages back to the system; a later read maps them in again.
    void releasePages() const;

private:
    std::unique_ptr<QFile> file_; // owns the mapping
    QByteArray data_;
    Bytes bytes_;
};

} // namespace jet
