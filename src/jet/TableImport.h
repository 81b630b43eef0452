#pragma once

#include "jet/MdbDatabase.h"

#include <QString>

struct OpenProgress;
struct sqlite3;

namespace jet {

class PageFile;

// Creates the table in db and copies every live row into it: deleted rows are left
// out, a moved (overflow) row is read where its pointer leads. Names are quoted and
// values bound. Throws DatabaseError naming the table and column of a type that
// cannot be read exactly, and the "damaged" error on broken rows and when the rows
// copied are not as many as the table's definition counts. Adds each page read to
// progress (may be null).
void ImportTable(sqlite3* db, const UserTable& table, const PageFile& pages,
                 OpenProgress* progress);

// Throws DatabaseError naming the table and column of a type that cannot be read
// exactly.
void CheckReadableTypes(const TableLayout& layout);

// The column definitions of the table in the engine, as "name TYPE, ...": an imported
// table and one read in place declare the same names and types.
QString ColumnDefinitions(const TableLayout& layout);

} // namespace jet
