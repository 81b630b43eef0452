/*
 * Collects one side of a comparison in a grid of optional cells. PlaceTimeSeriesSide hands the
 * records to the shared placement routine, whose callback stores each placed value together with
 * its stored text; at() then reads the cells back.
 */
#include "timeseries/TimeSeriesSideCells.h"

#include "core/NumberText.h"
#include "timeseries/TimeSeriesPlacement.h"
#include "timeseries/TimeSeriesRecord.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// Negative sizes become 0. The counts are declared before cells_, so they are already clamped when
// its size is computed.
TimeSeriesSideCells::TimeSeriesSideCells(int columnCount, int rowCount)
    : columnCount_(std::max(columnCount, 0)), rowCount_(std::max(rowCount, 0)),
      cells_(static_cast<size_t>(columnCount_) * static_cast<size_t>(rowCount_)) {}

// Cells lie row by row: with 10 columns, column 2 of row 3 is index 32. The pointer refers into
// the grid, so a later set() on that cell changes what it shows.
const TimeSeriesSideCell* TimeSeriesSideCells::at(int column, int row) const {
    if (column < 0 || column >= columnCount_ || row < 0 || row >= rowCount_)
        return nullptr;
    const auto& cell = cells_[static_cast<size_t>(row) * static_cast<size_t>(columnCount_) +
                              static_cast<size_t>(column)];
    return cell ? &*cell : nullptr;
}

void TimeSeriesSideCells::set(int column, int row, TimeSeriesSideCell cell) {
    if (column < 0 || column >= columnCount_ || row < 0 || row >= rowCount_)
        return;
    auto& slot = cells_[static_cast<size_t>(row) * static_cast<size_t>(columnCount_) +
                        static_cast<size_t>(column)];
    // The earlier comment has to be carried over before the assignment below replaces the whole
    // cell. A comment on the new cell takes precedence.
    if (slot && slot->value.comment && !cell.value.comment)
        cell.value.comment = slot->value.comment;
    slot = std::move(cell);
}

// A text variable returns its text even when null, which gives an empty string. For a numeric
// variable a notation key takes precedence over the number.
QString StoredValueText(const TimeSeriesRecord& record, const TimeSeriesValueRules& rules) {
    if (!rules.numeric || !record.stringValue.isNull())
        return record.stringValue.toString();
    return GeneralNumberText(record.numValue.toDouble(), rules.locale) + u' ' + record.unitName;
}

TimeSeriesSummary PlaceTimeSeriesSide(const QueryResult& rows, const TimeSeriesGridIndex& index,
                                      const TimeSeriesValueRules& rules,
                                      const UnitConversionTable& conversions,
                                      TimeSeriesSideCells& cells) {
    return PlaceTimeSeriesRecords(
        rows, index, rules, conversions,
        [&](const TimeSeriesRecord& record, const TimeSeriesPlacement& placed) {
            cells.set(placed.column, placed.row, {StoredValueText(record, rules), placed.value});
        });
}
