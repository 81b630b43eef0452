/*
 * Lays a comparison out as one table per view and writes the export. ComparisonSheetsOf() makes
 * for each view a table, an export over it and a sheet pointing to that export, while
 * WriteComparisonExport() chooses by the path's format whether the sheets are needed. The sheets
 * hold plain pointers, so the ComparisonSheets that owns the exports must live until the writing
 * is done.
 */
#include "export/ComparisonExport.h"

#include "export/ExportContext.h"
#include "export/ExportFile.h"
#include "export/TimeSeriesExport.h"
#include "timeseries/TimeSeriesComparisonGrid.h"
#include "timeseries/TimeSeriesTable.h"

using namespace Qt::Literals::StringLiterals;

ComparisonSheets ComparisonSheetsOf(const TimeSeriesTable& laidOut,
                                    const TimeSeriesComparison& comparison,
                                    const TimeSeriesSearchInputs& inputs, ComparisonView shown) {
    ComparisonSheets result;
    QList<std::pair<QString, ComparisonView>> sheets{
        {comparison.chosen.label(), ComparisonView::Chosen},
        {comparison.compared.label(), ComparisonView::Compared},
        {u"Difference"_s, ComparisonView::Difference}};
    // The caption is looked up by the view's enum value, so the list of captions must keep to the
    // enum's numbering.
    if (shown == ComparisonView::Percent)
        sheets.append({ComparisonViewCaptions().value(static_cast<int>(shown)), shown});
    for (const auto& [name, view] : sheets) {
        // The vectors hold pointers, so when they grow, or the result is moved, the tables and
        // exports stay where they are and the addresses already handed out remain good.
        result.tables.push_back(std::make_unique<TimeSeriesTable>(
            ComparisonViewTable(laidOut, comparison, view, inputs)));
        result.exports.push_back(std::make_unique<TimeSeriesExport>(*result.tables.back()));
        result.sheets.append(XlsxSheet{name, result.exports.back().get()});
    }
    return result;
}

void WriteComparisonExport(const QString& path, const TimeSeriesTable& shown,
                           const TimeSeriesComparison& comparison,
                           const TimeSeriesSearchInputs& inputs, const ExportContext& context) {
    // A CSV file holds the view as shown alone: the sheets are made for a workbook only.
    const ComparisonSheets sheets =
        ExportFormatOf(path) == ExportFormat::Xlsx
            ? ComparisonSheetsOf(shown, comparison, inputs, context.search.show)
            : ComparisonSheets{};
    // For a CSV the sheet list is empty; for a workbook, sheets stays in scope until this call
    // returns, as its pointers require.
    WriteComparisonExportFile(path, TimeSeriesExport(shown), sheets.sheets, context);
}
