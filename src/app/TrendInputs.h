#pragma once

#include "chart/TrendData.h"

#include <QLocale>
#include <QString>

#include <vector>

class Dataset;
class StringGrid;

// What the chart pane draws, read from the result views as they stand.

// The time-series grid: one line per selected party row (the first ten of the grid when
// none is selected), the values as the cells hold them, the base-year column as the
// base points of the parties with an early base year; title and unit from the grid's
// label rows and the submission year searched.
TrendData TimeSeriesTrends(const StringGrid& grid, const QString& submissionYear);

// The normal result table: the Value column by Year, one line per party, from the rows
// given (indexes into the result; all rows when empty). A result without the columns of
// a numeric search gives no lines and a note.
TrendData ResultTableTrends(const Dataset& result, const std::vector<qsizetype>& rows,
                            const QString& variable, const QString& submissionYear,
                            const QLocale& locale = QLocale());
