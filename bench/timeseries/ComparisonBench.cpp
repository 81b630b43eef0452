// A comparison of two submissions on a large inventory (200 parties, 60 inventory years:
// 12,000 cells a side), the latest against the previous submission values of 2051, from
// the start of the search to the filled grid in the difference view, against the two
// time-series queries alone on the same open connection in the same run.
//   bench-timeseries-comparison [REPEATS]
#include "BenchSupport.h"
#include "TimeSeriesBenchInputs.h"

#include "database/ComposedQuery.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "timeseries/TimeSeriesComparisonGrid.h"
#include "timeseries/TimeSeriesLayout.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "timeseries/UnitConversionTable.h"
#include "widgets/StringGrid.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <exception>

using namespace Qt::Literals::StringLiterals;

// Every measurement opens its queries through the one dataset, module.qSearch, so each opening
// replaces the rows of the one before.
int run(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before the next line.
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    const int repeats = BenchRepeats(argc, argv, 7);

    // Declared before the module, so it is destroyed after it: the directory with the database is
    // removed only once the module is gone.
    QTemporaryDir folder;
    WriteBenchDatabase(folder, QStringLiteral(TALVENOR_BENCH_TIMESERIES_SQL));

    Tdm module(folder.path());
    module.DataModuleCreate();
    // Converted once, outside all timings, so that reading the units counts in none of the
    // figures.
    const UnitConversionTable conversions = UnitConversionTable::fromRows(module.qryghgunit.rows());

    StringGrid grid;
    LayOutBenchGrid(grid, module.qrParty);
    const TimeSeriesSearchInputs inputs = BenchSearchInputs();
    const ComparisonSide chosen{inputs.submissionYear, LatestSubmissionValue()};
    const ComparisonSide previous{inputs.submissionYear, u"Previous submission value"_s};
    // Both sides ask for the same variable, value kind and unit and differ only in the submission
    // value they name.
    const auto query = [&](const ComparisonSide& side) {
        return ComparisonSideQuery(inputs.variableId, inputs.valueKind, inputs.hasOwnUnit, side);
    };
    // Both queries are composed before the timing, so the baseline holds their opening and not the
    // making of their text.
    const ComposedQuery chosenQuery = query(chosen);
    const ComposedQuery previousQuery = query(previous);

    // One of each first, so that neither pays for a first use.
    OpenComposedQuery(module.qSearch, chosenQuery);
    // Counted before the next opening puts the other side's rows in the same dataset.
    const qsizetype chosenRecords = module.qSearch.rows().rowCount();
    OpenComposedQuery(module.qSearch, previousQuery);
    const qsizetype previousRecords = module.qSearch.rows().rowCount();
    // The result is kept, since the view switch and the summary below are timed on it without
    // querying again.
    const TimeSeriesComparison warm = RunTimeSeriesComparison(
        grid, module.qSearch, inputs, previous, ComparisonView::Difference, conversions);

    // One timing spans both openings, so the baseline is their sum: 40 ms and 35 ms would give 75
    // ms, and a comparison of 150 ms a ratio of 2.00.
    const double queriesAlone = MedianSeconds(repeats, [&] {
        OpenComposedQuery(module.qSearch, chosenQuery);
        OpenComposedQuery(module.qSearch, previousQuery);
    });
    const double comparison = MedianSeconds(repeats, [&] {
        (void)RunTimeSeriesComparison(grid, module.qSearch, inputs, previous,
                                      ComparisonView::Difference, conversions);
    });
    // The grid holds the difference view only before the first repeat; the later ones write the
    // percent view over itself.
    const double viewSwitch = MedianSeconds(
        repeats, [&] { ShowTimeSeriesComparison(grid, warm, ComparisonView::Percent, inputs); });
    const double summary = MedianSeconds(repeats, [&] { (void)SummarizeComparison(warm); });

    std::printf("comparison, %lld and %lld records into a %d x %d grid, median of %d runs\n",
                static_cast<long long>(chosenRecords), static_cast<long long>(previousRecords),
                grid.colCount(), grid.rowCountValue(), repeats);
    std::printf("  the two queries alone:       %8.1f ms (baseline)\n", queriesAlone * 1000);
    std::printf("  whole comparison:            %8.1f ms  ratio %.2f (goal at most 2.5)\n",
                comparison * 1000, comparison / queriesAlone);
    std::printf("  parts measured alone: another view %.1f ms, the summary %.1f ms\n",
                viewSwitch * 1000, summary * 1000);
    return 0;
}

int main(int argc, char** argv) {
    try {
        // An exception leaves run by way of its locals' destructors, so the scratch folder is
        // cleared before the message is printed and 1 returned.
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-timeseries-comparison: %s\n", error.what());
        return 1;
    }
}
