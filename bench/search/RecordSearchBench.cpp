// The normal search on a large inventory: the record query returning 50,000 rows,
// shown in a data grid bound to the search dataset and fitted to its content, against
// the same record query run alone on the same open connection in the same run.
//   bench-record-search [REPEATS]
#include "BenchSupport.h"
#include "database/ComposedQuery.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "jetwriter/Convert.h"
#include "search/RecordQuery.h"
#include "widgets/DataGrid.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

int run(int argc, char** argv) {
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    const int repeats = BenchRepeats(argc, argv, 7);

    QTemporaryDir folder;
    WriteBenchDatabase(folder, QStringLiteral(TALVENOR_BENCH_SEARCH_SQL));

    Tdm module(folder.path());
    module.DataModuleCreate();

    RecordQueryChoices choices;
    choices.variableId = 2;
    choices.valueKind = ValueKind::Double;
    choices.hasOwnUnit = false;
    choices.decimalPlaces = DecimalPlaces::digits(2);
    const ComposedQuery query = RecordQuery(choices);

    DataGrid grid(&module.dsSearch);
    grid.resize(1200, 800);
    grid.show();
    // The first search sets the table up; later ones refresh it.
    OpenComposedQuery(module.qSearch, query);
    grid.setColumnsFromFields({u"RecordID"_s});
    grid.setKeyField(u"RecordID"_s);
    grid.setMultiSelect(true);
    grid.setGroupPanelVisible(true);
    grid.fitColumnWidths();
    const qsizetype rows = module.qSearch.recordCount();

    const double queryAlone =
        MedianSeconds(repeats, [&] { OpenComposedQuery(module.qSearch, query); });
    const double wholeSearch = MedianSeconds(repeats, [&] {
        OpenComposedQuery(module.qSearch, query);
        grid.fitColumnWidths();
        QApplication::processEvents();
    });

    std::printf("normal search, %lld rows, median of %d runs\n", static_cast<long long>(rows),
                repeats);
    std::printf("  record query alone:              %8.1f ms (baseline)\n", queryAlone * 1000);
    std::printf("  query, table refreshed, fitted:  %8.1f ms  ratio %.2f (goal at most 1.15)\n",
                wholeSearch * 1000, wholeSearch / queryAlone);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-record-search: %s\n", error.what());
        return 1;
    }
}
