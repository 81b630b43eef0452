#pragma once

#include "timeseries/TimeSeriesCellValue.h"

#include <optional>

class TimeSeriesGridIndex;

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
