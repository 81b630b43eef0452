#include "chart/GridTrends.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isNotationKey(const TrendGridCell& cell, const QLocale& locale) {
    return !cell.conversionFailed && !cell.text.trimmed().isEmpty() &&
           !TrendCellNumber(cell, locale).has_value();
}

TrendPoint pointOf(const TrendGridCell& cell, const QString& yearText, double year,
                   const QLocale& locale) {
    return {year, yearText, cell.text, TrendCellNumber(cell, locale)};
}

TrendLine lineOf(const TrendGrid& grid, const TrendGridRow& row) {
    TrendLine line;
    line.name = row.party;
    line.baseYear = row.baseYear;
    if (!row.baseYear.isEmpty()) {
        if (const std::optional<double> year = TrendYearPosition(row.baseYear)) {
            line.basePoint = pointOf(row.baseYearCell, row.baseYear, *year, grid.locale);
            if (isNotationKey(row.baseYearCell, grid.locale))
                line.notationKeys << row.baseYearCell.text.trimmed() + u' ' + row.baseYear;
        }
    }
    const qsizetype columns = std::min(grid.years.size(), row.cells.size());
    for (qsizetype column = 0; column < columns; ++column) {
        const QString& yearText = grid.years.at(column);
        const std::optional<double> year = TrendYearPosition(yearText);
        if (!year)
            continue;
        const TrendGridCell& cell = row.cells.at(column);
        line.points << pointOf(cell, yearText, *year, grid.locale);
        if (isNotationKey(cell, grid.locale))
            line.notationKeys << cell.text.trimmed() + u' ' + yearText;
    }
    return line;
}

} // namespace

std::optional<double> TrendCellNumber(const TrendGridCell& cell, const QLocale& locale) {
    if (cell.conversionFailed)
        return std::nullopt;
    bool ok = false;
    const double value = locale.toDouble(cell.text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QList<TrendLine> TrendLinesOfGrid(const TrendGrid& grid, const QList<int>& selectedRows,
                                  QString* note) {
    QList<int> chosen;
    for (int row : selectedRows)
        if (row >= 0 && row < grid.rows.size())
            chosen << row;
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    if (note != nullptr)
        note->clear();
    if (chosen.isEmpty()) {
        const int count = static_cast<int>(grid.rows.size());
        for (int row = 0; row < std::min(count, unselectedPartyLimit); ++row)
            chosen << row;
        if (count > unselectedPartyLimit && note != nullptr)
            *note = u"The first %1 of %2 parties; select party rows in the grid to chart others."_s
                        .arg(unselectedPartyLimit)
                        .arg(count);
    }
    QList<TrendLine> lines;
    lines.reserve(chosen.size());
    for (int row : chosen)
        lines << lineOf(grid, grid.rows.at(row));
    return lines;
}
