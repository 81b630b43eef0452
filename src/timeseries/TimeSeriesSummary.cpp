/*
 * Sorts records that found no cell by reason and words the resulting counts for the status bar.
 * CountSkippedRecord raises one of three counters per call; the status text reports them, and the
 * relayout offer depends on the one for missing year columns.
 */
#include "timeseries/TimeSeriesSummary.h"

#include "timeseries/TimeSeriesGridIndex.h"
#include "timeseries/TimeSeriesRecord.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int firstYearColumn = 1990;

// Only a count of 1 takes the singular, so 0 gives "0 records placed.". A %1 inside the chosen
// wording survives, because the wording is inserted last; the caller fills it with a further
// arg().
QString counted(int count, const QString& one, const QString& many) {
    return u"%1 %2"_s.arg(count).arg(count == 1 ? one : many);
}

} // namespace

void CountSkippedRecord(TimeSeriesSummary& summary, const TimeSeriesRecordRef& record,
                        const TimeSeriesGridIndex& index) {
    // The party is tested first, so a record lacking both a party row and a year column counts
    // once, under the party.
    if (index.row(record.party.toString()) < 1) {
        ++summary.withoutPartyRow;
        return;
    }
    // Texts such as "1985-87" are base years of their own; they never head a column.
    bool isNumber = false;
    // For a party with a row, 2013 counts as a missing column and 1988 falls under the base-year
    // rule. "1985-87" does not parse as an integer, so it joins 1988.
    const int year = record.inventoryYear.toInt(&isNumber);
    if (isNumber && year >= firstYearColumn)
        ++summary.withoutYearColumn;
    else
        ++summary.beforeBaseYearRule;
}

QString TimeSeriesStatusText(const TimeSeriesSummary& summary, const QString& targetUnit) {
    QString text = counted(summary.placed, u"record placed."_s, u"records placed."_s);
    QStringList reasons;
    if (summary.withoutYearColumn > 0)
        reasons << u"%1 of inventory years without a column"_s.arg(summary.withoutYearColumn);
    if (summary.withoutPartyRow > 0)
        reasons << u"%1 of parties without a row"_s.arg(summary.withoutPartyRow);
    if (summary.beforeBaseYearRule > 0)
        reasons << u"%1 before 1990 outside the base-year rule"_s.arg(summary.beforeBaseYearRule);
    if (!reasons.isEmpty())
        text += u" Not shown: "_s + reasons.join(u", "_s) + u'.';
    // The unit name goes in after counted() has inserted the number and wording: 12 failures with
    // "Mt" read "12 values could not be converted to Mt and show their stored unit."
    if (summary.failedConversions > 0)
        text += u' ' + counted(summary.failedConversions,
                               u"value could not be converted to %1 and shows "
                               u"its stored unit."_s,
                               u"values could not be converted to %1 and show their stored unit."_s)
                           .arg(targetUnit);
    if (summary.withoutValue > 0)
        text += u' ' + counted(summary.withoutValue,
                               u"record holds neither a value nor a notation key; its cell is "
                               u"empty."_s,
                               u"records hold neither a value nor a notation key; their cells "
                               u"are empty."_s);
    return text;
}

// Both years must parse, so a text such as "ALL" yields no offer. The searched year must be
// strictly later: a layout for 2013 and a search for 2014 give "Lay out for 2014", while equal
// years give nothing.
std::optional<QString> TimeSeriesRelayoutOffer(const TimeSeriesSummary& summary,
                                               const QString& layoutYear,
                                               const QString& searchedYear) {
    bool laidOut = false, searched = false;
    const int layout = layoutYear.toInt(&laidOut);
    const int search = searchedYear.toInt(&searched);
    if (summary.withoutYearColumn == 0 || !laidOut || !searched || search <= layout)
        return std::nullopt;
    return u"Lay out for %1"_s.arg(search);
}
