// The time-series search on a large inventory (200 parties, 60 inventory years: 12,000
// cells), from the start of the search to the filled and sized grid, against the same
// time-series query run alone on the same open connection in the same run.
//   bench-timeseries-search [REPEATS]
#include "BenchSupport.h"
#include "TimeSeriesBenchInputs.h"

#include "database/ComposedQuery.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "timeseries/TimeSeriesGrid.h"
#include "timeseries/TimeSeriesGridIndex.h"
#include "timeseries/TimeSeriesLayout.h"
#include "timeseries/TimeSeriesPlacement.h"
#include "timeseries/TimeSeriesQuery.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "timeseries/UnitConversionTable.h"
#include "widgets/StringGrid.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <exception>

using namespace Qt::Literals::StringLiterals;

int run(int argc, char** argv) {
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    // A first argument that is zero, negative or no number gives one repeat. With 7 the median is
    // the fourth smallest time; with an even count it is the upper of the middle two.
    const int repeats = BenchRepeats(argc, argv, 7);

    QTemporaryDir folder;
    WriteBenchDatabase(folder, QStringLiteral(TALVENOR_BENCH_TIMESERIES_SQL));

    Tdm module(folder.path());
    module.DataModuleCreate();
    const UnitConversionTable conversions = UnitConversionTable::fromRows(module.qryghgunit.rows());

    StringGrid grid;
    LayOutBenchGrid(grid, module.qrParty);
    // Not const, because the last measurement changes the decimal places. The query below takes
    // nothing from the rules, so one baseline serves both roundings.
    TimeSeriesSearchInputs inputs = BenchSearchInputs();
    const ComposedQuery query = TimeSeriesQuery(inputs.variableId, inputs.valueKind,
                                                inputs.hasOwnUnit, inputs.submissionYear);

    // One of each first, so that neither pays for a first use.
    OpenComposedQuery(module.qSearch, query);
    RunTimeSeriesSearch(grid, module.qSearch, inputs, conversions);
    const qsizetype records = module.qSearch.rows().rowCount();

    // The last repeat leaves the dataset open on the full result, which the placement below reads.
    const double queryAlone =
        MedianSeconds(repeats, [&] { OpenComposedQuery(module.qSearch, query); });
    // Built once beforehand, so that the placement time leaves out the indexing, which is measured
    // by itself below.
    const TimeSeriesGridIndex index = TimeSeriesGridIndexOf(grid);
    // The callback does nothing with each placement, so no text is written to the grid from here.
    const double placementAlone = MedianSeconds(repeats, [&] {
        PlaceTimeSeriesRecords(module.qSearch.rows(), index, inputs.rules, conversions,
                               [](const TimeSeriesPlacement&) {});
    });
    const double indexAlone = MedianSeconds(repeats, [&] { (void)TimeSeriesGridIndexOf(grid); });
    // Sizes the columns by the texts that the first search left in the grid.
    const double sizingAlone = MedianSeconds(repeats, [&] { grid.autoSizeColumns(1, 0); });
    const double wholeSearch = MedianSeconds(
        repeats, [&] { RunTimeSeriesSearch(grid, module.qSearch, inputs, conversions); });
    // The search lambda holds the inputs by reference and so sees this change; it has to come
    // after the timing with two decimals.
    inputs.rules.decimalPlaces = DecimalPlaces::asIs();
    const double wholeSearchAsIs = MedianSeconds(
        repeats, [&] { RunTimeSeriesSearch(grid, module.qSearch, inputs, conversions); });

    std::printf("time-series search, %lld records into a %d x %d grid, median of %d runs\n",
                static_cast<long long>(records), grid.colCount(), grid.rowCountValue(), repeats);
    std::printf("  query alone:                 %8.1f ms (baseline)\n", queryAlone * 1000);
    // These parts need not add up to the whole search, since writing the cells is in none of them.
    std::printf("  parts measured alone: placing the records %.1f ms,", placementAlone * 1000);
    std::printf(" indexing the grid %.1f ms,", indexAlone * 1000);
    std::printf(" sizing the columns %.1f ms\n", sizingAlone * 1000);
    // A query of 100 ms and a search of 112 ms print a ratio of 1.12, within the goal. The goal is
    // only printed: missing it does not change the exit code.
    std::printf("  whole search, 2 decimals:    %8.1f ms  ratio %.2f (goal at most 1.15)\n",
                wholeSearch * 1000, wholeSearch / queryAlone);
    std::printf("  whole search, as is:         %8.1f ms  ratio %.2f (goal at most 1.15)\n",
                wholeSearchAsIs * 1000, wholeSearchAsIs / queryAlone);
    return 0;
}

// Failures reach the shell as exit code 1 with the message on stderr, which keeps them apart from
// the figures on stdout.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-timeseries-search: %s\n", error.what());
        return 1;
    }
}
