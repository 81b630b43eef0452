#include "timeseries/TimeSeriesPlacement.h"

#include "core/QueryResult.h"
#include "timeseries/TimeSeriesGridIndex.h"
#include "timeseries/TimeSeriesRecord.h"

namespace {

// The cells of one pass over a result. The records come ordered by party, so the row
// and base year of a party are looked up once for each run of its records; the party
// compares as text, so the cells are those the index gives each record.
class CellFinder {
public:
    explicit CellFinder(const TimeSeriesGridIndex& index) : index_(index) {}

    // (column, row); a column or row below 1 when the grid has none.
    std::pair<int, int> find(QStringView party, QStringView inventoryYear) {
        if (!known_ || party != party_) {
            party_ = party.toString();
            row_ = index_.row(party_);
            baseYear_ = PartyBaseYear(party);
            known_ = true;
        }
        return {index_.columnForBaseYear(inventoryYear, baseYear_), row_};
    }

private:
    const TimeSeriesGridIndex& index_;
    bool known_ = false;
    QString party_;
    int row_ = 0;
    QString baseYear_;
};

// Places every record in query order, handing `write` the record in place and its
// placement.
template <typename Write>
TimeSeriesSummary placeAll(const QueryResult& rows, const TimeSeriesGridIndex& index,
                           const TimeSeriesValueRules& rules,
                           const UnitConversionTable& conversions, const Write& write) {
    TimeSeriesSummary summary;
    const TimeSeriesRecordReader reader(rows);
    CellFinder cells(index);
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        const TimeSeriesRecordRef record = reader.view(row);
        const auto [column, gridRow] = cells.find(record.party, record.inventoryYear);
        if (column < 1 || gridRow < 1) {
            CountSkippedRecord(summary, record, index);
            continue;
        }
        TimeSeriesPlacement placement{column, gridRow,
                                      TimeSeriesCellValueOf(record, rules, conversions)};
        // Nothing was reported: the cell is left as it is, and the record counted.
        if (placement.value.withoutValue) {
            ++summary.withoutValue;
            continue;
        }
        ++summary.placed;
        if (placement.value.conversionFailed)
            ++summary.failedConversions;
        write(record, placement);
    }
    return summary;
}

} // namespace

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

TimeSeriesSummary PlaceTimeSeriesRecords(const QueryResult& rows, const TimeSeriesGridIndex& index,
                                         const TimeSeriesValueRules& rules,
                                         const UnitConversionTable& conversions,
                                         const std::function<void(TimeSeriesPlacement&)>& write) {
    return placeAll(
        rows, index, rules, conversions,
        [&write](const TimeSeriesRecordRef&, TimeSeriesPlacement& placed) { write(placed); });
}

TimeSeriesSummary PlaceTimeSeriesRecords(
    const QueryResult& rows, const TimeSeriesGridIndex& index, const TimeSeriesValueRules& rules,
    const UnitConversionTable& conversions,
    const std::function<void(const TimeSeriesRecord&, const TimeSeriesPlacement&)>& write) {
    return placeAll(rows, index, rules, conversions,
                    [&write](const TimeSeriesRecordRef& record, const TimeSeriesPlacement& placed) {
                        write(RecordOf(record), placed);
                    });
}
