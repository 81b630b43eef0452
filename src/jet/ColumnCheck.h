#pragma once

#include "jet/ColumnLayout.h"

#include <QString>

namespace jet {

// What is wrong with a table's column descriptors, or an empty text when they agree with
// each other and with the table's counts: every column number below the row's column
// count and used once, each type of the length and the fixed or variable kind that it
// has, the fixed columns apart from each other and inside a row, the variable columns
// at distinct places of the offset table, and as many of them as the table counts (a
// deleted column may still count).
QString ColumnsProblem(const TableLayout& layout, unsigned describedColumns);

} // namespace jet
