#pragma once

#include "Schema.h"

#include <vector>

namespace jetwriter {

// Where each column lives in a row: the TDEF's descriptors and the row encoder agree on it.
// Fixed columns are packed in column order with no padding; Boolean takes no space (it is
// the null-mask bit); text columns get variable indexes in column order.
struct ColumnSlot {
    ColumnType type = ColumnType::Long;
    int fixedOffset = 0; // inside the fixed area; 0 for Boolean and Text
    int varIndex = 0;    // Text only
    int textLength = 0;  // characters, Text only
};

struct TableLayout {
    std::vector<ColumnSlot> columnSlots;
    int fixedAreaSize = 0;
    int varColumnCount = 0;
    int nullMaskSize = 0;
};

TableLayout ComputeLayout(const TableDef& table);

} // namespace jetwriter
