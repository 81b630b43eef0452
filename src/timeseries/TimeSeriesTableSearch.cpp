/*
 * Runs a search into a table instead of a window. The layout is written first, then an index is
 * built from the table's own party column and header row, and the placement routine uses it to
 * position records. Its callback writes each value into the table, while the routine's return
 * value becomes the summary.
 */
#include "timeseries/TimeSeriesTableSearch.h"

#include "core/Error.h"
#include "core/QueryResult.h"
#include "timeseries/TimeSeriesGridIndex.h"
#include "timeseries/TimeSeriesLayout.h"
#include "timeseries/TimeSeriesPlacement.h"

#include <QStringList>

// A layout error is raised before a table is built. The labels are written last, so they replace
// layout text in cells (0, 0) and (0, 1).
TimeSeriesTable TimeSeriesTableOfLayout(const TimeSeriesLayout& layout, const QString& variableName,
                                        const QString& unitLabel) {
    if (!layout.error.isEmpty())
        throw Error(layout.error);
    TimeSeriesTable table(layout.columnCount, layout.rowCount, layout.partyCount);
    for (const GridCellText& cell : layout.cells)
        table.setText(cell.column, cell.row, cell.text);
    table.setText(0, 0, variableName);
    table.setText(0, 1, unitLabel);
    return table;
}

// Rows and columns are listed from 0, labels included, so that a list position equals a table
// position. Leaving out the leading rows would shift the placements.
TimeSeriesGridIndex TimeSeriesGridIndexOf(const TimeSeriesTable& table) {
    QStringList partyColumn;
    for (int row = 0; row < table.rowCount(); ++row)
        partyColumn << table.cell(0, row).text;
    QStringList headers;
    for (int column = 0; column < table.columnCount(); ++column)
        headers << table.cell(column, TimeSeriesTable::headerRow).text;
    return TimeSeriesGridIndex(partyColumn, headers);
}

TimeSeriesTable TimeSeriesTableSearch(const TimeSeriesLayout& layout, const QueryResult& rows,
                                      const TimeSeriesValueRules& rules,
                                      const UnitConversionTable& conversions,
                                      const QString& variableName, const QString& unitLabel,
                                      TimeSeriesSummary& summary) {
    TimeSeriesTable table = TimeSeriesTableOfLayout(layout, variableName, unitLabel);
    // The index is built before the first callback, from layout texts alone. If placement throws,
    // the caller's summary keeps its old value.
    summary = PlaceTimeSeriesRecords(
        rows, TimeSeriesGridIndexOf(table), rules, conversions,
        [&](const TimeSeriesPlacement& placed) {
            const TimeSeriesCellValue& value = placed.value;
            if (value.number)
                table.setNumber(placed.column, placed.row, value.text, *value.number);
            else
                table.setText(placed.column, placed.row, value.text);
            // The mark follows the text because writing a text clears it.
            if (value.conversionFailed)
                table.setConversionFailed(placed.column, placed.row);
            // Writing only an existing comment lets that of an earlier record in the same cell
            // stay.
            if (value.comment)
                table.setComment(placed.column, placed.row, *value.comment);
        });
    return table;
}
