// The chart pane over the main window's result views: the series of a searched grid,
// notation keys as gaps, the base-year point, following selection and a new search,
// the normal result table. Saving and copying the chart are the chart controller's
// (tst_featurecontrollers.cpp).
#include "ProgramWindow.h"

#include "RecordingDialogs.h"

#include "app/TForm1.h"
#include "search/TfrDXGrid.h"

#include "chart/GridTrends.h"
#include "chart/TrendPane.h"
#include "chart/TrendView.h"
#include "export/SavedSearch.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>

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

// Counts the paint events of a widget and of everything inside it.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& watched) : watched_(watched) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(object);
            if (widget == &watched_ || watched_.isAncestorOf(widget))
                ++count;
        }
        return false;
    }

private:
    QWidget& watched_;
};

// The window system answers a window's showing in its own time: waits until the window
// keeps one size.
void waitUntilOneSize(QWidget& window) {
    QSize last;
    do {
        last = window.size();
        QTest::qWait(30);
    } while (window.size() != last);
}

// What the window shows now: its backing store, as the screen has it.
QImage shownImage(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage();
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
    void aNewGridHasNothingToChart();
    void ctrlClickInThePartyColumnChoosesParties();
    void aNewSearchLeavesNoPartyChosen();
    void hidingPartiesWithoutValuesRedrawsTheOpenChart();
    void openingThePanePaintsOnlyWhatChanged();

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
        program_ = std::make_unique<ProgramWindow>(ReadFixtureSql(u"chart"_s));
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
        ChooseSearchMode(program_->window(), SearchMode::TimeSeries);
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
    // At a third of the window's height at least, from the moment it shows: the window
    // is not laid out a second time for it.
    const int shownHeight = dock().height();
    QVERIFY2(shownHeight >= program_->window().height() / 3 - 8,
             qPrintable(u"%1 of %2"_s.arg(shownHeight).arg(program_->window().height())));
    QCoreApplication::processEvents();
    QCOMPARE(dock().height(), shownHeight);
    QVERIFY2(dock().height() >= program_->window().height() / 3 - 8,
             qPrintable(u"%1 of %2"_s.arg(dock().height()).arg(program_->window().height())));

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

void ChartPaneTest::aNewGridHasNothingToChart() {
    searchTimeSeries(co2Emissions);
    program_->control<QAction>("Chart1")->trigger();
    auto* empty = pane().findChild<QLabel*>(u"lblChartEmpty"_s);
    QVERIFY(!empty->isVisible());
    // To the normal mode and back: the new grid is laid out, not searched.
    ChooseSearchMode(program_->window(), SearchMode::Normal);
    ChooseSearchMode(program_->window(), SearchMode::TimeSeries);
    QVERIFY(empty->isVisible());
    QCOMPARE(empty->text(), u"Run a search to chart it"_s);
    QVERIFY(!pane().chartView()->isVisible());
    program_->search();
    QVERIFY(!empty->isVisible());
    QCOMPARE(pane().plot().lines.size(), 3);
}

void ChartPaneTest::ctrlClickInThePartyColumnChoosesParties() {
    searchTimeSeries(co2Emissions);
    program_->control<QAction>("Chart1")->trigger();
    StringGrid& grid = *program_->timeSeriesGrid();
    QTableView& parties = *grid.findChildren<QTableView*>(Qt::FindDirectChildrenOnly).first();
    const auto partyAt = [&](int row) {
        return parties.visualRect(grid.model()->index(row, 0)).center();
    };
    QTest::mouseClick(parties.viewport(), Qt::LeftButton, {}, partyAt(austriaRow));
    QTest::mouseClick(parties.viewport(), Qt::LeftButton, Qt::ControlModifier, partyAt(denmarkRow));
    QStringList drawn;
    for (const PlotLine& line : pane().plot().lines)
        drawn << line.legend.section(u':', 0, 0);
    QCOMPARE(drawn, (QStringList{u"Austria"_s, u"Denmark"_s}));
    // A saved search keeps the chart's view and its parties.
    const SavedSearch saved = program_->window().currentSearch();
    QVERIFY(saved.chart.has_value());
    QCOMPARE(saved.chart->show, TrendShow::Absolute);
    QCOMPARE(saved.chart->parties, (QStringList{u"Austria"_s, u"Denmark"_s}));
    QCOMPARE(saved.partyChoice.parties, (QStringList{u"Austria"_s, u"Denmark"_s}));
    // File > Export writes the parties chosen.
    QTemporaryDir exports;
    const QString exported = exports.filePath(u"chosen.csv"_s);
    dialogs_.fileAnswers = {exported};
    program_->control<QAction>("Export1")->trigger();
    QFile written(exported);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QStringList exportedParties;
    for (const QByteArray& line : written.readAll().split('\n').mid(1))
        if (!line.trimmed().isEmpty())
            exportedParties << QString::fromUtf8(line.split(',').first());
    QCOMPARE(exportedParties, (QStringList{u"Austria"_s, u"Denmark"_s}));
    dialogs_.boxes.clear();
    // Ctrl+click again takes a party out.
    QTest::mouseClick(parties.viewport(), Qt::LeftButton, Qt::ControlModifier, partyAt(denmarkRow));
    QCOMPARE(program_->window().currentSearch().chart->parties, QStringList{u"Austria"_s});

    // Opened again, the search shows its chart with the parties it keeps.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"chosen.talvenor-search"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    SavedSearch indexed = program_->window().currentSearch();
    indexed.chart = SavedChart{TrendShow::Indexed, {u"Bulgaria"_s, u"Denmark"_s}};
    file.write(SavedSearchJson(indexed));
    file.close();
    program_->control<QAction>("Chart1")->trigger(); // hidden
    ChooseSearchMode(program_->window(), SearchMode::Normal);
    dialogs_.fileAnswers = {path};
    program_->control<QAction>("OpenSearch1")->trigger();
    QVERIFY2(dialogs_.boxes.size() == 1, qPrintable(dialogs_.boxes.last().text));
    QVERIFY(dock().isVisible());
    QCOMPARE(pane().trendShow(), TrendShow::Indexed);
    drawn.clear();
    for (const PlotLine& line : pane().plot().lines)
        drawn << line.legend.section(u':', 0, 0).section(u" ("_s, 0, 0);
    QCOMPARE(drawn, (QStringList{u"Bulgaria"_s, u"Denmark"_s}));
}

void ChartPaneTest::aNewSearchLeavesNoPartyChosen() {
    searchTimeSeries(co2Emissions);
    program_->control<QAction>("Chart1")->trigger();
    StringGrid& grid = *program_->timeSeriesGrid();
    QTableView& parties = *grid.findChildren<QTableView*>(Qt::FindDirectChildrenOnly).first();
    QTest::mouseClick(parties.viewport(), Qt::LeftButton, {},
                      parties.visualRect(grid.model()->index(austriaRow, 0)).center());
    QCOMPARE(pane().plot().lines.size(), 1);
    // The search run again clears the grid's selection: every party is drawn and written.
    program_->search();
    QVERIFY(grid.selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(pane().plot().lines.size(), 3);
    QTemporaryDir exports;
    const QString exported = exports.filePath(u"records.csv"_s);
    dialogs_.filterAnswers = {{exported, u"CSV file, a line per record (*.csv)"_s}};
    program_->control<QAction>("Export1")->trigger();
    QFile written(exported);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QSet<QString> exportedParties;
    for (const QByteArray& line : written.readAll().split('\n').mid(1))
        if (!line.trimmed().isEmpty())
            exportedParties << QString::fromUtf8(line.split(',').first());
    QCOMPARE(exportedParties.size(), 3);
}

void ChartPaneTest::hidingPartiesWithoutValuesRedrawsTheOpenChart() {
    searchTimeSeries(ch4Emissions);
    program_->control<QAction>("Chart1")->trigger();
    const auto drawnParties = [&] {
        QStringList drawn;
        for (const PlotLine& line : pane().plot().lines)
            drawn << line.legend.section(u':', 0, 0);
        return drawn;
    };
    const QStringList all = drawnParties();
    QCOMPARE(all.size(), 3);
    auto* hide = program_->control<QCheckBox>("chkHideEmptyParties");
    QVERIFY(!hide->isChecked());
    hide->click();
    QCOMPARE(drawnParties(), QStringList{all.at(0)});
    hide->click();
    QCOMPARE(drawnParties(), all);

    // Toggled while the pane is hidden, the chart is drawn anew when shown.
    program_->control<QAction>("Chart1")->trigger();
    hide->click();
    program_->control<QAction>("Chart1")->trigger();
    QCOMPARE(drawnParties(), QStringList{all.at(0)});
    hide->click();
}

void ChartPaneTest::openingThePanePaintsOnlyWhatChanged() {
    TForm1& form = program_->window();
    searchTimeSeries(co2Emissions);
    waitUntilOneSize(form);
    QWidget& upperPart = *form.findChild<QWidget*>(u"treeSplitter"_s);
    const QRect upperBefore = upperPart.geometry();
    {
        // The dock takes its room from the result area: the tree, the variable list and
        // the filter panel above it stay where they are and are not painted again.
        PaintCount upperPaints(upperPart);
        program_->control<QAction>("Chart1")->trigger();
        QCoreApplication::processEvents();
        QVERIFY(dock().isVisible());
        QCOMPARE(upperPart.geometry(), upperBefore);
        QCOMPARE(upperPaints.count, 0);
    }
    // What the window shows is what painting all of it again gives, with the pane open
    // and closed again, and so with the grid scrolled to its far corner.
    StringGrid& grid = *program_->timeSeriesGrid();
    for (const bool scrolled : {false, true}) {
        if (scrolled) {
            grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
            grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
            QCoreApplication::processEvents();
        }
        for (const bool open : {!dock().isVisible(), dock().isVisible()}) {
            if (dock().isVisible() != open)
                program_->control<QAction>("Chart1")->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(dock().isVisible(), open);
            const QImage shown = shownImage(form);
            QVERIFY(!shown.isNull());
            form.repaint();
            QVERIFY2(shownImage(form) == shown,
                     qPrintable(u"scrolled %1, pane open %2"_s.arg(scrolled).arg(open)));
        }
    }
}

QTEST_MAIN(ChartPaneTest)
#include "tst_chartpane.moc"
