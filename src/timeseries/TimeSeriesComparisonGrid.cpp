#include "timeseries/TimeSeriesComparisonGrid.h"

#include "database/Dataset.h"
#include "timeseries/TimeSeriesChangeTint.h"
#include "timeseries/TimeSeriesGridIndex.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "widgets/StringGrid.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TimeSeriesSideCells placeSide(const StringGrid& grid, Dataset& search,
                              const TimeSeriesSearchInputs& inputs, const ComparisonSide& side,
                              const TimeSeriesGridIndex& index,
                              const UnitConversionTable& conversions, TimeSeriesSummary& summary) {
    TimeSeriesSideCells cells(grid.colCount(), grid.rowCountValue());
    OpenComposedQuery(
        search, ComparisonSideQuery(inputs.variableId, inputs.valueKind, inputs.hasOwnUnit, side));
    summary = PlaceTimeSeriesSide(search.rows(), index, inputs.rules, conversions, cells);
    return cells;
}

} // namespace

TimeSeriesComparison RunTimeSeriesComparison(StringGrid& grid, Dataset& search,
                                             const TimeSeriesSearchInputs& inputs,
                                             const ComparisonSide& compared, ComparisonView view,
                                             const UnitConversionTable& conversions) {
    const StringGrid::UpdateGuard batch(grid);
    ClearTimeSeriesDataArea(grid, inputs.rules);

    TimeSeriesComparison comparison;
    comparison.chosen = {inputs.submissionYear, LatestSubmissionValue()};
    comparison.compared = compared;
    const TimeSeriesGridIndex index = TimeSeriesGridIndexOf(grid);
    comparison.chosenCells = placeSide(grid, search, inputs, comparison.chosen, index, conversions,
                                       comparison.chosenPlaced);
    comparison.comparedCells = placeSide(grid, search, inputs, comparison.compared, index,
                                         conversions, comparison.comparedPlaced);
    ShowTimeSeriesComparison(grid, comparison, view, inputs);
    return comparison;
}

void ShowTimeSeriesComparison(StringGrid& grid, const TimeSeriesComparison& comparison,
                              ComparisonView view, const TimeSeriesSearchInputs& inputs) {
    const StringGrid::UpdateGuard batch(grid);
    const GridArea area = TimeSeriesDataArea(grid.rowCountValue(), grid.colCount());
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
        for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
            const ComparedCell cell = comparison.cell(column, row, view, inputs.rules);
            if (cell.number)
                grid.setCellNumber(column, row, cell.text, *cell.number);
            else
                grid.setCellText(column, row, cell.text);
            grid.setHint(column, row, cell.hint);
            grid.setDimmed(column, row, cell.dimmed);
            grid.setBackground(column, row, ChangeTint(cell).value_or(QColor()));
            // A gross-to-net comment belongs to the side whose values are shown.
            const TimeSeriesSideCell* shown = view == ComparisonView::Compared
                                                  ? comparison.comparedCells.at(column, row)
                                                  : comparison.chosenCells.at(column, row);
            const bool sideShown =
                view == ComparisonView::Chosen || view == ComparisonView::Compared;
            grid.setComment(column, row,
                            sideShown && shown != nullptr && shown->value.comment
                                ? *shown->value.comment
                                : QString());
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
        return u"Unit: %; change from "_s + compared + u" to "_s + chosen;
    }
    return unitLabel;
}
