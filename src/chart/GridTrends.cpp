/*
 * Turns the time-series grid into chart lines. The rows to draw are settled first, the year
 * headers are parsed once for all of them, and each row then becomes a line whose points carry the
 * cell's text beside its number. A cell without a number stays in the line as a point with no
 * value, which keeps the gap, while a column whose header gives no year is passed over. Cells and
 * parsed years meet by column index, so both must keep the grid's column order.
 */
#include "chart/GridTrends.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A failed conversion shows a number and its unit: it is a gap, but no notation key.
std::optional<double> valueOf(const TrendGridCell& cell) {
    return cell.conversionFailed ? std::nullopt : cell.number;
}

// Blank text is no key, so an empty cell leaves a plain gap and is not listed.
bool isNotationKey(const TrendGridCell& cell) {
    return !cell.conversionFailed && !cell.number && !cell.text.trimmed().isEmpty();
}

TrendPoint pointOf(const TrendGridCell& cell, const QString& yearText, double year) {
    return {year, yearText, cell.text, valueOf(cell)};
}

// `years` holds where each of the grid's year columns sits, none for a column that names
// no year.
TrendLine lineOf(const TrendGrid& grid, const QList<std::optional<double>>& years,
                 const TrendGridRow& row) {
    TrendLine line;
    line.name = row.party;
    line.baseYear = row.baseYear;
    // The base year gets a point of its own, apart from the yearly ones. If its text gives no
    // year, the line keeps the text but has no base point.
    if (!row.baseYear.isEmpty()) {
        if (const std::optional<double> year = TrendYearPosition(row.baseYear)) {
            line.basePoint = pointOf(row.baseYearCell, row.baseYear, *year);
            if (isNotationKey(row.baseYearCell))
                line.notationKeys << row.baseYearCell.text.trimmed() + u' ' + row.baseYear;
        }
    }
    // A row may hold fewer or more cells than there are year columns; the smaller count keeps both
    // indexes in range.
    const qsizetype columns = std::min(grid.years.size(), row.cells.size());
    line.points.reserve(columns);
    for (qsizetype column = 0; column < columns; ++column) {
        const QString& yearText = grid.years.at(column);
        const std::optional<double> year = years.at(column);
        if (!year)
            continue;
        const TrendGridCell& cell = row.cells.at(column);
        line.points << pointOf(cell, yearText, *year);
        if (isNotationKey(cell))
            line.notationKeys << cell.text.trimmed() + u' ' + yearText;
    }
    return line;
}

} // namespace

QList<TrendLine> TrendLinesOfGrid(const TrendGrid& grid, const QList<int>& selectedRows,
                                  QString* note) {
    QList<int> chosen;
    for (int row : selectedRows)
        if (row >= 0 && row < grid.rows.size())
            chosen << row;
    // A selection of 5, 2, 5 becomes 2, 5: no party is drawn twice, and the lines follow the grid.
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    if (note != nullptr)
        note->clear();
    // A selection with only out-of-range rows also ends here.
    if (chosen.isEmpty()) {
        const int count = static_cast<int>(grid.rows.size());
        for (int row = 0; row < std::min(count, unselectedPartyLimit); ++row)
            chosen << row;
        if (count > unselectedPartyLimit && note != nullptr)
            *note = u"The first %1 of %2 parties; select party rows in the grid to chart others."_s
                        .arg(unselectedPartyLimit)
                        .arg(count);
    }
    QList<std::optional<double>> years;
    years.reserve(grid.years.size());
    for (const QString& yearText : grid.years)
        years << TrendYearPosition(yearText);
    QList<TrendLine> lines;
    lines.reserve(chosen.size());
    // A row without a party name (a grid not yet searched) is no party's line.
    for (int row : chosen)
        if (!grid.rows.at(row).party.isEmpty())
            lines << lineOf(grid, years, grid.rows.at(row));
    return lines;
}
