// Opening the chart as the user does: View > Chart over a time-series grid of 40 parties
// and 60 inventory years, every party row selected, until the chart is painted once,
// against the time-series search from the Search button that filled the grid, both
// measured in the same run.
//   bench-chart-open [REPEATS]
#include "BenchSupport.h"
#include "RecordingDialogs.h"
#include "WindowControls.h"
#include "app/TForm1.h"
#include "app/TfrmOptions.h"

#include "chart/TrendPane.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "timeseries/TfrTSGrid.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

int run(int argc, char** argv) {
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    const int repeats = BenchRepeats(argc, argv, 7);

    QTemporaryDir folder;
    WriteBenchDatabase(folder, QStringLiteral(TALVENOR_BENCH_CHART_SQL));
    RecordingDialogs dialogs;
    ScopedDialogs installed(dialogs);
    Tdm module(folder.path());
    module.DataModuleCreate();
    DisplayOptions displayOptions;
    TForm1 window(&module, &displayOptions);
    TfrmOptions options(&displayOptions, &window);
    window.FormCreate();
    window.show();
    QCoreApplication::processEvents();

    Control<QAction>(window, "Timeseries1")->trigger();
    if (!module.qrVars.locate(u"ID"_s, {1}))
        throw std::runtime_error("variable 1 is not in the list");
    window.grVarsClick();
    auto* frame = qobject_cast<TfrTSGrid*>(window.ResultView());
    if (frame == nullptr)
        throw std::runtime_error("the window is not in time-series mode");
    StringGrid& grid = *frame->AdvStringGrid1;
    auto* dock = Control<QDockWidget>(window, "chartDock");
    auto* chartAction = Control<QAction>(window, "Chart1");
    auto* view = Control<QWidget>(window, "chartView");

    auto search = [&] { Control<QPushButton>(window, "btSearch")->click(); };
    // After a search with the pane closed, every party row selected: the pane opened and
    // its chart painted. The time of the preparation is not counted.
    auto prepare = [&] {
        if (dock->isVisible())
            chartAction->trigger();
        QCoreApplication::processEvents();
        search();
        grid.selectAll();
        QCoreApplication::processEvents();
    };
    auto openChart = [&] {
        chartAction->trigger();
        view->repaint();
    };

    search(); // one of each first, so that neither pays for a first use
    if (!dialogs.boxes.isEmpty()) {
        std::fprintf(stderr, "the search failed: %s\n", qPrintable(dialogs.boxes.front().text));
        return 1;
    }
    const qsizetype records = module.qSearch.rows().rowCount();
    prepare();
    openChart();
    const qsizetype lines = Control<TrendPane>(window, "TrendPane")->plot().lines.size();

    const double searchTime = MedianSeconds(repeats, search);
    const double openTime = MedianSeconds(repeats, prepare, openChart);

    std::printf("chart pane opened over a %d x %d time-series grid (%lld records), %lld lines, "
                "median of %d runs\n",
                grid.colCount(), grid.rowCountValue(), static_cast<long long>(records),
                static_cast<long long>(lines), repeats);
    std::printf("  time-series search (Search button): %8.1f ms (baseline)\n", searchTime * 1000);
    std::printf("  View > Chart, painted once:         %8.1f ms  ratio %.2f (goal at most 1)\n",
                openTime * 1000, openTime / searchTime);
    return 0;
}

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-chart-open: %s\n", error.what());
        return 1;
    }
}
