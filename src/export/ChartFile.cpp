/*
 * Draws the chart of a finished search into an image file. The result decides where the trends
 * come from: the time series, its comparison form when there are two sides, or the rows of
 * data.qSearch. In the last case the dataset must still hold this search's rows at the time of the
 * call. PlotTrends() and SaveTrendImage() then make the picture from the trends, whichever way
 * they came.
 */
#include "export/ChartFile.h"

#include "chart/TrendImage.h"
#include "chart/TrendPlot.h"
#include "core/Error.h"
#include "database/Tdm.h"
#include "export/SavedSearchRun.h"
#include "export/SearchTrends.h"

using namespace Qt::Literals::StringLiterals;

void WriteChartFile(const QString& path, Tdm& data, const SearchExport& result,
                    const SavedChart& chart) {
    // Settled first, so that an unsupported ending raises before any work is done.
    const std::optional<TrendImageFormat> format = TrendImageFormatOf(path);
    if (!format)
        throw Error(u"%1: a chart is written as .png or .svg."_s.arg(path));
    const SavedSearch& search = result.context.search;
    TrendData trends;
    if (result.timeSeries) {
        // An empty list means that the chart names no parties; the trends function then decides
        // which rows to show.
        const QList<int> rows = chart.parties.isEmpty()
                                    ? QList<int>{}
                                    : TimeSeriesPartyRows(*result.timeSeries, chart.parties);
        trends = result.sides
                     ? ComparisonTrends(*result.timeSeries, result.sides->comparison,
                                        result.sides->inputs, rows)
                     : TimeSeriesTableTrends(*result.timeSeries, rows, search.submissionYear);
    } else {
        const std::vector<qsizetype> rows = chart.parties.isEmpty()
                                                ? std::vector<qsizetype>{}
                                                : ResultPartyRows(data.qSearch, chart.parties);
        trends = ResultTableTrends(data.qSearch, rows, search.variable.name, search.submissionYear);
    }
    // A failed save comes back as a text and is raised here, so that callers meet failures as
    // Error alone.
    if (const std::optional<QString> error =
            SaveTrendImage(PlotTrends(trends, chart.show), path, *format, trendImageSize,
                           result.context.readFiles))
        throw Error(*error);
}
