#pragma once

#include "jet/Bytes.h"
#include "jet/ColumnLayout.h"

#include <vector>

namespace jet {

// One column's part of a row. present is the null-mask bit (a Boolean's value);
// bytes is empty for a null and for a zero-length value alike.
struct FieldBytes {
    Bytes bytes;
    bool present = false;
};

// Splits one row into its fields, one per column of the layout. Throws the
// "damaged" DatabaseError when the row's own offsets point outside the row.
void CrackRow(Bytes row, const TableLayout& table, std::vector<FieldBytes>& fields);

} // namespace jet
