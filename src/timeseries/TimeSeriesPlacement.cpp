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

TimeSeriesSummary
PlaceTimeSeriesRecords(const QueryResult& rows, const TimeSeriesGridIndex& index,
                       const TimeSeriesValueRules& rules, const UnitConversionTable& conversions,
                       const std::function<void(const TimeSeriesPlacement&)>& write) {
    return PlaceTimeSeriesRecords(
        rows, index, rules, conversions,
        [&write](const TimeSeriesRecord&, const TimeSeriesPlacement& placed) { write(placed); });
}

TimeSeriesSummary PlaceTimeSeriesRecords(
    const QueryResult& rows, const TimeSeriesGridIndex& index, const TimeSeriesValueRules& rules,
    const UnitConversionTable& conversions,
    const std::function<void(const TimeSeriesRecord&, const TimeSeriesPlacement&)>& write) {
    TimeSeriesSummary summary;
    const TimeSeriesRecordReader reader(rows);
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        const TimeSeriesRecord record = reader.read(row);
        const auto placement = PlaceTimeSeriesRecord(record, index, rules, conversions);
        if (!placement) {
            CountSkippedRecord(summary, record, index);
            continue;
        }
        // Nothing was reported: the cell is left as it is, and the record counted.
        if (placement->value.withoutValue) {
            ++summary.withoutValue;
            continue;
        }
        ++summary.placed;
        if (placement->value.conversionFailed)
            ++summary.failedConversions;
        write(record, *placement);
    }
    return summary;
}
