#pragma once

#include "jet/Engine.h"
#include "jet/FileImage.h"

#include <cstddef>

namespace jet {

struct OpenOptions {
    // A table of at least this many data pages, whose indexed columns all hold whole
    // numbers, is read in place in the file's image instead of imported; the image then
    // stays with the engine (mapped, for a file the system can map).
    std::size_t inPlaceFromPages = 256;
    OpenProgress* progress = nullptr; // may be null
};

// Opens a Jet 4 database from its bytes: the header and the password first, then the
// file's structures checked and every user table imported or read in place. fileName
// is only shown in messages. Throws DatabaseError.
std::unique_ptr<Engine> OpenDatabaseImage(FileImage image, const QString& password,
                                          const QString& fileName, const OpenOptions& options = {});

} // namespace jet
