// The normal search on a large inventory (50,000 of 200,000 records), from a click on
// the Search button to the table with its rows and fitted columns, against the same
// record query run alone on the same open connection in the same run. Then, with the
// chart pane shown over that result, a click on one row of the table (which charts all
// rows, as before the click) against the same query.
//   bench-normal-search [REPEATS]
#include "BenchSupport.h"
#include "WindowControls.h"
#include "app/TForm1.h"
#include "app/TfrmOptions.h"
#include "database/ComposedQuery.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "jetwriter/Convert.h"
#include "search/RecordQuery.h"
#include "search/TfrDXGrid.h"
#include "widgets/DataGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Figures {
    double queryAlone;
    double search;
    double fitting;
    qsizetype rows;
};

// The query alone and the whole search taken in turns, so that both meet the same
// state of the machine.
Figures measure(TForm1& window, TfrmOptions& options, Tdm& module, const QString& places,
                int repeats) {
    const int index = Control<QComboBox>(options, "cbDecimal")->findText(places);
    Control<QComboBox>(options, "cbDecimal")->setCurrentIndex(index);
    emit Control<QComboBox>(options, "cbDecimal")->textActivated(places);

    RecordQueryChoices choices;
    choices.variableId = module.qrVars.asInteger(u"ID"_s);
    choices.valueKind = window.variableProfile().ValueKind.value_or(ValueKind::String);
    choices.hasOwnUnit = window.variableProfile().HasOwnUnit;
    choices.decimalPlaces = frmOptions->decimalPlaces();
    choices.party = Control<QComboBox>(window, "cbParty")->currentText();
    choices.inventoryYear = Control<QComboBox>(window, "cbInvYear")->currentText();
    choices.submissionYear = Control<QComboBox>(window, "cbSubmYear")->currentText();

    DataGrid* grid = qobject_cast<TfrDXGrid*>(window.ResultView())->dxDBGrid1;
    const auto search = [&] {
        Control<QPushButton>(window, "btSearch")->click();
        grid->view()->viewport()->repaint();
    };
    // One of each first, so that neither pays for a first use.
    OpenComposedQuery(module.qSearch, RecordQuery(choices));
    search();

    std::vector<double> alone, whole, fitting;
    for (int i = 0; i < repeats; ++i) {
        alone.push_back(seconds([&] { OpenComposedQuery(module.qSearch, RecordQuery(choices)); }));
        whole.push_back(seconds(search));
        fitting.push_back(seconds([&] { grid->fitColumnWidths(); }));
    }
    return {median(alone), median(whole), median(fitting), grid->tableModel()->sourceRowCount()};
}

} // namespace

int run(int argc, char** argv) {
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    const int repeats = BenchRepeats(argc, argv, 7);

    QTemporaryDir folder;
    // The searches keep the last one in the user's settings: here, in the scratch folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    WriteBenchDatabase(folder, QStringLiteral(TALVENOR_BENCH_SEARCH_SQL));

    Tdm module(folder.path());
    module.DataModuleCreate();
    DisplayOptions displayOptions;
    TForm1 window(&module, &displayOptions);
    window.FormCreate();
    TfrmOptions options(&displayOptions, &window);
    window.show();

    // The window starts on the tree's first node with its first variable profiled; the
    // search takes every submission.
    Control<QComboBox>(window, "cbSubmYear")->setCurrentIndex(0);

    const Figures rounded = measure(window, options, module, u"2"_s, repeats);
    const Figures asIs = measure(window, options, module, u"As is"_s, repeats);

    std::printf("normal search, %lld rows of one variable, all parties, years and submissions, "
                "median of %d runs\n",
                static_cast<long long>(rounded.rows), repeats);
    for (const auto& [name, figures] :
         {std::pair{"2 decimals", rounded}, std::pair{"as is", asIs}}) {
        std::printf(
            "  %-10s query alone %7.1f ms (baseline); Search button to fitted table %7.1f ms"
            " (of which fitting the columns %.1f ms)  ratio %.2f (goal at most 1.15)\n",
            name, figures.queryAlone * 1000, figures.search * 1000, figures.fitting * 1000,
            figures.search / figures.queryAlone);
    }

    // The pane follows the table's selection; one selected row is no choice, so a click
    // on a row draws what the pane shows already.
    Control<QAction>(window, "Chart1")->trigger();
    QCoreApplication::processEvents();
    QTreeView* table = qobject_cast<TfrDXGrid*>(window.ResultView())->dxDBGrid1->view();
    int row = 0;
    const double click = MedianSeconds(repeats, [&] {
        table->setCurrentIndex(table->model()->index(++row, 0));
        QCoreApplication::processEvents();
    });
    std::printf("  chart pane shown, a click on one row: %.2f ms  ratio %.3f of the query alone\n",
                click * 1000, click / asIs.queryAlone);
    return 0;
}

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-normal-search: %s\n", error.what());
        return 1;
    }
}
