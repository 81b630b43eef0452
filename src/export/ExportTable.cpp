/*
 * Feeds a table held in memory to a row handler, one row at a time. The three buffers are made
 * once at full width and reused, and the values handed out are views into the other two.
 */
#include "export/ExportTable.h"

#include <vector>

void ExportTable::forEachRow(const ExportRowHandler& row) const {
    const int columns = columnCount();
    std::vector<ExportCell> cells(static_cast<size_t>(columns));
    std::vector<QByteArray> texts(static_cast<size_t>(columns));
    std::vector<ExportValue> values(static_cast<size_t>(columns));
    for (qsizetype source = 0; source < rowCount(); ++source) {
        for (int column = 0; column < columns; ++column) {
            const auto at = static_cast<size_t>(column);
            // The cell must stay in its buffer, as the value's comment points into it; the next
            // row overwrites both, so a handler has to copy what it wants to keep.
            cells[at] = cell(source, column);
            const ExportCell& from = cells[at];
            ExportValue& value = values[at];
            value.kind = from.kind;
            value.number = from.number;
            value.usesDecimalPlaces = from.usesDecimalPlaces;
            value.comment = from.comment;
            if (from.kind == ExportCell::Kind::Text) {
                texts[at] = from.text.toUtf8();
                value.text = texts[at];
            } else {
                value.text = {};
            }
        }
        row(values);
    }
}
