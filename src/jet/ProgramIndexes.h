#pragma once

#include "jet/ColumnLayout.h"

#include <vector>

struct sqlite3;

namespace jet {

// Indexes the join and filter columns of the program's statements, on those of the
// imported tables that have them (names matched without regard to case). Built after
// the rows are in, which is faster than keeping them up to date during the load.
void CreateProgramIndexes(sqlite3* db, const std::vector<TableLayout>& tables);

// The columns of table that the program's statements join or filter on, in the
// table's own layout.
std::vector<const ColumnLayout*> ProgramIndexedColumns(const TableLayout& table);

} // namespace jet
