#pragma once

#include "DatabaseWriter.h"

#include <sqlite3.h>

namespace jetwriter {

// Copies every table of an open SQLite database into the writer: tables in creation order,
// rows in rowid order, declared types mapped by mapDeclaredType().
void CopySqliteDatabase(sqlite3* db, DatabaseWriter& writer);

} // namespace jetwriter
