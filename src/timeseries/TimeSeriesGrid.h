#pragma once

#include "core/ValueKind.h"
#include "timeseries/TimeSeriesCellValue.h"
#include "timeseries/TimeSeriesSummary.h"
#include "timeseries/TimeSeriesTable.h"

#include <QString>

class Dataset;
class StringGrid;
class TimeSeriesGridIndex;
class UnitConversionTable;
struct TimeSeriesLayout;
struct TimeSeriesPlacement;

// Writing the time-series layout and search results into the frame's string grid. The
// rules of where and what live in the window-free functions these call.

// Sets the counts, writes the cells and sizes every column to its content. When the
// submission year was no whole number the grid keeps the counts set so far and
// Error(layout.error) is raised.
void ApplyTimeSeriesLayout(StringGrid& grid, const TimeSeriesLayout& layout);

// The party column and header row as the grid holds them now.
TimeSeriesGridIndex TimeSeriesGridIndexOf(const StringGrid& grid);

// What one time-series search reads besides the grid and the datasets.
struct TimeSeriesSearchInputs {
    qint64 variableId = 0;
    QString variableName;
    ValueKind valueKind = ValueKind::String;
    bool hasOwnUnit = false;
    QString submissionYear;
    TimeSeriesValueRules rules;
    QString unitLabel; // TimeSeriesUnitLabel(...)
};

// The search after its refusal check: float format, data area cleared (texts and
// comments) with the cell selection, the query opened on `search`, every record placed, columns
// from 1 sized, the data area right-aligned, the two labels written. An error of the query or of a
// conversion ends it with the cells written so far kept, and is raised. A cell whose
// conversion failed is dimmed. Returns what was placed and skipped.
TimeSeriesSummary RunTimeSeriesSearch(StringGrid& grid, Dataset& search,
                                      const TimeSeriesSearchInputs& inputs,
                                      const UnitConversionTable& conversions);

// The start of every search: the float format set, the data area cleared (texts,
// comments, dimming, tints and hints) with the cell selection.
void ClearTimeSeriesDataArea(StringGrid& grid, const TimeSeriesValueRules& rules);

// The end of every search: columns from 1 sized, the data area right-aligned, the two
// label cells written.
void FinishTimeSeriesGrid(StringGrid& grid, const QString& variableName, const QString& unitLabel);

// The grid's cells as they stand (texts, comments, the numbers behind number cells), for
// an export; partyCount is the number of party rows the layout made.
TimeSeriesTable TimeSeriesTableOf(const StringGrid& grid, int partyCount);
