#pragma once

#include "jet/Bytes.h"
#include "jet/Engine.h"

#include <functional>

namespace jet {

// Opens a Jet 4 database from its bytes: the header and the password first, then the
// file's structures checked and every user table imported. fileName is only shown
// in messages. afterImport runs once the rows are in and the bytes are no longer
// read, before the indexes are built: the bytes may be freed then. Throws DatabaseError.
std::unique_ptr<Engine> openDatabaseImage(Bytes file, const QString& password,
                                          const QString& fileName,
                                          const std::function<void()>& afterImport = {});

} // namespace jet
