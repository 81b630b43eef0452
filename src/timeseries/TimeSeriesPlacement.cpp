#include "timeseries/TimeSeriesPlacement.h"

#include "timeseries/TimeSeriesGridIndex.h"
#include "timeseries/TimeSeriesRecord.h"

std::optional<TimeSeriesPlacement> PlaceTimeSeriesRecord(const TimeSeriesRecord& record,
                                                         const TimeSeriesGridIndex& index,
                                                         const TimeSeriesValueRules& rules,
                                                         const UnitConversionTable& conversions)
{
    const int row = index.row(record.party);
    const int column = index.column(record.party, record.inventoryYear);
    if (column < 1 || row < 1)
        return std::nullopt;
    return TimeSeriesPlacement{column, row, TimeSeriesCellValueOf(record, rules, conversions)};
}
