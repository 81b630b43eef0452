#pragma once

#include <QString>

#include <optional>

struct TimeSeriesValueRules;

// The refusal of a time-series search: "Please select a specific submission year" when
// the submission year is "ALL"; nullopt when the search may run.
std::optional<QString> TimeSeriesSearchRefusal(const QString& submissionYear);

// The text of label cell (0, 1): "Unit: " and the unit box's text, then " of CO2-eq"
// when the "in CO2-eq" box is visible and checked.
QString TimeSeriesUnitLabel(const QString& unitText, bool co2BoxVisible, bool co2BoxChecked);

// The unit the numbers of a search are in: the target unit's name, then " of CO2-eq"
// when CO2 equivalents are wanted.
QString TimeSeriesUnitText(const TimeSeriesValueRules& rules);

// The grid's float format for n decimal places: "%.<n>f".
QString TimeSeriesFloatFormat(int decimalPlaces);

// The data area that a search clears and right-aligns: rows 3 .. rowCount - 1 by
// columns 1 .. columnCount - 1 (empty when the grid has none).
struct GridArea {
    int firstColumn = 1;
    int lastColumn = 0;
    int firstRow = 3;
    int lastRow = 0;
    bool isEmpty() const { return firstColumn > lastColumn || firstRow > lastRow; }
};
GridArea TimeSeriesDataArea(int rowCount, int columnCount);
