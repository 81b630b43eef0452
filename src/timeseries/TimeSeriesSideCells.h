#pragma once

#include "timeseries/TimeSeriesCellValue.h"
#include "timeseries/TimeSeriesSummary.h"

#include <optional>
#include <vector>

class TimeSeriesGridIndex;
struct QueryResult;

// A cell of one side of a comparison: the value as stored ("12.5 kt", "NO", a text) and
// as the time-series grid shows it.
struct TimeSeriesSideCell {
    QString stored;
    TimeSeriesCellValue value;
};

// The placed cells of one side, addressed (column, row) like the grid.
class TimeSeriesSideCells {
public:
    TimeSeriesSideCells() = default;
    TimeSeriesSideCells(int columnCount, int rowCount);

    int columnCount() const { return columnCount_; }
    int rowCount() const { return rowCount_; }
    // nullptr where the side has no value, or outside the grid.
    const TimeSeriesSideCell* at(int column, int row) const;
    // A cell set twice keeps the later value; a comment of the earlier one stays.
    void set(int column, int row, TimeSeriesSideCell cell);

private:
    int columnCount_ = 0;
    int rowCount_ = 0;
    std::vector<std::optional<TimeSeriesSideCell>> cells_;
};

// The stored form of a record: the notation key or text as it is, or the stored number in
// general text form, a blank and its unit name.
QString StoredValueText(const TimeSeriesRecord& record, const TimeSeriesValueRules& rules);

// Places the records of one side by the rules of the time-series search into `cells`.
// A null multiplier raises Error, as in the search. Returns what was placed and skipped.
TimeSeriesSummary PlaceTimeSeriesSide(const QueryResult& rows, const TimeSeriesGridIndex& index,
                                      const TimeSeriesValueRules& rules,
                                      const UnitConversionTable& conversions,
                                      TimeSeriesSideCells& cells);
