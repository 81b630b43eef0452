/*
 * Collects the selected cells of a grid, sorts them into grid order, drops those that carry no
 * data and writes the rest as tab-separated lines with their party and year.
 */
#include "timeseries/TimeSeriesCopy.h"

#include "timeseries/TimeSeriesTable.h"
#include "widgets/StringGrid.h"
#include "widgets/TabSeparatedText.h"

#include <QItemSelectionModel>
#include <QLocale>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

QString TimeSeriesCellsWithContext(const StringGrid& grid) {
    QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    // Without a selection the current cell is copied alone.
    if (selected.isEmpty() && grid.currentIndex().isValid())
        selected << grid.currentIndex();
    // The selection model promises no order, so the cells are sorted by row, then by column.
    std::sort(selected.begin(), selected.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return std::pair(a.row(), a.column()) < std::pair(b.row(), b.column());
    });
    std::vector<QStringList> lines;
    for (const QModelIndex& index : selected) {
        const int column = index.column();
        const int row = index.row();
        const QString shown = grid.cellText(column, row);
        if (row < TimeSeriesTable::firstPartyRow || column < 1 || grid.isRowHidden(row) ||
            shown.isEmpty())
            continue;
        const std::optional<double> number = grid.cellNumber(column, row);
        // The shortest form that reads back as the same double is written, so 0.1 stays "0.1"
        // whatever rounding the grid shows.
        lines.push_back(
            {grid.cellText(0, row), grid.cellText(column, TimeSeriesTable::headerRow), shown,
             number ? QString::number(*number, 'g', QLocale::FloatingPointShortest) : QString()});
    }
    // Returning here avoids a text made of the header line alone.
    if (lines.empty())
        return {};
    return TabSeparatedTable({u"Party"_s, u"Year"_s, u"Shown"_s, u"Number"_s},
                             static_cast<qsizetype>(lines.size()),
                             [&lines](qsizetype row, int column) {
                                 return lines.at(static_cast<size_t>(row)).at(column);
                             });
}
