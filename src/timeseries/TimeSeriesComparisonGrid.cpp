/*
 * Runs the queries of a comparison and writes its result to the grid or to a table.
 * CompareTimeSeries places both submissions over one grid index, so a column and row mean the same
 * cell on either side. ShowTimeSeriesComparison and ComparisonViewTable then take each cell from
 * that result in the wanted view, without another query. The grid or table must be laid out
 * beforehand, since the index and the data area are derived from it.
 */
#include "timeseries/TimeSeriesComparisonGrid.h"

#include "database/Dataset.h"
#include "timeseries/TimeSeriesChangeTint.h"
#include "timeseries/TimeSeriesGridIndex.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "timeseries/TimeSeriesTable.h"
#include "widgets/StringGrid.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens the query of one side and places its rows into cells of the full grid size, so positions
// need no shifting later. The counts of the placement go out through summary.
TimeSeriesSideCells placeSide(int columnCount, int rowCount, Dataset& search,
                              const TimeSeriesSearchInputs& inputs, const ComparisonSide& side,
                              const TimeSeriesGridIndex& index,
                              const UnitConversionTable& conversions, TimeSeriesSummary& summary) {
    TimeSeriesSideCells cells(columnCount, rowCount);
    OpenComposedQuery(
        search, ComparisonSideQuery(inputs.variableId, inputs.valueKind, inputs.hasOwnUnit, side));
    summary = PlaceTimeSeriesSide(search.rows(), index, inputs.rules, conversions, cells);
    return cells;
}

// The gross-to-net comment of the side a view shows; none in the difference views.
QString commentShown(const TimeSeriesComparison& comparison, ComparisonView view, int column,
                     int row) {
    const TimeSeriesSideCell* shown = nullptr;
    if (view == ComparisonView::Chosen)
        shown = comparison.chosenCells.at(column, row);
    else if (view == ComparisonView::Compared)
        shown = comparison.comparedCells.at(column, row);
    // An empty string stands for no comment: in the difference views, for a missing value, and for
    // a value not converted from gross to net.
    return shown != nullptr && shown->value.comment ? *shown->value.comment : QString();
}

} // namespace

TimeSeriesComparison CompareTimeSeries(const TimeSeriesGridIndex& index, int columnCount,
                                       int rowCount, Dataset& search,
                                       const TimeSeriesSearchInputs& inputs,
                                       const ComparisonSide& compared,
                                       const UnitConversionTable& conversions) {
    TimeSeriesComparison comparison;
    // The chosen side is the latest submission of the year searched for; only the other side is
    // given by the caller.
    comparison.chosen = {inputs.submissionYear, LatestSubmissionValue()};
    comparison.compared = compared;
    comparison.chosenCells = placeSide(columnCount, rowCount, search, inputs, comparison.chosen,
                                       index, conversions, comparison.chosenPlaced);
    // Both sides go through the same dataset, so the chosen side must be fully placed before this
    // call opens the next query.
    comparison.comparedCells = placeSide(columnCount, rowCount, search, inputs, comparison.compared,
                                         index, conversions, comparison.comparedPlaced);
    return comparison;
}

TimeSeriesComparison RunTimeSeriesComparison(StringGrid& grid, Dataset& search,
                                             const TimeSeriesSearchInputs& inputs,
                                             const ComparisonSide& compared, ComparisonView view,
                                             const UnitConversionTable& conversions) {
    const StringGrid::UpdateGuard batch(grid);
    // Comes before the queries, so when one of them throws, the clearing has already been done.
    ClearTimeSeriesDataArea(grid, inputs.rules);

    const TimeSeriesComparison comparison =
        CompareTimeSeries(TimeSeriesGridIndexOf(grid), grid.colCount(), grid.rowCountValue(),
                          search, inputs, compared, conversions);
    // Takes an update guard of its own inside the one held here, because it can also be called
    // alone to change the view.
    ShowTimeSeriesComparison(grid, comparison, view, inputs);
    return comparison;
}

void ShowTimeSeriesComparison(StringGrid& grid, const TimeSeriesComparison& comparison,
                              ComparisonView view, const TimeSeriesSearchInputs& inputs) {
    const StringGrid::UpdateGuard batch(grid);
    const GridArea area = TimeSeriesDataArea(grid.rowCountValue(), grid.colCount());
    // Text, hint, dimming, background and comment are set for every cell, empty ones included, so
    // that nothing of the view shown before stays behind.
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
        for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
            const ComparedCell cell = comparison.cell(column, row, view, inputs.rules);
            if (cell.number)
                grid.setCellNumber(column, row, cell.text, *cell.number);
            else
                grid.setCellText(column, row, cell.text);
            grid.setHint(column, row, cell.hint);
            grid.setDimmed(column, row, cell.dimmed);
            // An invalid colour stands for no tint. The tint depends on the change and not on the
            // view, so a cell keeps its colour when the view changes.
            grid.setBackground(column, row, ChangeTint(cell).value_or(QColor()));
            // A gross-to-net comment belongs to the side whose values are shown.
            grid.setComment(column, row, commentShown(comparison, view, column, row));
        }
    }
    FinishTimeSeriesGrid(grid, inputs.variableName,
                         ComparisonUnitLabel(inputs.unitLabel, comparison, view));
}

QString ComparisonUnitLabel(const QString& unitLabel, const TimeSeriesComparison& comparison,
                            ComparisonView view) {
    const QString chosen = comparison.chosen.label();
    const QString compared = comparison.compared.label();
    switch (view) {
    case ComparisonView::Chosen:
        return unitLabel + u"; "_s + chosen;
    case ComparisonView::Compared:
        return unitLabel + u"; "_s + compared;
    case ComparisonView::Difference:
        return unitLabel + u"; difference "_s + chosen + u" − "_s + compared;
    case ComparisonView::Percent:
        // The unit label is left out because a percentage does not depend on the unit. The sides
        // are named from compared to chosen, the reverse of the difference label, which reads as a
        // subtraction.
        return u"Unit: %; change from "_s + compared + u" to "_s + chosen;
    }
    return unitLabel;
}

// Works on a copy, so one laid-out table can serve several views. It writes the same texts,
// numbers and comments as the grid, but no hints or tints.
TimeSeriesTable ComparisonViewTable(const TimeSeriesTable& laidOut,
                                    const TimeSeriesComparison& comparison, ComparisonView view,
                                    const TimeSeriesSearchInputs& inputs) {
    TimeSeriesTable table = laidOut;
    const GridArea area = TimeSeriesDataArea(table.rowCount(), table.columnCount());
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
        for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
            const ComparedCell cell = comparison.cell(column, row, view, inputs.rules);
            if (cell.number)
                table.setNumber(column, row, cell.text, *cell.number);
            else
                table.setText(column, row, cell.text);
            // The mark is set after the text, and only for a cell that shows the stored value of a
            // failed conversion.
            if (cell.dimmed)
                table.setConversionFailed(column, row);
            table.setComment(column, row, commentShown(comparison, view, column, row));
        }
    }
    // The unit label sits in the first column of row 1, outside the data cells, and has to be
    // rewritten because it names the view and the sides.
    table.setText(0, 1, ComparisonUnitLabel(inputs.unitLabel, comparison, view));
    return table;
}
