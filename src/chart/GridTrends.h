#pragma once

#include "chart/TrendData.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A party-by-year table as the time-series grid holds it: its cells, in the grid's
// order of parties and years.
struct TrendGridCell {
    QString text;
    std::optional<double> number;  // the number the text shows; none for any other text
    bool conversionFailed = false; // shows the stored value and its unit, no number
};

struct TrendGridRow {
    QString party;
    QString baseYear;           // the party's base year before 1990; empty when none
    TrendGridCell baseYearCell; // the cell under "Base year"
    QList<TrendGridCell> cells; // one per year column
};

struct TrendGrid {
    QStringList years; // the headers of the year columns, left to right
    QList<TrendGridRow> rows;
};

// At most this many parties are drawn when no party row is selected.
inline constexpr int unselectedPartyLimit = 10;

// One line per chosen row: the selected rows (indexes into grid.rows, in the grid's
// order), or with none selected the first ten of the grid with a note saying so. A cell
// that holds no number is a gap; a notation key is also listed with its year.
QList<TrendLine> TrendLinesOfGrid(const TrendGrid& grid, const QList<int>& selectedRows,
                                  QString* note);
