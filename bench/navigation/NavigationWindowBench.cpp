// Navigation as the user does it, on a catalogue of 40,000 variables under a tree of
// 2,020 nodes: a tree click from the handler to the painted list, and a key move in the
// list (which profiles the new variable), each against the queries they run, alone, on
// the same open connection in the same run.
//   bench-navigation-window [REPEATS]
#include "BareList.h"
#include "BenchSupport.h"
#include "RecordingDialogs.h"
#include "WindowControls.h"
#include "app/TForm1.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "jetwriter/Convert.h"
#include "navigation/VariableList.h"
#include "navigation/VariableProfile.h"
#include "widgets/DataGrid.h"
#include "widgets/DataTree.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

void openAlone(Dataset& probe, const QStringList& lines) {
    probe.close();
    probe.sql() = lines;
    probe.open();
}

void printRatio(const char* what, double seconds, double baseline, const char* goal = "") {
    std::printf("  %-40s %8.2f ms  ratio %.2f%s\n", what, seconds * 1000, seconds / baseline, goal);
}

} // namespace

int run(int argc, char** argv) {
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    const int repeats = BenchRepeats(argc, argv, 9);

    QTemporaryDir folder;
    WriteBenchDatabase(folder, QStringLiteral(TALVENOR_BENCH_NAVIGATION_SQL));

    RecordingDialogs dialogs;
    ScopedDialogs installed(dialogs);
    Tdm module(folder.path());
    module.DataModuleCreate();
    TForm1 window(&module);
    window.FormCreate();
    window.show();
    QCoreApplication::processEvents();
    Dataset probe(module.ADOConnection1, u"probe"_s);

    auto clickNode = [&](qint64 key) {
        if (!module.qrNavigationTree.locate(u"TreeNodeID"_s, {key}))
            throw std::runtime_error("no such node");
        window.dxDBTreeList1Click();
        Control<DataGrid>(window, "grVars")->view()->viewport()->repaint();
    };
    DimensionFilter category;
    category.CAT_ID = 7;
    DimensionFilter classification = category;
    classification.CLS_ID = 105;

    // One of each first, so that none pays for a first use.
    clickNode(7);
    const qsizetype categoryRows = module.qrVars.recordCount();
    clickNode(705);
    const qsizetype classificationRows = module.qrVars.recordCount();
    openAlone(probe, VariableListQuery(category));
    if (!dialogs.boxes.isEmpty()) {
        std::fprintf(stderr, "a click failed: %s\n", qPrintable(dialogs.boxes.front().text));
        return 1;
    }

    const double categoryQuery =
        MedianSeconds(repeats, [&] { openAlone(probe, VariableListQuery(category)); });
    const double categoryClick = MedianSeconds(repeats, [&] { clickNode(7); });
    const double classificationQuery =
        MedianSeconds(repeats, [&] { openAlone(probe, VariableListQuery(classification)); });
    const double classificationClick = MedianSeconds(repeats, [&] { clickNode(705); });

    // Key moves down the category's list: each profiles the new variable.
    clickNode(7);
    VariableProfile profile;
    qsizetype row = 0;
    const double profileAlone = MedianSeconds(repeats, [&] {
        module.qrVars.setCurrentRow(++row);
        ProfileVariable(profile, module.qrVars, probe, true);
    });
    // The same moves made by the list, with the window's profiling and a repaint.
    row = 0;
    module.qrVars.setCurrentRow(0);
    const double keyMove = MedianSeconds(repeats, [&] {
        module.qrVars.setCurrentRow(++row);
        Control<DataGrid>(window, "grVars")->view()->viewport()->repaint();
    });
    if (!dialogs.boxes.isEmpty()) {
        std::fprintf(stderr, "navigation failed: %s\n", qPrintable(dialogs.boxes.front().text));
        return 1;
    }

    // What painting alone costs beside the classification node's query: one repaint of
    // the list as it stands, and, for comparison, its names in a bare Qt tree view of the
    // list's size (the style's own item painting), reset and painted.
    clickNode(705);
    QStringList classificationNames;
    for (qsizetype r = 0; r < module.qrVars.recordCount(); ++r)
        classificationNames
            << module.qrVars.rows().at(r, module.qrVars.fieldIndex(u"Name"_s)).toString();
    auto* listView = Control<DataGrid>(window, "grVars")->view();
    BareList bare(listView->size());
    QCoreApplication::processEvents();
    const double bareList = MedianSeconds(repeats, [&] { bare.showAndPaint(classificationNames); });
    const double listRepaint = MedianSeconds(repeats, [&] {
        listView->viewport()->update();
        listView->viewport()->repaint();
    });

    std::printf("navigation on 40,000 variables and 2,020 tree nodes, median of %d runs\n",
                repeats);
    std::printf("  category node, %lld variables:\n", static_cast<long long>(categoryRows));
    std::printf("  %-40s %8.2f ms (baseline)\n", "list query alone", categoryQuery * 1000);
    printRatio("tree click to painted list", categoryClick, categoryQuery, " (goal at most 1.2)");
    std::printf("  classification node, %lld variables:\n",
                static_cast<long long>(classificationRows));
    std::printf("  %-40s %8.2f ms (baseline)\n", "list query alone", classificationQuery * 1000);
    printRatio("tree click to painted list", classificationClick, classificationQuery,
               " (goal at most 1.2)");
    printRatio("(a bare Qt tree view, reset and painted)", bareList, classificationQuery);
    printRatio("(one repaint of the list, no reset)", listRepaint, classificationQuery);
    std::printf("  key move in the list:\n");
    std::printf("  %-40s %8.2f ms (baseline)\n", "profile look-ups alone", profileAlone * 1000);
    printRatio("key move to painted list", keyMove, profileAlone);
    return 0;
}

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-navigation-window: %s\n", error.what());
        return 1;
    }
}
