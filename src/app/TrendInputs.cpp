/*
 * Turns what the two result views hold into TrendData for the chart. Each function first copies
 * its source into plain rows or records, with the party, its base year and the cell texts, and
 * then lets TrendLinesOfGrid or TrendLinesOfRecords make the lines. Titles, units and notes are
 * filled in here or by those calls. Neither the grid nor the dataset is changed.
 */
#include "app/TrendInputs.h"

#include "chart/GridTrends.h"
#include "chart/RecordTrends.h"
#include "core/FilterEntries.h"
#include "database/Dataset.h"
#include "timeseries/TimeSeriesGridIndex.h"
#include "widgets/CellText.h"
#include "widgets/StringGrid.h"

#include <QItemSelectionModel>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

// The layout's rows and columns: labels in rows 0 and 1, headers in row 2, parties
// from row 3, "Base year" in column 1 and the years from column 2.
constexpr int variableRow = 0, unitRow = 1, headerRow = 2, firstPartyRow = 3;
constexpr int baseYearColumn = 1, firstYearColumn = 2;

// Takes the column before the row, as cellText and isDimmed do. The dimmed state travels with the
// text, so the line builder can tell such cells apart.
TrendGridCell cellOf(const StringGrid& grid, int column, int row) {
    return {grid.cellText(column, row), grid.isDimmed(column, row)};
}

// "Unit: Gg" gives "Gg"; a label without the prefix is returned whole.
QString unitOfLabel(const QString& label) {
    const QString prefix = u"Unit: "_s;
    return label.startsWith(prefix) ? label.mid(prefix.size()) : label;
}

} // namespace

TrendData TimeSeriesTrends(const StringGrid& grid, const QString& submissionYear) {
    TrendGrid table;
    table.locale = QLocale();
    for (int column = firstYearColumn; column < grid.colCount(); ++column)
        table.years << grid.cellText(column, headerRow);
    // The header text is checked as well as the column count, because column 1 counts as base-year
    // data only under that heading. Otherwise the rows keep their default base-year fields.
    const bool hasBaseYearColumn = grid.colCount() > baseYearColumn &&
                                   grid.cellText(baseYearColumn, headerRow) == baseYearEntry();
    // Rows without a party name are left out of the table, so its indexes can differ from the
    // grid's. If rows 3 and 5 have parties and row 4 is blank, this holds 3, 5.
    QList<int> gridRows; // the grid row of each party row of the table
    for (int row = firstPartyRow; row < grid.rowCountValue(); ++row) {
        const QString party = grid.cellText(0, row);
        if (party.isEmpty())
            continue;
        TrendGridRow partyRow;
        partyRow.party = party;
        if (hasBaseYearColumn) {
            partyRow.baseYear = PartyBaseYear(party);
            partyRow.baseYearCell = cellOf(grid, baseYearColumn, row);
        }
        for (int column = firstYearColumn; column < grid.colCount(); ++column)
            partyRow.cells << cellOf(grid, column, row);
        table.rows << partyRow;
        gridRows << row;
    }
    // Selected grid rows are turned into table indexes: with 3, 5 above, grid row 5 becomes 1.
    // Label, header and blank rows are not found and drop out, so selecting only those counts as
    // no selection.
    QList<int> selected;
    for (const QModelIndex& index : grid.selectionModel()->selectedIndexes())
        if (const qsizetype at = gridRows.indexOf(index.row()); at >= 0)
            selected << static_cast<int>(at);

    TrendData trends;
    trends.variable = grid.cellText(0, variableRow);
    trends.unit = unitOfLabel(grid.cellText(0, unitRow));
    trends.submissionYear = submissionYear;
    trends.lines = TrendLinesOfGrid(table, selected, &trends.note);
    return trends;
}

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
    // Party, year, value and notation key are required. Submission, unit and source type may be
    // missing: their index is then negative and the text helper below gives an empty string.
    if (!result.isOpen() || party < 0 || year < 0 || value < 0 || keys < 0) {
        trends.note = u"Run a search of a numeric variable to chart its values."_s;
        return trends;
    }
    std::vector<qsizetype> chosen = rows;
    if (chosen.empty())
        for (qsizetype row = 0; row < result.rows().rowCount(); ++row)
            chosen.push_back(row);
    auto text = [&](qsizetype row, int field) {
        return field < 0 ? QString() : result.rows().at(row, field).toString();
    };
    QList<TrendRecord> records;
    QStringList units;
    for (qsizetype row : chosen) {
        // Indexes outside the present result are skipped, so the row list need not match its
        // current length.
        if (row < 0 || row >= result.rows().rowCount())
            continue;
        const QVariant& stored = result.rows().at(row, value);
        TrendRecord record;
        record.party = text(row, party);
        record.submission = text(row, submission);
        record.infosourceType = text(row, type);
        record.year = text(row, year);
        record.baseYear = PartyBaseYear(record.party);
        // A value that is not numeric leaves the record's value at its default. The record is
        // still kept, with its shown text and notation key.
        if (isNumericValue(stored))
            record.value = stored.toDouble();
        record.shown = cellText(stored, locale);
        record.notationKey = text(row, keys);
        records << record;
        // Each unit is listed once, in order of first appearance: Gg, Gg, kt becomes "Gg, kt".
        if (const QString name = text(row, unit); !name.isEmpty() && !units.contains(name))
            units << name;
    }
    trends.unit = units.join(u", "_s);
    trends.lines = TrendLinesOfRecords(records);
    return trends;
}
