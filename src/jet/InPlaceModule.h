#pragma once

#include "jet/InPlaceTable.h"

#include <memory>

struct sqlite3;

namespace jet {

// Makes the table a (virtual) table of db under its own name, with the same declared
// types, collations and row order as an imported table: statements read its values
// decoded from the file's image, and an equality on an indexed column is answered from
// its index. The table cannot be written. db keeps the table until it closes.
void AddInPlaceTable(sqlite3* db, std::unique_ptr<InPlaceTable> table);

} // namespace jet
