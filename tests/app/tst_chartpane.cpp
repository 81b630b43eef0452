// The chart pane over the main window's result views: the series of a searched grid,
// notation keys as gaps, the base-year point, following selection and a new search,
// the normal result table. Saving and copying the chart are the chart controller's
// (tst_featurecontrollers.cpp).
#include "ProgramWindow.h"

#include "RecordingDialogs.h"

#include "search/TfrDXGrid.h"

#include "chart/GridTrends.h"
#include "chart/TrendPane.h"

#include <QAction>
#include <QDockWidget>
#include <QItemSelectionModel>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 co2Emissions = 10;
constexpr qint64 ch4Emissions = 11;
constexpr int austriaRow = 3, bulgariaRow = 4, denmarkRow = 5;

// The points of a plotted line as "year:value" in year order, base point first.
QString pointsOf(const PlotLine& line) {
    QStringList points;
    if (line.basePoint)
        points << u"%1:%2"_s.arg(line.basePoint->at.x()).arg(line.basePoint->at.y());
    for (const QList<PlotPoint>& run : line.runs)
        for (const PlotPoint& point : run)
            points << u"%1:%2"_s.arg(point.at.x()).arg(point.at.y());
    return points.join(u' ');
}

// The numbers of a party row of the grid, read as the chart reads them.
QString gridPointsOf(StringGrid& grid, int row, bool withBaseYear) {
    QStringList points;
    if (withBaseYear)
        points << u"1988:%1"_s.arg(grid.cellText(1, row));
    for (int column = 2; column < grid.colCount(); ++column)
        if (const std::optional<double> value = grid.cellNumber(column, row))
            points << u"%1:%2"_s.arg(grid.cellText(column, 2)).arg(*value);
    return points.join(u' ');
}

} // namespace

class ChartPaneTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void seriesOfTheGrid();
    void followsSelectionAndNewSearch();
    void normalResultTable();

private:
    void searchTimeSeries(qint64 variable);
    TrendPane& pane() { return *program_->window().findChild<TrendPane*>(u"TrendPane"_s); }
    QDockWidget& dock() { return *program_->control<QDockWidget>("chartDock"); }

    RecordingDialogs dialogs_;
    std::unique_ptr<ScopedDialogs> installed_;
    std::unique_ptr<ProgramWindow> program_;
};

void ChartPaneTest::initTestCase() {
    QLocale::setDefault(QLocale::c());
}

void ChartPaneTest::init() {
    dialogs_ = {};
    installed_ = std::make_unique<ScopedDialogs>(dialogs_);
    try {
        program_ = std::make_unique<ProgramWindow>(readFixtureSql(u"chart"_s));
    } catch (const std::exception& error) {
        QFAIL(error.what());
    }
}

void ChartPaneTest::cleanup() {
    program_.reset();
    installed_.reset();
}

void ChartPaneTest::searchTimeSeries(qint64 variable) {
    if (program_->timeSeriesGrid() == nullptr)
        chooseSearchMode(program_->window(), SearchMode::TimeSeries);
    program_->clickVariable(variable);
    program_->search();
    QVERIFY(dialogs_.boxes.isEmpty());
}

void ChartPaneTest::seriesOfTheGrid() {
    searchTimeSeries(co2Emissions);
    QVERIFY(!dock().isVisible());
    program_->window().activateWindow();
    QTest::keyClick(&program_->window(), Qt::Key_F9);
    QVERIFY(dock().isVisible());
    QVERIFY(program_->control<QAction>("Chart1")->isChecked());

    StringGrid& grid = *program_->timeSeriesGrid();
    const TrendPlot plot = pane().plot();
    QCOMPARE(plot.title, u"CO2 emissions, submission 1995"_s);
    QCOMPARE(plot.axisTitle, u"kt"_s);
    QCOMPARE(plot.lines.size(), 3);
    // Each line holds the numbers of its grid row; the notation keys are gaps.
    QCOMPARE(pointsOf(plot.lines.at(0)), gridPointsOf(grid, austriaRow, false));
    QCOMPARE(pointsOf(plot.lines.at(0)), u"1990:10 1992:12"_s);
    QCOMPARE(plot.lines.at(0).runs.size(), 2);
    QCOMPARE(plot.lines.at(0).legend, u"Austria: IE 1991, NO 1993"_s);
    // Bulgaria's base year as its own point, labelled 1988.
    QCOMPARE(pointsOf(plot.lines.at(1)), gridPointsOf(grid, bulgariaRow, true));
    QCOMPARE(pointsOf(plot.lines.at(1)), u"1988:20 1990:10 1991:15"_s);
    QCOMPARE(plot.lines.at(1).baseLabel, u"1988"_s);
    QCOMPARE(pointsOf(plot.lines.at(2)), gridPointsOf(grid, denmarkRow, false));

    QTest::keyClick(&program_->window(), Qt::Key_F9);
    QVERIFY(!dock().isVisible());
}

void ChartPaneTest::followsSelectionAndNewSearch() {
    searchTimeSeries(co2Emissions);
    program_->control<QAction>("Chart1")->trigger();
    StringGrid& grid = *program_->timeSeriesGrid();
    grid.selectionModel()->select(grid.model()->index(denmarkRow, 3),
                                  QItemSelectionModel::ClearAndSelect);
    QCOMPARE(pane().plot().lines.size(), 1);
    QCOMPARE(pane().plot().lines.at(0).legend, u"Denmark"_s);

    // Indexed: Bulgaria's base year = 100.
    grid.selectionModel()->select(grid.model()->index(bulgariaRow, 2),
                                  QItemSelectionModel::ClearAndSelect);
    pane().setTrendShow(TrendShow::Indexed);
    QCOMPARE(pointsOf(pane().plot().lines.at(0)), u"1988:100 1990:50 1991:75"_s);
    pane().setTrendShow(TrendShow::Absolute);

    // A new search clears the selection: all parties again, with the new variable.
    searchTimeSeries(ch4Emissions);
    const TrendPlot plot = pane().plot();
    QCOMPARE(plot.title, u"CH4 emissions, submission 1995"_s);
    QCOMPARE(plot.lines.size(), 3);
    QCOMPARE(pointsOf(plot.lines.at(0)), u"1990:3"_s);
    QVERIFY(pointsOf(plot.lines.at(1)).isEmpty());
}

void ChartPaneTest::normalResultTable() {
    program_->clickVariable(co2Emissions);
    program_->search();
    program_->control<QAction>("Chart1")->trigger();
    const TrendPlot plot = pane().plot();
    QCOMPARE(plot.title, u"CO2 emissions, submission 1995"_s);
    QCOMPARE(plot.axisTitle, u"kt"_s);
    QCOMPARE(plot.lines.size(), 3);
    QCOMPARE(pointsOf(plot.lines.at(0)), u"1990:10 1992:12"_s);
    QCOMPARE(plot.lines.at(0).legend, u"Austria: IE 1991, NO 1993"_s);
    // In the table Bulgaria's base year is a row like any other.
    QCOMPARE(pointsOf(plot.lines.at(1)), u"1988:20 1990:10 1991:15"_s);

    // Rows selected: their values alone.
    QTreeView& table = *program_->control<TfrDXGrid>("frDXGrid")->dxDBGrid1->view();
    table.selectionModel()->select(
        QItemSelection(table.model()->index(4, 0), table.model()->index(7, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(pane().plot().lines.size(), 2);
    QCOMPARE(pointsOf(pane().plot().lines.at(0)), u"1988:20 1990:10 1991:15"_s);
    QCOMPARE(pointsOf(pane().plot().lines.at(1)), u"1990:4"_s);

    // Another variable's profile empties the table, and the chart with it.
    program_->clickVariable(ch4Emissions);
    QVERIFY(!pane().plot().hasValues());
}

QTEST_MAIN(ChartPaneTest)
#include "tst_chartpane.moc"
