#pragma once

#include "timeseries/TimeSeriesComparison.h"
#include "timeseries/TimeSeriesGrid.h"

class Dataset;
class StringGrid;
class TimeSeriesGridIndex;
class TimeSeriesTable;
class UnitConversionTable;

// Both sides placed over a grid of the given size whose party column and header row the
// index reads: the time-series query of each side opened on `search` in turn (the chosen
// side is the latest values of inputs.submissionYear). An error of a query or conversion
// is raised.
TimeSeriesComparison CompareTimeSeries(const TimeSeriesGridIndex& index, int columnCount,
                                       int rowCount, Dataset& search,
                                       const TimeSeriesSearchInputs& inputs,
                                       const ComparisonSide& compared,
                                       const UnitConversionTable& conversions);

// A comparison a grid shows: both sides, the search they were made for and the view.
struct ShownComparison {
    TimeSeriesComparison comparison;
    TimeSeriesSearchInputs inputs;
    ComparisonView view = ComparisonView::Chosen;
};

// A comparison search over the grid as it is laid out: the data area cleared, the
// time-series query of each side opened on `search` in turn (the chosen side is the
// latest values of inputs.submissionYear) and placed by the rules of the search, then the
// view written. An error of a query or conversion is raised with the data area left
// cleared.
TimeSeriesComparison RunTimeSeriesComparison(StringGrid& grid, Dataset& search,
                                             const TimeSeriesSearchInputs& inputs,
                                             const ComparisonSide& compared, ComparisonView view,
                                             const UnitConversionTable& conversions);

// Writes one view of a comparison into the data area: each cell's text, its hint with
// both sides, the tint of its change and the dimming of a failed conversion; then sizes
// the columns, right-aligns the data area and writes the labels.
void ShowTimeSeriesComparison(StringGrid& grid, const TimeSeriesComparison& comparison,
                              ComparisonView view, const TimeSeriesSearchInputs& inputs);

// The unit label followed by what the cells hold: "Unit: t; 2013", "Unit: t; 2012",
// "Unit: t; difference 2013 − 2012", "Unit: %; change from 2012 to 2013".
QString ComparisonUnitLabel(const QString& unitLabel, const TimeSeriesComparison& comparison,
                            ComparisonView view);

// A table laid out like `laidOut` (labels, headers, parties) whose data cells hold one view
// of the comparison, numbers as numbers, and whose unit label names the view.
TimeSeriesTable ComparisonViewTable(const TimeSeriesTable& laidOut,
                                    const TimeSeriesComparison& comparison, ComparisonView view,
                                    const TimeSeriesSearchInputs& inputs);
