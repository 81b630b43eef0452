#pragma once

#include <QString>

#include <optional>

class TimeSeriesGridIndex;
struct TimeSeriesRecordRef;

// What one time-series search did with its records, for the status bar.
struct TimeSeriesSummary {
    int placed = 0;
    int withoutPartyRow = 0;    // a party the grid has no row for
    int withoutYearColumn = 0;  // an inventory year from 1990 on beyond the grid's columns
    int beforeBaseYearRule = 0; // a year before 1990 that is not a party's base year
    int failedConversions = 0;  // placed, showing the stored value and unit
    int withoutValue = 0;       // numeric, with neither a number nor a notation key: empty
    int skipped() const { return withoutPartyRow + withoutYearColumn + beforeBaseYearRule; }
};

// Counts a record that found no cell under the reason it found none.
void CountSkippedRecord(TimeSeriesSummary& summary, const TimeSeriesRecordRef& record,
                        const TimeSeriesGridIndex& index);

// "120 records placed. Not shown: 5 of inventory years without a column, 2 of parties
// without a row, 1 before 1990 outside the base-year rule. 12 values could not be
// converted to Mt and show their stored unit. 3 records hold neither a value nor a
// notation key; their cells are empty." A sentence or clause without a count is left out.
QString TimeSeriesStatusText(const TimeSeriesSummary& summary, const QString& targetUnit);

// "Lay out for 2014" when records were skipped for want of a year column and the grid
// was laid out for an earlier submission year than the one searched; nullopt otherwise.
std::optional<QString> TimeSeriesRelayoutOffer(const TimeSeriesSummary& summary,
                                               const QString& layoutYear,
                                               const QString& searchedYear);
