#pragma once

#include "chart/TrendData.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

class Dataset;
class TimeSeriesTable;
struct TimeSeriesComparison;
struct TimeSeriesSearchInputs;

// What a chart draws from a search's result, in the program's pane and in the charts
// the export tool writes.

// A time-series grid: one line per chosen party row (table rows; none chosen: the
// first ten of the grid, with a note), the values as its cells hold them, the
// "Base year" column as the base points of the parties with an early base year; the
// title and unit from the grid's label rows and the submission year searched.
TrendData TimeSeriesTableTrends(const TimeSeriesTable& table, const QList<int>& chosenRows,
                                const QString& submissionYear);

// A comparison over the grid laid out as `laidOut`: for each chosen party row (none:
// the first ten) the line of the chosen submission, followed by the compared one's
// (drawn dashed in the same colour), each side's values as its own view shows them.
TrendData ComparisonTrends(const TimeSeriesTable& laidOut, const TimeSeriesComparison& comparison,
                           const TimeSeriesSearchInputs& inputs, const QList<int>& chosenRows);

// The table rows of the parties named, in the table's order. Raises Error naming the
// first party the table has no row for.
QList<int> TimeSeriesPartyRows(const TimeSeriesTable& table, const QStringList& parties);

// The normal result: the Value column by Year, one line per party, from the rows given
// (indexes into the result; all rows when empty). A result without the columns of a
// numeric search gives no lines and a note.
TrendData ResultTableTrends(const Dataset& result, const std::vector<qsizetype>& rows,
                            const QString& variable, const QString& submissionYear,
                            const QLocale& locale = QLocale());

// The rows of the result whose party is one of those named, in the result's order.
std::vector<qsizetype> ResultPartyRows(const Dataset& result, const QStringList& parties);
