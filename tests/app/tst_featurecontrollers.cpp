// The features' controllers on a window of their own, without the main window: a bare
// main window with the controls they add to, the search session they listen to, and a
// stand-in for what they ask of the window. The searches are run with the search
// functions the main window uses, on the chart fixture.
#include "DataModuleFixture.h"
#include "RecordingDialogs.h"
#include "WindowControls.h"

#include "app/ChartController.h"
#include "app/ComparisonController.h"
#include "app/ExportController.h"
#include "app/FeatureFrame.h"
#include "app/FeatureHost.h"
#include "app/LastSearch.h"
#include "app/RepeatSearchController.h"
#include "app/SearchSession.h"
#include "app/StatusLineController.h"
#include "chart/TrendImage.h"
#include "chart/TrendPane.h"
#include "core/Error.h"
#include "export/SavedSearchRun.h"
#include "export/SearchRunInputs.h"
#include "search/TfrDXGrid.h"
#include "timeseries/TfrTSGrid.h"
#include "timeseries/TimeSeriesGrid.h"
#include "timeseries/TimeSeriesLayout.h"
#include "timeseries/UnitConversionTable.h"
#include "widgets/DataGrid.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Variable ids of the chart fixture; searchTimeSeries() passes them on without a name.
constexpr qint64 co2Emissions = 10;
constexpr qint64 ch4Emissions = 11;

QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int item = 0; item < box.count(); ++item)
        items << box.itemText(item);
    return items;
}

// What the features ask of the window, recorded.
class StandInHost : public FeatureHost {
public:
    // Hands out whatever a test has put into current; no window state is gathered here.
    SavedSearch currentSearch() const override { return current; }
    // Calls read at once and records the search as JSON, so a test can compare the whole search as
    // one string with SavedSearchJson() of the one it expects.
    void runSavedSearch(const std::function<SavedSearch()>& read) override {
        calls << u"run "_s + QString::fromUtf8(SavedSearchJson(read()));
    }
    void searchLaidOutFor(const QString& submissionYear) override {
        calls << u"lay out for "_s + submissionYear;
    }
    void showVariable(qsizetype node, qint64 variableId) override {
        calls << u"show %1 %2"_s.arg(node).arg(variableId);
    }
    // The enum is recorded as its number, since arg() needs a printable value.
    void openDatabase(const QString& file, OpenedFrom from) override {
        calls << u"open %1 %2"_s.arg(file).arg(static_cast<int>(from));
    }
    // The focus order calls leave no entry in calls, so tests can compare that list exactly
    // without allowing for them.
    void addToFocusOrderBefore(QWidget*, const QList<QWidget*>&) override {}
    void addToFocusOrderAfter(QWidget*, const QList<QWidget*>&) override {}
    void addToFocusOrderAfterResult(QWidget*) override {}

    SavedSearch current;
    QStringList calls;
};

// A main window of the bare controls the features add to, and its session.
class ControllerWindow {
public:
    // Without data the session and the variable list get a null dataset. That is enough for tests
    // that report a search to the session themselves; searchTimeSeries() dereferences data_ and
    // needs a real one.
    explicit ControllerWindow(Tdm* data = nullptr)
        : data_(data), session(data != nullptr ? &data->qSearch : nullptr) {
        // The File menu is added first and already holds Exit, so a feature can place its entries
        // in relation to it. Tests find this menu as the first one of the menu bar.
        file_ = window.menuBar()->addMenu(u"&File"_s);
        exit_ = file_->addAction(u"E&xit"_s);
        tools_ = window.menuBar()->addMenu(u"&Tools"_s);
        auto* central = new QWidget(&window);
        auto* column = new QVBoxLayout(central);
        window.setCentralWidget(central);
        filterPanel_ = new QFrame(central);
        new QGridLayout(filterPanel_);
        submissionYears_ = new QComboBox(filterPanel_);
        searchButton_ = new QPushButton(filterPanel_);
        variablePanel_ = new QFrame(central);
        new QVBoxLayout(variablePanel_);
        variableList_ = new DataGrid(data != nullptr ? &data->dsVars : nullptr, variablePanel_);
        resultPanel_ = new QFrame(central);
        new QVBoxLayout(resultPanel_);
        column->addWidget(filterPanel_);
        column->addWidget(variablePanel_);
        column->addWidget(resultPanel_, 1);
    }

    // References to the parts of this window, so a controller made from them must not outlive it.
    // The list is matched by position: the two menus have the same type, as have the two panels,
    // and swapping either pair would still compile.
    FeatureFrame frame() {
        return {window,         host,
                session,        data_,
                *file_,         *exit_,
                *tools_,        *window.statusBar(),
                *filterPanel_,  *variablePanel_,
                *variableList_, *submissionYears_,
                *searchButton_};
    }
    // The tests mostly ignore the returned reference and reach a controller's widgets and actions
    // by object name through control().
    template <class Controller> Controller& add() { return *new Controller(frame()); }

    // A new view in the result area, as the main window puts it there.
    void showView(QFrame* view) {
        // The old view is deleted before the new one enters the layout, so the result panel holds
        // one view at a time. Deleting null does nothing, which covers the first call. The new
        // view then belongs to the result panel and the caller must not delete it.
        delete session.resultView();
        view->setParent(resultPanel_);
        resultPanel_->layout()->addWidget(view);
        session.setResultView(view);
        // Giving a widget a new parent hides it, so it has to be shown explicitly, even in a
        // window that is not on screen yet.
        view->show();
    }

    // A time-series search of the fixture's submission 1995 in kt, run as the main
    // window runs it, on a new grid.
    void searchTimeSeries(qint64 variable) {
        // Goes through the session's steps in order: layout, start, result, search shown. The
        // session's searchEnded signal comes when running is destroyed on return, so listeners to
        // it find a grid that is already filled.
        SavedSearch search;
        search.mode = SearchMode::TimeSeries;
        search.variable = {variable, QString()};
        search.submissionYear = u"1995"_s;
        search.unit = NamedId{0, u"kt"_s};
        // Checked before the search counts as running, so a search refused by an exception here
        // leaves the session and the present view untouched.
        const CheckedSearch checked = CheckSavedSearch(*data_, search);
        auto* frame = new TfrTSGrid;
        const SearchSession::Running running(session);
        showView(frame);
        const TimeSeriesLayout layout =
            LayoutTimeSeriesGrid(TimeSeriesPartyNames(*data_), search.submissionYear);
        ApplyTimeSeriesLayout(*frame->AdvStringGrid1, layout);
        // The session is told the year the columns were made for separately from the search's own
        // year, because the two can differ, as the status line's test shows.
        session.setGridLayout(search.submissionYear, layout.partyCount);
        const SearchRunInputs inputs = SearchRunInputsOf(checked.search, checked.profile);
        session.startSearch(checked.search, checked.profile, inputs);
        // The summary is put on the view before showSearch() tells the listeners, which may look
        // at the view for it. Tests that fake a result on a view keep the same order.
        frame->lastSearch =
            RunTimeSeriesSearch(*frame->AdvStringGrid1, data_->qSearch, inputs.timeSeries,
                                UnitConversionTable::fromRows(data_->qryghgunit.rows()));
        session.showSearch(checked.search);
    }

    QComboBox& submissionYears() { return *submissionYears_; }

    template <class Widget> Widget* control(const char* name) {
        return ::Control<Widget>(window, name);
    }

private:
    // Belongs to the caller's fixture, which has to live longer than this window; null for a
    // window without a database.
    Tdm* data_;
    // These widgets, menus and actions are owned by window through their Qt parents, so nothing
    // here deletes them.
    QMenu* file_ = nullptr;
    QAction* exit_ = nullptr;
    QMenu* tools_ = nullptr;
    QFrame* filterPanel_ = nullptr;
    QFrame* variablePanel_ = nullptr;
    DataGrid* variableList_ = nullptr;
    QComboBox* submissionYears_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QFrame* resultPanel_ = nullptr;

public:
    // Declared before the window too: members are destroyed in reverse order, so the host is still
    // there while the window goes.
    StandInHost host;
    SearchSession session; // before the window, whose controllers listen to it
    QMainWindow window;
};

} // namespace

class FeatureControllersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Sends the user's INI settings to a temporary folder, so a test run neither reads nor
        // changes those of the person running it.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userFolder_.path());
        QLocale::setDefault(QLocale::c());
    }
    void init() {
        // Clears the recorded boxes together with the file dialog answers prepared by the test
        // before.
        dialogs_ = {};
        installed_ = std::make_unique<ScopedDialogs>(dialogs_);
    }
    void cleanup() { installed_.reset(); }

    void theSessionTellsWhenTheViewsAreFilled() {
        SearchSession session(nullptr);
        QSignalSpy ended(&session, &SearchSession::searchEnded);
        {
            // Running scopes nest. Leaving the inner one keeps the session searching, with no
            // signal; leaving the outer one gives the single searchEnded counted below.
            const SearchSession::Running outer(session);
            {
                const SearchSession::Running inner(session);
                QVERIFY(session.searching());
            }
            QCOMPARE(ended.size(), 0); // the search goes on
        }
        QCOMPARE(ended.size(), 1);
        QVERIFY(!session.searching());

        // A search that fails is reported, not ended.
        try {
            // The exception destroys running while the stack unwinds. The session stops searching,
            // yet the count stays at the 1 left by the nested scopes above.
            const SearchSession::Running running(session);
            throw Error(u"no such table"_s);
        } catch (const Error&) {
        }
        QCOMPARE(ended.size(), 1);
        QVERIFY(!session.searching());
    }

    void aReusedDatasetEmptiesATableOutsideASearch() {
        DataModuleFixture fixture(u"chart"_s);
        // The same dataset the window's session is built on, so closing it here is what the
        // session notices.
        Dataset& rows = fixture.dm().qSearch;
        ControllerWindow window(&fixture.dm());
        QSignalSpy emptied(&window.session, &SearchSession::resultEmptied);
        window.showView(new TfrDXGrid);
        // The query's content is irrelevant; it is opened before each close() so that there is an
        // open dataset to close.
        OpenComposedQuery(rows, {{u"SELECT 1 AS one"_s}, {}});
        {
            const SearchSession::Running running(window.session);
            rows.close();
        }
        QCOMPARE(emptied.size(), 0); // a search closes it on its way
        OpenComposedQuery(rows, {{u"SELECT 1 AS one"_s}, {}});
        // Read after reopening, so the increase checked below can come only from close().
        const quint64 before = window.session.resultGeneration();
        rows.close();
        QCOMPARE(emptied.size(), 1);
        QVERIFY(window.session.resultGeneration() > before);
        // The time-series grid keeps its cells whatever the dataset does.
        window.showView(new TfrTSGrid);
        OpenComposedQuery(rows, {{u"SELECT 1 AS one"_s}, {}});
        rows.close();
        // Still 1, the count from the table view: closing the dataset under a time-series grid
        // adds no signal.
        QCOMPARE(emptied.size(), 1);
    }

    void theChartPaneFollowsTheSearchOnceItEnds() {
        DataModuleFixture fixture(u"chart"_s);
        ControllerWindow window(&fixture.dm());
        window.add<ChartController>();
        // The dock can report isVisible() only if the window around it is shown as well.
        window.window.show();
        window.control<QAction>("Chart1")->trigger();
        QVERIFY(window.control<QDockWidget>("chartDock")->isVisible());
        TrendPane& pane = *window.window.findChild<TrendPane*>(u"TrendPane"_s);
        // The pane is already open, so it has to take up the search without a further action from
        // the user.
        window.searchTimeSeries(co2Emissions);
        // The search was given the variable's id with an empty name, so the title also shows that
        // the name was looked up.
        QCOMPARE(pane.plot().title, u"CO2 emissions, submission 1995"_s);
        QCOMPARE(pane.plot().lines.size(), 3);
        // A new view without a search yet: nothing to draw.
        window.showView(new TfrDXGrid);
        QVERIFY(!pane.plot().hasValues());
    }

    void savedAsTheFilterSays() {
        DataModuleFixture fixture(u"chart"_s);
        ControllerWindow window(&fixture.dm());
        window.add<ChartController>();
        window.searchTimeSeries(co2Emissions);
        window.control<QAction>("Chart1")->trigger();
        QTemporaryDir dir;
        // The answers are used in order, one per dialog. The first name has no extension, and the
        // file is expected as trend.svg, so the extension has to follow from the chosen filter;
        // the second name already carries its own.
        dialogs_.filterAnswers = {{dir.filePath(u"trend"_s), u"SVG drawing (*.svg)"_s},
                                  {dir.filePath(u"trend.png"_s), u"PNG image (*.png)"_s}};
        window.control<QAction>("SaveChart1")->trigger();
        window.control<QAction>("SaveChart1")->trigger();
        // Two file dialogs and nothing else: no error.
        QCOMPARE(dialogs_.boxes.size(), 2);
        for (const RecordingDialogs::Box& box : dialogs_.boxes) {
            QCOMPARE(box.kind, RecordingDialogs::Kind::SaveFile);
            QCOMPARE(box.text, u"CO2 emissions 1995.png"_s); // proposed from the search
        }
        QFile svg(dir.filePath(u"trend.svg"_s));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        QXmlStreamReader xml(text);
        // Reads the drawing to its end to show that it is well-formed XML. atEnd() is also true
        // after an error, so a broken file ends the loop and is caught by hasError().
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(text.contains("CO2 emissions, submission 1995"));
        // The format is named, so a file with other content under the .png name would give a null
        // image.
        QVERIFY(!QImage(dir.filePath(u"trend.png"_s), "png").isNull());
    }

    void copiedAsImage() {
        DataModuleFixture fixture(u"chart"_s);
        ControllerWindow window(&fixture.dm());
        window.add<ChartController>();
        window.searchTimeSeries(co2Emissions);
        window.control<QAction>("Chart1")->trigger();
        // The clipboard is shared beyond this test; emptied first, it cannot pass the check with
        // an image left from before.
        QGuiApplication::clipboard()->clear();
        auto* copy = window.control<QAction>("CopyChart1");
        QCOMPARE(copy->shortcut(), QKeySequence(u"Ctrl+Shift+I"_s));
        copy->trigger();
        // The image has the fixed size of the trend image, independent of how large the pane is.
        QCOMPARE(QGuiApplication::clipboard()->image().size(), trendImageSize);
    }

    void savedWhileHidden() {
        // A hidden pane draws nothing while searches run, yet saves the last one's chart.
        DataModuleFixture fixture(u"chart"_s);
        ControllerWindow window(&fixture.dm());
        window.add<ChartController>();
        window.searchTimeSeries(co2Emissions);
        // The second search replaces the first, so the saved drawing must carry the CH4 title and
        // not that of CO2.
        window.searchTimeSeries(ch4Emissions);
        QVERIFY(!window.control<QDockWidget>("chartDock")->isVisible());
        QTemporaryDir dir;
        dialogs_.filterAnswers = {{dir.filePath(u"trend.svg"_s), u"SVG drawing (*.svg)"_s}};
        window.control<QAction>("SaveChart1")->trigger();
        QCOMPARE(dialogs_.boxes.size(), 1);
        QFile svg(dir.filePath(u"trend.svg"_s));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("CH4 emissions, submission 1995"));
        // Saving must not open the pane as a side effect.
        QVERIFY(!window.control<QDockWidget>("chartDock")->isVisible());
    }

    void theComparisonAddsItsChoicesToTheSearch() {
        DataModuleFixture fixture(u"timeseries-compare"_s);
        ControllerWindow window(&fixture.dm());
        window.add<ComparisonController>();
        auto* compareWith = window.control<QComboBox>("cbCompareWith");
        auto* show = window.control<QComboBox>("cbShow");
        // The years are filled in after the controller was added, so its choices have to follow
        // the box's later content rather than what it held at the start.
        window.submissionYears().addItems({u"2012"_s, u"2013"_s});
        window.submissionYears().setCurrentText(u"2013"_s);
        window.showView(new TfrDXGrid); // the boxes are the time-series grid's
        QVERIFY(compareWith->isHidden());

        window.showView(new TfrTSGrid);
        QVERIFY(!compareWith->isHidden());
        QCOMPARE(itemsOf(*compareWith),
                 (QStringList{u"(none)"_s, u"2012"_s, u"Previous submission value"_s}));
        QVERIFY(!show->isEnabled()); // nothing to show without a comparison
        SavedSearch search;
        search.mode = SearchMode::TimeSeries;
        // The session passes the search to its listeners to fill in. "(none)" comes out as an
        // empty compareWith, while the other choices below are kept by their text.
        window.session.readChoices(search);
        QCOMPARE(search.compareWith, QString());

        compareWith->setCurrentText(u"2012"_s);
        // The view's enum value doubles as the index in the box, so the entries of cbShow must
        // stay in the order of ComparisonView.
        show->setCurrentIndex(static_cast<int>(ComparisonView::Percent));
        window.session.readChoices(search);
        QCOMPARE(search.compareWith, u"2012"_s);
        QCOMPARE(search.show, ComparisonView::Percent);

        // A saved search puts its choices back.
        search.compareWith = u"Previous submission value"_s;
        search.show = ComparisonView::Compared;
        // The way back from readChoices(): values in the search are put into the boxes.
        window.session.noteSearchRestored(search);
        QCOMPARE(compareWith->currentText(), u"Previous submission value"_s);
        QCOMPARE(show->currentIndex(), static_cast<int>(ComparisonView::Compared));
    }

    void theStatusLineOffersTheLaterLayout() {
        ControllerWindow window;
        window.add<StatusLineController>();
        auto* status = window.control<QLabel>("searchStatus");
        auto* offer = window.control<QPushButton>("relayoutButton");
        auto* frame = new TfrTSGrid;
        window.showView(frame);
        // The columns are laid out for 2012 while the search below is for 2013. That difference,
        // with a record lacking a year column, is what makes the offer appear.
        window.session.setGridLayout(u"2012"_s, 0);
        SavedSearch search;
        search.mode = SearchMode::TimeSeries;
        search.submissionYear = u"2013"_s;
        search.unit = NamedId{1, u"kt"_s};
        window.session.startSearch(search, {}, SearchRunInputsOf(search, {}));
        // A made-up result in place of a real search: placed = 1 gives "1 record placed", and
        // withoutYearColumn = 1 gives the part after "Not shown". Counts not named here keep their
        // defaults.
        frame->lastSearch = TimeSeriesSummary{.placed = 1, .withoutYearColumn = 1};
        window.session.showSearch(search);
        QCOMPARE(status->text(),
                 u"1 record placed. Not shown: 1 of inventory years without a column."_s);
        QVERIFY(!offer->isHidden());
        QCOMPARE(offer->text(), u"Lay out for 2013"_s);
        offer->click();
        // The button names the searched year, 2013, and passes that year to the host, not the 2012
        // of the present layout.
        QCOMPARE(window.host.calls, QStringList{u"lay out for 2013"_s});

        // A search under way, and a new view, tell nothing yet.
        window.session.startSearch(search, {}, SearchRunInputsOf(search, {}));
        QCOMPARE(status->text(), QString());
        QVERIFY(offer->isHidden());
    }

    void repeatRunsTheSearchLastShown() {
        // Stored choices are cleared before the controller is made, so that no search remembered
        // from earlier can be repeated and the message below is the expected answer.
        UserChoices()->clear();
        ControllerWindow window;
        window.add<RepeatSearchController>();
        auto* repeat = window.control<QAction>("RepeatLastSearch1");
        // The action must come first in the File menu, ahead of the Exit entry that was there
        // before the controller.
        QCOMPARE(window.window.menuBar()->actions().first()->menu()->actions().first(), repeat);
        repeat->trigger();
        QCOMPARE(dialogs_.boxes.size(), 1);
        QCOMPARE(dialogs_.boxes[0].text, u"No search has been run yet."_s);

        SavedSearch search;
        search.variable = {co2Emissions, u"CO2 emissions"_s};
        search.party = u"Austria"_s;
        // Telling the session that a search is shown is enough for it to be repeated; no view or
        // database is involved.
        window.session.showSearch(search);
        repeat->trigger();
        // Exactly one call is expected, which also shows that the trigger before any search did
        // not reach the host.
        QCOMPARE(window.host.calls,
                 QStringList{u"run "_s + QString::fromUtf8(SavedSearchJson(search))});
    }

    void exportIsOfferedWhileTheViewHoldsASearch() {
        ControllerWindow window;
        ExportController& exports = window.add<ExportController>();
        auto* exportAction = window.control<QAction>("Export1");
        QVERIFY(!exportAction->isEnabled());
        // Called directly because triggering a disabled action does nothing, and the message for
        // an empty view would not be reached.
        exports.Export1Click(); // as Ctrl+E would, before the menu was opened
        QCOMPARE(dialogs_.boxes.size(), 1);
        QCOMPARE(dialogs_.boxes[0].text, u"There is nothing to export: run a search first."_s);

        auto* frame = new TfrTSGrid;
        window.showView(frame);
        // An empty summary already counts as a search held by the view: what matters is that
        // lastSearch is set, not how many records were placed.
        frame->lastSearch = TimeSeriesSummary{};
        window.session.showSearch(SavedSearch{});
        QVERIFY(exportAction->isEnabled());
        // A new, empty view holds nothing to export; the menu asks again when it opens.
        window.showView(new TfrTSGrid);
        // Emitted by hand in place of opening the menu. The action's state is checked after it
        // because this is the moment when it is brought up to date.
        emit window.window.menuBar()->actions().first()->menu()->aboutToShow();
        QVERIFY(!exportAction->isEnabled());
    }

private:
    // Declared before installed_, which refers to it, and so destroyed after it.
    RecordingDialogs dialogs_;
    std::unique_ptr<ScopedDialogs> installed_;
    // Lasts for the whole test run, not for one test, and removes its folder when destroyed.
    QTemporaryDir userFolder_;
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FeatureControllersTest)
#include "tst_featurecontrollers.moc"
