#include "export/ComparisonExport.h"

#include "export/ComparisonCsvTable.h"
#include "export/ExportContext.h"
#include "export/ExportFile.h"
#include "export/TimeSeriesExport.h"
#include "timeseries/TimeSeriesComparisonGrid.h"
#include "timeseries/TimeSeriesTable.h"

using namespace Qt::Literals::StringLiterals;

ComparisonSheets ComparisonSheetsOf(const TimeSeriesTable& laidOut,
                                    const TimeSeriesComparison& comparison,
                                    const TimeSeriesSearchInputs& inputs, ComparisonView shown,
                                    const std::optional<QList<int>>& partyRows) {
    ComparisonSheets result;
    QList<std::pair<QString, ComparisonView>> sheets{
        {comparison.chosen.label(), ComparisonView::Chosen},
        {comparison.compared.label(), ComparisonView::Compared},
        {u"Difference"_s, ComparisonView::Difference}};
    if (shown == ComparisonView::Percent)
        sheets.append({ComparisonViewCaptions().value(static_cast<int>(shown)), shown});
    for (const auto& [name, view] : sheets) {
        result.tables.push_back(std::make_unique<TimeSeriesTable>(
            ComparisonViewTable(laidOut, comparison, view, inputs)));
        result.exports.push_back(
            std::make_unique<TimeSeriesExport>(*result.tables.back(), partyRows));
        result.sheets.append(XlsxSheet{name, result.exports.back().get()});
    }
    return result;
}

void WriteComparisonExport(const QString& path, const TimeSeriesTable& shown,
                           const TimeSeriesComparison& comparison,
                           const TimeSeriesSearchInputs& inputs, const ExportContext& context,
                           const std::optional<QList<int>>& partyRows) {
    // A CSV file holds both sides and the change a line per cell; the sheets are made for
    // a workbook only.
    if (ExportFormatOf(path) == ExportFormat::Csv) {
        const ComparisonCsvTable table(shown, comparison, inputs, partyRows);
        WriteComparisonExportFile(path, table, {}, context);
        return;
    }
    const ComparisonSheets sheets =
        ComparisonSheetsOf(shown, comparison, inputs, context.search.show, partyRows);
    WriteComparisonExportFile(path, TimeSeriesExport(shown, partyRows), sheets.sheets, context);
}
