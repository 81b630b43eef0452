#pragma once

#include "export/ExportTable.h"

class TimeSeriesTable;

// The time-series grid as an export writes it: the two label rows (variable and unit),
// the column names "Party", "Base year" and the years, then a row per party. Data cells
// holding a number are numbers with the chosen decimal places; a notation key, a text
// value or a failed conversion is its text; a gross-to-net cell keeps its comment.
class TimeSeriesExport : public ExportTable {
public:
    explicit TimeSeriesExport(const TimeSeriesTable& table);

    QStringList labels() const override;
    QStringList header() const override;
    qsizetype rowCount() const override;
    ExportCell cell(qsizetype row, int column) const override;

private:
    const TimeSeriesTable& table_;
};
