/*
 * Presents a time-series grid through the export table interface without copying it: labels,
 * header and cells are looked up in the referenced grid at each call, so the grid must outlive the
 * export. An optional list of table rows narrows and orders the parties.
 */
#include "export/TimeSeriesExport.h"

#include "timeseries/TimeSeriesTable.h"

using namespace Qt::Literals::StringLiterals;

TimeSeriesExport::TimeSeriesExport(const TimeSeriesTable& table,
                                   std::optional<QList<int>> partyRows)
    : table_(table), partyRows_(std::move(partyRows)) {}

QStringList TimeSeriesExport::labels() const {
    return {table_.cell(0, 0).text, table_.cell(0, 1).text};
}

QStringList TimeSeriesExport::header() const {
    // The grid leaves the party column's header empty; a file names it.
    QStringList names{u"Party"_s};
    for (int column = 1; column < table_.columnCount(); ++column)
        names << table_.cell(column, TimeSeriesTable::headerRow).text;
    return names;
}

qsizetype TimeSeriesExport::rowCount() const {
    return partyRows_ ? partyRows_->size() : table_.partyCount();
}

// Without a chosen list, row 0 is the grid's first party row; with one, `row` indexes the list,
// whose entries are already table rows.
ExportCell TimeSeriesExport::cell(qsizetype row, int column) const {
    const TimeSeriesTable::Cell& source =
        table_.cell(column, partyRows_ ? partyRows_->at(row)
                                       : TimeSeriesTable::firstPartyRow + static_cast<int>(row));
    ExportCell cell;
    cell.comment = source.comment;
    // Column 0 stays text even where its cell holds a number.
    if (source.number && column > 0) {
        cell.kind = ExportCell::Kind::Number;
        cell.number = *source.number;
        cell.usesDecimalPlaces = true;
    } else if (!source.text.isEmpty()) {
        cell.kind = ExportCell::Kind::Text;
        cell.text = source.text;
    }
    return cell;
}
