/*
 * Turns search results into the lines of a chart. A time-series table is first copied into a plain
 * grid of party rows and years, a comparison does this once per side and interleaves the lines,
 * and a record result becomes a list of records. Two helpers translate party names into row
 * numbers, which the caller then passes to the matching trend function as the chosen rows. Those
 * numbers count table rows for a time series and dataset rows for records, so they cannot be
 * exchanged.
 */
#include "export/SearchTrends.h"

#include "chart/GridTrends.h"
#include "chart/RecordTrends.h"
#include "core/Error.h"
#include "core/FilterEntries.h"
#include "database/Dataset.h"
#include "timeseries/TimeSeriesComparisonGrid.h"
#include "timeseries/TimeSeriesGridIndex.h"
#include "timeseries/TimeSeriesTable.h"
#include "widgets/CellText.h"

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The layout's label rows and columns: variable and unit in rows 0 and 1, "Base year"
// in column 1 and the years from column 2.
constexpr int variableRow = 0, unitRow = 1;
constexpr int baseYearColumn = 1, firstYearColumn = 2;

TrendGridCell cellOf(const TimeSeriesTable& table, int column, int row) {
    const TimeSeriesTable::Cell& cell = table.cell(column, row);
    return {cell.text, cell.number, cell.conversionFailed};
}

// "Unit: Gg" gives "Gg"; a label without the prefix comes back unchanged.
QString unitOfLabel(const QString& label) {
    const QString prefix = u"Unit: "_s;
    return label.startsWith(prefix) ? label.mid(prefix.size()) : label;
}

// Inclusive: with the first party in row 4 and three parties it gives 6. Without parties it lies
// one before the first party row, so loops up to it do not run.
int lastPartyRow(const TimeSeriesTable& table) {
    return TimeSeriesTable::firstPartyRow + table.partyCount() - 1;
}

} // namespace

TrendData TimeSeriesTableTrends(const TimeSeriesTable& table, const QList<int>& chosenRows,
                                const QString& submissionYear) {
    const int headerRow = TimeSeriesTable::headerRow;
    TrendGrid grid;
    for (int column = firstYearColumn; column < table.columnCount(); ++column)
        grid.years << table.cell(column, headerRow).text;
    // Not every layout has this column. Without it the party's base year and its cell keep their
    // defaults.
    const bool hasBaseYearColumn = table.cell(baseYearColumn, headerRow).text == BaseYearEntry();
    grid.rows.reserve(table.partyCount());
    for (int row = TimeSeriesTable::firstPartyRow; row <= lastPartyRow(table); ++row) {
        TrendGridRow partyRow;
        // The difference is negative for a table with fewer than two columns, and reserve needs a
        // size of at least 0.
        partyRow.cells.reserve(std::max(0, table.columnCount() - firstYearColumn));
        partyRow.party = table.cell(0, row).text;
        if (hasBaseYearColumn) {
            partyRow.baseYear = PartyBaseYear(partyRow.party);
            partyRow.baseYearCell = cellOf(table, baseYearColumn, row);
        }
        for (int column = firstYearColumn; column < table.columnCount(); ++column)
            partyRow.cells << cellOf(table, column, row);
        grid.rows << std::move(partyRow);
    }
    // Table rows become grid rows counted from 0; label rows and rows past the last party are
    // dropped.
    QList<int> chosen;
    for (int row : chosenRows)
        if (row >= TimeSeriesTable::firstPartyRow && row <= lastPartyRow(table))
            chosen << row - TimeSeriesTable::firstPartyRow;

    TrendData trends;
    trends.variable = table.cell(0, variableRow).text;
    trends.unit = unitOfLabel(table.cell(0, unitRow).text);
    trends.submissionYear = submissionYear;
    // May also set the note, which is why its address is passed.
    trends.lines = TrendLinesOfGrid(grid, chosen, &trends.note);
    return trends;
}

// Builds each side's table from the same layout and charts it with the same chosen rows, then
// pairs the lines by position.
TrendData ComparisonTrends(const TimeSeriesTable& laidOut, const TimeSeriesComparison& comparison,
                           const TimeSeriesSearchInputs& inputs, const QList<int>& chosenRows) {
    const QString chosenLabel = comparison.chosen.label();
    const QString comparedLabel = comparison.compared.label();
    TrendData trends = TimeSeriesTableTrends(
        ComparisonViewTable(laidOut, comparison, ComparisonView::Chosen, inputs), chosenRows,
        chosenLabel);
    const TrendData compared = TimeSeriesTableTrends(
        ComparisonViewTable(laidOut, comparison, ComparisonView::Compared, inputs), chosenRows,
        comparedLabel);
    // Both sides come from one layout, so their lines are of the same parties in turn.
    QList<TrendLine> lines;
    // Puts each party's compared line right after its chosen one: A, A (2012), B, B (2012). The
    // index is valid for both lists only while both sides yield the same parties.
    for (qsizetype at = 0; at < trends.lines.size(); ++at) {
        lines << trends.lines.at(at);
        TrendLine line = compared.lines.at(at);
        line.name = u"%1 (%2)"_s.arg(line.name, comparedLabel);
        line.compared = true;
        lines << line;
    }
    trends.lines = lines;
    trends.submissionYear = u"%1 compared with %2"_s.arg(chosenLabel, comparedLabel);
    trends.unit = unitOfLabel(inputs.unitLabel);
    return trends;
}

// Returns table rows in table order, whatever the order of the names, and raises Error for the
// first name without a row.
QList<int> TimeSeriesPartyRows(const TimeSeriesTable& table, const QStringList& parties) {
    QList<int> rows;
    for (const QString& party : parties) {
        bool found = false;
        for (int row = TimeSeriesTable::firstPartyRow; row <= lastPartyRow(table); ++row)
            if (table.cell(0, row).text == party) {
                rows << row;
                found = true;
            }
        if (!found)
            throw Error(u"The chart names a party the result has no row for: \"%1\"."_s.arg(party));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Needs the party, year, value and notation key columns; without them it returns a note and no
// lines. Submission, unit and source type may be missing and then read as empty texts.
TrendData ResultTableTrends(const Dataset& result, const std::vector<qsizetype>& rows,
                            const QString& variable, const QString& submissionYear,
                            const QLocale& locale) {
    TrendData trends;
    trends.variable = variable;
    trends.submissionYear = submissionYear;
    const int party = result.fieldIndex(u"Party"_s);
    const int submission = result.fieldIndex(u"Submission"_s);
    const int year = result.fieldIndex(u"Year"_s);
    const int value = result.fieldIndex(u"Value"_s);
    const int keys = result.fieldIndex(u"NotationKeys"_s);
    const int unit = result.fieldIndex(u"Unit"_s);
    const int type = result.fieldIndex(u"Infosource_type"_s);
    if (!result.isOpen() || party < 0 || year < 0 || value < 0 || keys < 0) {
        trends.note = u"Run a search of a numeric variable to chart its values."_s;
        return trends;
    }
    std::vector<qsizetype> chosen = rows;
    // No rows chosen means every row.
    if (chosen.empty())
        for (qsizetype row = 0; row < result.rows().rowCount(); ++row)
            chosen.push_back(row);
    auto text = [&](qsizetype row, int field) {
        return field < 0 ? QString() : result.rows().at(row, field).toString();
    };
    QList<TrendRecord> records;
    QStringList units;
    for (qsizetype row : chosen) {
        // Row numbers outside the result are skipped, not reported.
        if (row < 0 || row >= result.rows().rowCount())
            continue;
        const QVariant& stored = result.rows().at(row, value);
        TrendRecord record;
        record.party = text(row, party);
        record.submission = text(row, submission);
        record.infosourceType = text(row, type);
        record.year = text(row, year);
        record.baseYear = PartyBaseYear(record.party);
        // A text or empty value leaves the record's number unset, while the shown text and the
        // notation key are still passed on.
        if (IsNumericValue(stored))
            record.value = stored.toDouble();
        record.shown = CellText(stored, locale);
        record.notationKey = text(row, keys);
        records << record;
        // Collects the different units in order of first appearance, so a result in two units is
        // labelled "Gg, TJ".
        if (const QString name = text(row, unit); !name.isEmpty() && !units.contains(name))
            units << name;
    }
    trends.unit = units.join(u", "_s);
    trends.lines = TrendLinesOfRecords(records);
    return trends;
}

// Unlike TimeSeriesPartyRows it finds many rows per party, in the result's order. Without a Party
// column every name counts as missing and raises Error. An empty list of names gives no rows,
// which ResultTableTrends takes as all of them.
std::vector<qsizetype> ResultPartyRows(const Dataset& result, const QStringList& parties) {
    std::vector<qsizetype> rows;
    const int party = result.fieldIndex(u"Party"_s);
    QStringList missing = parties;
    for (qsizetype row = 0; party >= 0 && row < result.rows().rowCount(); ++row) {
        const QString name = result.rows().at(row, party).toString();
        if (parties.contains(name)) {
            rows.push_back(row);
            missing.removeAll(name);
        }
    }
    if (!missing.isEmpty())
        throw Error(
            u"The chart names a party the result has no row for: \"%1\"."_s.arg(missing.front()));
    return rows;
}
