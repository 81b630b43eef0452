/*
 * Carries a time-series search from the laid-out grid to finished cells. ApplyTimeSeriesLayout
 * must come first, since the party column and header row it writes are what TimeSeriesGridIndexOf
 * reads to find the cell of each record. A search then clears the data area, opens its query,
 * places the records and finishes with sizes, alignment and labels. TimeSeriesTableOf reads the
 * result back out of the grid, which is the only store of the values here.
 */
#include "timeseries/TimeSeriesGrid.h"

#include "core/Error.h"
#include "database/ComposedQuery.h"
#include "database/Dataset.h"
#include "timeseries/TimeSeriesGridIndex.h"
#include "timeseries/TimeSeriesLayout.h"
#include "timeseries/TimeSeriesPlacement.h"
#include "timeseries/TimeSeriesQuery.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "widgets/StringGrid.h"

namespace {

constexpr int headerRow = 2;

GridArea dataAreaOf(const StringGrid& grid) {
    return TimeSeriesDataArea(grid.rowCountValue(), grid.colCount());
}

} // namespace

void ApplyTimeSeriesLayout(StringGrid& grid, const TimeSeriesLayout& layout) {
    // The counts are applied before the error is raised, so a refused submission year still leaves
    // the grid with the layout's size.
    grid.setRowCount(layout.rowCount);
    grid.setColCount(layout.columnCount);
    if (!layout.error.isEmpty())
        throw Error(layout.error);
    {
        // The inner block ends the batch before the columns are sized.
        const StringGrid::UpdateGuard batch(grid);
        for (const GridCellText& cell : layout.cells) {
            grid.setCellText(cell.column, cell.row, cell.text);
            if (cell.alignment)
                grid.setAlignment(cell.column, cell.row, cell.alignment);
        }
    }
    grid.autoSizeColumns(0, 0);
}

TimeSeriesGridIndex TimeSeriesGridIndexOf(const StringGrid& grid) {
    QStringList partyColumn;
    // The label and header rows are included so that a position in the list equals the grid row,
    // as the index expects.
    for (int row = 0; row < grid.rowCountValue(); ++row)
        partyColumn << grid.cellText(0, row);
    QStringList headers;
    // A grid with fewer than three rows has no header row; its headers are then empty texts, one
    // per column.
    for (int column = 0; column < grid.colCount(); ++column)
        headers << (grid.rowCountValue() > headerRow ? grid.cellText(column, headerRow)
                                                     : QString());
    return TimeSeriesGridIndex(partyColumn, headers);
}

TimeSeriesSummary RunTimeSeriesSearch(StringGrid& grid, Dataset& search,
                                      const TimeSeriesSearchInputs& inputs,
                                      const UnitConversionTable& conversions) {
    // The view is told of all cell changes at once, also when an error ends the search.
    const StringGrid::UpdateGuard batch(grid);
    // Clearing comes before the query is opened, so a failing query leaves no values of the
    // previous search behind.
    ClearTimeSeriesDataArea(grid, inputs.rules);

    OpenComposedQuery(search, TimeSeriesQuery(inputs.variableId, inputs.valueKind,
                                              inputs.hasOwnUnit, inputs.submissionYear));
    // The index is built once, before the first record is written, and serves all records of the
    // result.
    const TimeSeriesSummary summary = PlaceTimeSeriesRecords(
        search.rows(), TimeSeriesGridIndexOf(grid), inputs.rules, conversions,
        [&grid](TimeSeriesPlacement& placed) {
            // A number's text is already in the grid's float format. The texts are the
            // grid's from here on.
            if (placed.value.number)
                grid.setCellNumber(placed.column, placed.row, std::move(placed.value.text),
                                   *placed.value.number);
            else
                grid.setCellText(placed.column, placed.row, std::move(placed.value.text));
            // The flag is set for false as well: when two records fall on one cell, a later good
            // conversion lifts the dimming left by an earlier failed one.
            grid.setDimmed(placed.column, placed.row, placed.value.conversionFailed);
            if (placed.value.comment)
                grid.setComment(placed.column, placed.row, std::move(*placed.value.comment));
        });

    // An error above skips this step, so the labels, widths and alignment are not renewed for a
    // search that broke off.
    FinishTimeSeriesGrid(grid, inputs.variableName, inputs.unitLabel);
    return summary;
}

void ClearTimeSeriesDataArea(StringGrid& grid, const TimeSeriesValueRules& rules) {
    // Without a number of decimal places the grid keeps the float format it has.
    if (const std::optional<int> places = rules.decimalPlaces.digits())
        grid.setFloatFormat(TimeSeriesFloatFormat(*places));
    const GridArea area = dataAreaOf(grid);
    grid.clearCells(area.firstColumn, area.firstRow, area.lastColumn, area.lastRow);
    // A selection made over the old values would stand over the new ones.
    grid.clearSelection();
}

void FinishTimeSeriesGrid(StringGrid& grid, const QString& variableName, const QString& unitLabel) {
    // Sizing starts at column 1, so a long variable name or unit label in column 0 does not widen
    // the party column.
    grid.autoSizeColumns(1, 0);
    const GridArea area = dataAreaOf(grid);
    grid.setAlignments(area.firstColumn, area.firstRow, area.lastColumn, area.lastRow,
                       Qt::AlignRight);
    grid.setCellText(0, 0, variableName);
    grid.setCellText(0, 1, unitLabel);
}

TimeSeriesTable TimeSeriesTableOf(const StringGrid& grid, int partyCount) {
    TimeSeriesTable table(grid.colCount(), grid.rowCountValue(), partyCount);
    for (int row = 0; row < grid.rowCountValue(); ++row) {
        for (int column = 0; column < grid.colCount(); ++column) {
            // Number cells pass on both the shown text and the value behind it, so the table keeps
            // the precision that the text may have rounded away.
            if (const std::optional<double> number = grid.cellNumber(column, row))
                table.setNumber(column, row, grid.cellText(column, row), *number);
            else
                table.setText(column, row, grid.cellText(column, row));
            table.setComment(column, row, grid.comment(column, row));
            if (grid.isDimmed(column, row)) // a failed conversion
                table.setConversionFailed(column, row);
        }
    }
    return table;
}
