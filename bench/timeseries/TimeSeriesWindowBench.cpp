// The time-series search as the user runs it: from a click on the Search button of the
// main window in time-series mode to the filled and sized grid (200 parties, 60
// inventory years: 12,000 cells), against the same time-series query run alone on the
// same open connection in the same run. The next turn of the event loop, which writes the
// search to the user's settings after the grid is painted, is shown on its own line.
//   bench-timeseries-window [REPEATS]
#include "BenchSupport.h"
#include "RecordingDialogs.h"
#include "WindowControls.h"
#include "app/TForm1.h"
#include "app/TfrmOptions.h"

#include "database/ComposedQuery.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "timeseries/TfrTSGrid.h"
#include "timeseries/TimeSeriesQuery.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

void setDecimalPlaces(TfrmOptions& options, const QString& entry) {
    Control<QComboBox>(options, "cbDecimal")->setEditText(entry);
    emit Control<QComboBox>(options, "cbDecimal")->lineEdit()->editingFinished();
    if (options.decimalPlaces().text() != entry)
        throw std::runtime_error("the decimal-places option was not taken");
}

} // namespace

int run(int argc, char** argv) {
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    const int repeats = BenchRepeats(argc, argv, 7);

    QTemporaryDir folder;
    // The searches keep the last one in the user's settings: here, in the scratch folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    WriteBenchDatabase(folder, QStringLiteral(TALVENOR_BENCH_TIMESERIES_SQL));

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

    // Variable 3 of the list, its values shown in t (converted from kt).
    Control<QAction>(window, "Timeseries1")->trigger();
    if (!module.qrVars.locate(u"ID"_s, {3}))
        throw std::runtime_error("variable 3 is not in the list");
    window.grVarsClick();
    Control<QComboBox>(window, "cbUnit")
        ->setCurrentIndex(Control<QComboBox>(window, "cbUnit")->findText(u"t"_s));
    auto* frame = qobject_cast<TfrTSGrid*>(window.ResultView());
    if (frame == nullptr || Control<QComboBox>(window, "cbUnit")->currentText() != u"t"_s)
        throw std::runtime_error("the window is not in time-series mode on variable 3");
    StringGrid& grid = *frame->AdvStringGrid1;

    const ComposedQuery query =
        TimeSeriesQuery(3, window.variableProfile().ValueKind.value_or(ValueKind::String),
                        window.variableProfile().HasOwnUnit,
                        Control<QComboBox>(window, "cbSubmYear")->currentText());
    auto search = [&] { Control<QPushButton>(window, "btSearch")->click(); };
    // The search and what the user then sees: the grid painted once.
    auto searchAndPaint = [&] {
        Control<QPushButton>(window, "btSearch")->click();
        grid.viewport()->repaint();
    };

    // One of each first, so that neither pays for a first use.
    OpenComposedQuery(module.qSearch, query);
    setDecimalPlaces(options, u"2"_s);
    search();
    if (!dialogs.boxes.isEmpty()) {
        std::fprintf(stderr, "the search failed: %s\n", qPrintable(dialogs.boxes.front().text));
        return 1;
    }
    const qsizetype records = module.qSearch.rows().rowCount();

    const double queryAlone =
        MedianSeconds(repeats, [&] { OpenComposedQuery(module.qSearch, query); });
    const double twoDecimals = MedianSeconds(repeats, search);
    const double twoDecimalsPainted = MedianSeconds(repeats, searchAndPaint);
    // What the event loop does next, once the grid is painted: the search is written to
    // the user's settings for File > Repeat last search.
    const double turnAfter =
        MedianSeconds(repeats, searchAndPaint, [] { QCoreApplication::processEvents(); });
    setDecimalPlaces(options, u"As is"_s);
    const double asIs = MedianSeconds(repeats, search);

    std::printf("time-series search from the Search button, %lld records into a %d x %d grid, "
                "median of %d runs\n",
                static_cast<long long>(records), grid.colCount(), grid.rowCountValue(), repeats);
    std::printf("  query alone:                     %8.1f ms (baseline)\n", queryAlone * 1000);
    std::printf("  Search button, 2 decimals:       %8.1f ms  ratio %.2f (goal at most 2)\n",
                twoDecimals * 1000, twoDecimals / queryAlone);
    std::printf("  Search button, as is:            %8.1f ms  ratio %.2f (goal at most 2)\n",
                asIs * 1000, asIs / queryAlone);
    std::printf("  Search button and one paint:     %8.1f ms  ratio %.2f (goal at most 1.2)\n",
                twoDecimalsPainted * 1000, twoDecimalsPainted / queryAlone);
    std::printf("  then the event loop's next turn (the search written to the settings): %.1f ms\n",
                turnAfter * 1000);
    return 0;
}

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-timeseries-window: %s\n", error.what());
        return 1;
    }
}
