#pragma once

#include "timeseries/TimeSeriesCellValue.h"
#include "timeseries/TimeSeriesSummary.h"

#include <functional>
#include <optional>

class TimeSeriesGridIndex;
struct QueryResult;

// Where a record of the time-series search goes and what its cell then shows.
struct TimeSeriesPlacement {
    int column = 0;
    int row = 0;
    TimeSeriesCellValue value;
};

// nullopt when the grid has no row for the party or no column for the inventory year:
// the record is skipped, and its value is not converted at all.
std::optional<TimeSeriesPlacement> PlaceTimeSeriesRecord(const TimeSeriesRecord& record,
                                                         const TimeSeriesGridIndex& index,
                                                         const TimeSeriesValueRules& rules,
                                                         const UnitConversionTable& conversions);

// Places every record of a time-series result in query order and hands each placement
// to `write` at once, so that the cells written before an error (a null multiplier)
// stay written. `write` sets the cell's text and, when there is one, its comment, and
// may take them from the placement; a cell written twice keeps the later text, and a
// comment of the earlier write stays.
// A numeric record with neither a number nor a notation key writes nothing. Returns what
// was placed and skipped, by reason, and how many records held no value.
TimeSeriesSummary PlaceTimeSeriesRecords(const QueryResult& rows, const TimeSeriesGridIndex& index,
                                         const TimeSeriesValueRules& rules,
                                         const UnitConversionTable& conversions,
                                         const std::function<void(TimeSeriesPlacement&)>& write);

// The same, handing `write` the record along with its placement.
TimeSeriesSummary PlaceTimeSeriesRecords(
    const QueryResult& rows, const TimeSeriesGridIndex& index, const TimeSeriesValueRules& rules,
    const UnitConversionTable& conversions,
    const std::function<void(const TimeSeriesRecord&, const TimeSeriesPlacement&)>& write);
