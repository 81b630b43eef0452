#pragma once

#include "timeseries/TimeSeriesSummary.h"
#include "timeseries/TimeSeriesTable.h"

#include <QString>

class TimeSeriesGridIndex;
class UnitConversionTable;
struct QueryResult;
struct TimeSeriesLayout;
struct TimeSeriesValueRules;

// A time-series search without a window: the fresh layout, every record of the query's
// result placed by the same rules the grid's search uses, and the two labels. A layout
// without a valid submission year raises Error(layout.error); so does a conversion row
// with a null multiplier.
TimeSeriesTable TimeSeriesTableSearch(const TimeSeriesLayout& layout, const QueryResult& rows,
                                      const TimeSeriesValueRules& rules,
                                      const UnitConversionTable& conversions,
                                      const QString& variableName, const QString& unitLabel,
                                      TimeSeriesSummary& summary);

// The fresh layout as a table with the two labels and no records: what a search fills.
// A layout without a valid submission year raises Error(layout.error).
TimeSeriesTable TimeSeriesTableOfLayout(const TimeSeriesLayout& layout, const QString& variableName,
                                        const QString& unitLabel);

// Where a record of a party and year goes in the table: its party column and header row.
TimeSeriesGridIndex TimeSeriesGridIndexOf(const TimeSeriesTable& table);
