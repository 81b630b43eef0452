// The result area in the keyboard's reach: Tab from the Search button goes on to the
// result view of either search mode, so that a result can be selected, sorted and
// copied without the mouse.
#include "ProgramWindow.h"

#include "RecordingDialogs.h"
#include "app/ShownResult.h"
#include "search/TfrDXGrid.h"
#include "widgets/DataGrid.h"
#include "widgets/DataTree.h"

#include <QAction>
#include <QApplication>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 ch4Emissions = 10;

// The widgets that Tab visits from the Search button, up to and including `target`
// or once round the program.
QList<QWidget*> tabsFromSearch(TForm1& form, QWidget* target) {
    form.activateWindow();
    Control<QPushButton>(form, "btSearch")->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited;
    for (int press = 0; press < 30; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        visited << focused;
        if (focused == target || focused == Control<QPushButton>(form, "btSearch"))
            break;
    }
    return visited;
}

} // namespace

class ResultFocusTest : public QObject {
    Q_OBJECT
private slots:
    void init() { installed_ = std::make_unique<ScopedDialogs>(dialogs_); }
    void cleanup() { installed_.reset(); }
    void tabReachesTheResultTable();
    void tabReachesTheTimeSeriesGrid();
    void oneCycleBothWays_data();
    void oneCycleBothWays();

private:
    RecordingDialogs dialogs_;
    std::unique_ptr<ScopedDialogs> installed_;
};

void ResultFocusTest::tabReachesTheResultTable() {
    ProgramWindow program(ReadFixtureSql(u"timeseries-window"_s));
    TForm1& form = program.window();
    program.clickVariable(ch4Emissions);
    program.search();
    auto* frame = ShownResult(form.ResultView()).table();
    QVERIFY(frame != nullptr);
    QWidget* table = frame->dxDBGrid1->view();

    const QList<QWidget*> visited = tabsFromSearch(form, table);
    QCOMPARE(visited.last(), table);
    // The result comes before the tree, not after a round of the whole program.
    QVERIFY(!visited.contains(static_cast<QWidget*>(Control<DataTree>(form, "dxDBTreeList1"))));
    QVERIFY(dialogs_.boxes.isEmpty());
}

void ResultFocusTest::tabReachesTheTimeSeriesGrid() {
    ProgramWindow program(ReadFixtureSql(u"timeseries-window"_s));
    TForm1& form = program.window();
    Choose(*Control<QComboBox>(form, "cbSubmYear"), u"2012"_s);
    Control<QAction>(form, "Timeseries1")->trigger();
    program.clickVariable(ch4Emissions);
    program.search();
    StringGrid* grid = program.timeSeriesGrid();
    QVERIFY(grid != nullptr);

    const QList<QWidget*> visited = tabsFromSearch(form, grid);
    QCOMPARE(visited.last(), grid);
    QVERIFY(!visited.contains(static_cast<QWidget*>(Control<DataTree>(form, "dxDBTreeList1"))));

    // Back in normal mode the new, empty table is in reach too.
    Control<QAction>(form, "Normal1")->trigger();
    auto* frame = ShownResult(form.ResultView()).table();
    QVERIFY(frame != nullptr);
    QCOMPARE(tabsFromSearch(form, frame->dxDBGrid1->view()).last(), frame->dxDBGrid1->view());
    QVERIFY(dialogs_.boxes.isEmpty());
}

void ResultFocusTest::oneCycleBothWays_data() {
    QTest::addColumn<bool>("timeSeries");
    QTest::addColumn<bool>("chart");
    QTest::newRow("normal") << false << false;
    QTest::newRow("time series, unit box shown") << true << false;
    QTest::newRow("chart pane shown") << true << true;
}

void ResultFocusTest::oneCycleBothWays() {
    QFETCH(bool, timeSeries);
    QFETCH(bool, chart);
    ProgramWindow program(ReadFixtureSql(u"timeseries-window"_s));
    TForm1& form = program.window();
    if (timeSeries) {
        Choose(*Control<QComboBox>(form, "cbSubmYear"), u"2012"_s);
        Control<QAction>(form, "Timeseries1")->trigger();
    }
    if (chart)
        Control<QAction>(form, "Chart1")->trigger();
    const auto focusTarget = [](QWidget* widget) {
        while (widget->focusProxy() != nullptr)
            widget = widget->focusProxy();
        return widget;
    };
    QWidget* tree = focusTarget(Control<DataTree>(form, "dxDBTreeList1"));
    QWidget* result = focusTarget(form.ResultView());
    // The party and inventory-year lists are disabled in time-series mode, the unit box
    // hidden in normal mode, and the comparison's boxes hidden in normal mode ("Show"
    // disabled while there is no comparison), and "Hide parties without values" in normal
    // mode; the CO2-eq box is hidden for this variable.
    QList<QWidget*> expected{tree, Control<QLineEdit>(form, "edVariableFilter"),
                             Control<QCheckBox>(form, "chkAllVariables"),
                             Control<DataGrid>(form, "grVars")->view()};
    if (timeSeries)
        expected << Control<QComboBox>(form, "cbSubmYear") << Control<QComboBox>(form, "cbUnit")
                 << Control<QComboBox>(form, "cbCompareWith")
                 << Control<QCheckBox>(form, "chkHideEmptyParties");
    else
        expected << Control<QComboBox>(form, "cbParty") << Control<QComboBox>(form, "cbInvYear")
                 << Control<QComboBox>(form, "cbSubmYear");
    expected << Control<QPushButton>(form, "btSearch") << result;
    if (chart) // its buttons are disabled while the chart has no values
        expected << Control<QComboBox>(form, "cbChartShow");
    expected << tree;

    const auto walk = [&](Qt::Key key) {
        form.activateWindow();
        tree->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited{QApplication::focusWidget()};
        for (qsizetype press = 1; press < expected.size(); ++press) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << QApplication::focusWidget();
        }
        return visited;
    };
    QCOMPARE(walk(Qt::Key_Tab), expected);
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(walk(Qt::Key_Backtab), expected);
    QVERIFY(dialogs_.boxes.isEmpty());
}

QTEST_MAIN(ResultFocusTest)
#include "tst_resultfocus.moc"
