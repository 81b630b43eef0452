#pragma once

#include "export/ExportTable.h"

#include <QList>
#include <QPoint>

#include <optional>

#include <vector>

class TimeSeriesTable;
struct TimeSeriesComparison;
struct TimeSeriesSearchInputs;

// A comparison as a CSV file holds it, one line per party and year that holds a value on
// either side: the party, the inventory year and the unit, then each side's submission,
// number, notation key and text apart (a failed conversion is the text of its stored
// value and unit), the difference and the change in percent as numbers where both sides
// are numbers, and what changed ("same", "changed", "new", "gone", "became a notation
// key", "could not be compared"). Party names and years come from `laidOut`; the party
// rows are those given, or all.
class ComparisonCsvTable : public ExportTable {
public:
    ComparisonCsvTable(const TimeSeriesTable& laidOut, const TimeSeriesComparison& comparison,
                       const TimeSeriesSearchInputs& inputs,
                       const std::optional<QList<int>>& partyRows = std::nullopt);

    QStringList header() const override;
    qsizetype rowCount() const override { return static_cast<qsizetype>(cells_.size()); }
    ExportCell cell(qsizetype row, int column) const override;

private:
    const TimeSeriesTable& laidOut_;
    const TimeSeriesComparison& comparison_;
    const TimeSeriesSearchInputs& inputs_;
    std::vector<QPoint> cells_; // (column, row) of the grid, in grid order
};
