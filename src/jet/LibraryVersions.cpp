/*
 * Wraps the version text each library returns, read as Latin-1, in a QString.
 */
#include "jet/LibraryVersions.h"

#include <mdbtools.h>
#include <sqlite3.h>

namespace jet {

QString SqliteVersion() {
    return QString::fromLatin1(sqlite3_libversion());
}

QString MdbVersion() {
    return QString::fromLatin1(mdb_get_version());
}

} // namespace jet
