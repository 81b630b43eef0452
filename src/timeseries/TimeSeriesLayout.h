#pragma once

#include "timeseries/GridCellText.h"

#include <QList>
#include <QString>
#include <QStringList>

// The fixed layout of a new time-series grid for submission year S: rows 0 and 1 for the
// labels, row 2 the headers ("Base year" in column 1, then the years 1990 .. S - 2 in
// columns 2 .. S - 1990, column c headed by year c + 1988), one row per party from row 3,
// and two empty rows below the last party.
struct TimeSeriesLayout {
    int partyCount = 0;
    int rowCount = 0;
    int columnCount = 0;
    QList<GridCellText> cells; // in writing order; none lies outside the grid
    // Not empty when the submission year is no whole number: the grid then keeps the
    // rows counted and its 15 columns, no cell is written, and the caller raises
    // Error(error) after applying the counts.
    QString error;
};

inline constexpr int designColumnCount = 15;

// After applying it the caller sizes every column to its content, column 0 included.
TimeSeriesLayout LayoutTimeSeriesGrid(const QStringList& partyNames, const QString& submissionYear);
