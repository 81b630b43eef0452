#pragma once

#include "export/XlsxWriter.h"
#include "timeseries/TimeSeriesComparisonView.h"

#include <memory>
#include <vector>

class ExportTable;
class TimeSeriesTable;
struct ExportContext;
struct TimeSeriesComparison;
struct TimeSeriesSearchInputs;

// The workbook sheets of a comparison: one per side, named by its label ("2013",
// "2013 Previous submission value"), and "Difference" (numbers where both sides are
// numbers, the transition texts elsewhere), each laid out as `laidOut`; when the view
// shown is the change in percent, also "Change in percent".
struct ComparisonSheets {
    std::vector<std::unique_ptr<TimeSeriesTable>> tables;
    std::vector<std::unique_ptr<ExportTable>> exports;
    QList<XlsxSheet> sheets;
};
ComparisonSheets ComparisonSheetsOf(const TimeSeriesTable& laidOut,
                                    const TimeSeriesComparison& comparison,
                                    const TimeSeriesSearchInputs& inputs, ComparisonView shown);

// Writes a comparison's export: CSV the view as shown, XLSX the sheets above and "About".
void WriteComparisonExport(const QString& path, const TimeSeriesTable& shown,
                           const TimeSeriesComparison& comparison,
                           const TimeSeriesSearchInputs& inputs, const ExportContext& context);
