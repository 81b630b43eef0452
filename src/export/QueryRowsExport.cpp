/*
 * Streams the rows of a running query to a row handler without gathering them. The constructor
 * fixes the columns from the cursor's fields, and forEachRow then moves the cursor to its end, so
 * a second call would not start again at the first row. Numbers and texts go straight from the
 * cursor to the handler; other types take the detour through ResultExportCell.
 */
#include "export/QueryRowsExport.h"

#include "core/QueryCursor.h"

#include <vector>

// The columns are read from the member, not from the parameter, which has been moved from by then.
// This relies on cursor_ being declared before columns_.
QueryRowsExport::QueryRowsExport(std::unique_ptr<QueryCursor> cursor)
    : cursor_(std::move(cursor)), columns_(ResultExportColumns(cursor_->columns())) {}

// Defined here, where QueryCursor is a complete type, as the unique_ptr needs to delete it.
QueryRowsExport::~QueryRowsExport() = default;

QStringList QueryRowsExport::header() const {
    QStringList names;
    for (const ExportColumn& column : columns_)
        names << column.caption;
    return names;
}

void QueryRowsExport::forEachRow(const ExportRowHandler& row) const {
    const size_t count = static_cast<size_t>(columns_.size());
    std::vector<ExportValue> values(count);
    // Cells that are neither numbers nor texts (truth values, dates) are made as the
    // table shows them, their texts kept here while the row is written.
    std::vector<QByteArray> shown(count);
    QueryCursor& cursor = *cursor_;
    while (cursor.next()) {
        for (size_t at = 0; at < count; ++at) {
            const ExportColumn& column = columns_[static_cast<qsizetype>(at)];
            ExportValue& value = values[at];
            // The number is not reset for empty and text cells and may be left from an earlier
            // row, so a handler must look at the kind first.
            value.usesDecimalPlaces = false;
            value.text = {};
            switch (cursor.type(column.field)) {
            case QueryCursor::CellType::Null:
                value.kind = ExportCell::Kind::Empty;
                break;
            case QueryCursor::CellType::Number:
                value.kind = ExportCell::Kind::Number;
                value.number = cursor.number(column.field);
                value.usesDecimalPlaces = column.usesDecimalPlaces;
                break;
            case QueryCursor::CellType::Text:
                value.kind = ExportCell::Kind::Text;
                value.text = cursor.text(column.field);
                break;
            case QueryCursor::CellType::Other: {
                const ExportCell cell =
                    ResultExportCell(cursor.value(column.field), column, locale_);
                value.kind = cell.kind;
                value.number = cell.number;
                value.usesDecimalPlaces = cell.usesDecimalPlaces;
                // Kept in the buffer because the value is just a view; the cell itself ends with
                // this case.
                shown[at] = cell.text.toUtf8();
                value.text = shown[at];
                break;
            }
            }
        }
        row(values);
    }
}
