/*
 * Assigns every column its place in a single pass, as running totals that end up as the sizes
 * RowEncoder needs.
 */
#include "RowLayout.h"

namespace jetwriter {

TableLayout ComputeLayout(const TableDef& table) {
    TableLayout layout;
    for (const ColumnDef& column : table.columns) {
        ColumnSlot slot;
        slot.type = column.type;
        if (IsVariable(column.type)) {
            slot.varIndex = layout.varColumnCount++;
            slot.textLength = column.textLength;
        } else {
            slot.fixedOffset = layout.fixedAreaSize;
            layout.fixedAreaSize += FixedSize(column.type);
        }
        layout.columnSlots.push_back(slot);
    }
    // Rounds up to whole bytes: 8 columns need 1, 9 need 2.
    layout.nullMaskSize = static_cast<int>((table.columns.size() + 7) / 8);
    return layout;
}

} // namespace jetwriter
