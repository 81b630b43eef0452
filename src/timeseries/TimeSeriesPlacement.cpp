#include "timeseries/TimeSeriesPlacement.h"

#include "core/QueryResult.h"
#include "timeseries/TimeSeriesGridIndex.h"
#include "timeseries/TimeSeriesRecord.h"

std::optional<TimeSeriesPlacement> PlaceTimeSeriesRecord(const TimeSeriesRecord& record,
                                                         const TimeSeriesGridIndex& index,
                                                         const TimeSeriesValueRules& rules,
                                                         const UnitConversionTable& conversions) {
    const int row = index.row(record.party);
    const int column = index.column(record.party, record.inventoryYear);
    if (column < 1 || row < 1)
        return std::nullopt;
    return TimeSeriesPlacement{column, row, TimeSeriesCellValueOf(record, rules, conversions)};
}

void PlaceTimeSeriesRecords(const QueryResult& rows, const TimeSeriesGridIndex& index,
                            const TimeSeriesValueRules& rules,
                            const UnitConversionTable& conversions,
                            const std::function<void(const TimeSeriesPlacement&)>& write) {
    const TimeSeriesRecordReader reader(rows);
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        if (const auto placement =
                PlaceTimeSeriesRecord(reader.read(row), index, rules, conversions))
            write(*placement);
    }
}
