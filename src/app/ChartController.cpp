#include "app/ChartController.h"

#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/FeatureFrame.h"
#include "app/FeatureHost.h"
#include "app/SearchSession.h"
#include "chart/TrendImage.h"
#include "chart/TrendPane.h"
#include "database/Tdm.h"
#include "export/ChartFile.h"
#include "export/SearchTrends.h"
#include "timeseries/PartyChoice.h"
#include "timeseries/TfrTSGrid.h"
#include "timeseries/TimeSeriesTable.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QClipboard>
#include <QDockWidget>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString pngFilter = u"PNG image (*.png)"_s;
const QString svgFilter = u"SVG drawing (*.svg)"_s;
const QString imageFilters = pngFilter + u";;"_s + svgFilter;

} // namespace

ChartController::ChartController(const FeatureFrame& frame)
    : QObject(&frame.window), window_(frame.window), session_(frame.session), data_(frame.data) {
    QMainWindow& window = frame.window;
    chartPane = new TrendPane;
    chartDock = new QDockWidget(u"Chart"_s, &window);
    chartDock->setObjectName(u"chartDock"_s);
    chartDock->setWidget(chartPane);
    chartDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                           QDockWidget::DockWidgetFloatable);
    window.addDockWidget(Qt::BottomDockWidgetArea, chartDock);
    chartDock->hide();
    frame.host.addToFocusOrderAfterResult(chartPane);

    // Before the Tools menu, where views usually sit.
    View1 = new QMenu(u"&View"_s, &window);
    View1->setObjectName(u"View1"_s);
    window.menuBar()->insertMenu(frame.toolsMenu.menuAction(), View1);
    Chart1 = View1->addAction(u"&Chart"_s);
    Chart1->setObjectName(u"Chart1"_s);
    Chart1->setCheckable(true);
    Chart1->setShortcut(QKeySequence(Qt::Key_F9));
    SaveChart1 = View1->addAction(u"&Save chart as..."_s);
    SaveChart1->setObjectName(u"SaveChart1"_s);
    CopyChart1 = View1->addAction(u"C&opy chart as image"_s);
    CopyChart1->setObjectName(u"CopyChart1"_s);
    CopyChart1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));

    connect(Chart1, &QAction::triggered, this, Guarded([this] { Chart1Click(); }));
    connect(SaveChart1, &QAction::triggered, this, Guarded([this] { SaveChart1Click(); }));
    connect(CopyChart1, &QAction::triggered, this, Guarded([this] { CopyChart1Click(); }));
    connect(chartPane, &TrendPane::saveRequested, this, Guarded([this] { SaveChart1Click(); }));
    connect(chartPane, &TrendPane::copyRequested, this, Guarded([this] { CopyChart1Click(); }));
    // Closing the dock by its own button unchecks the menu item.
    connect(chartDock, &QDockWidget::visibilityChanged, Chart1, &QAction::setChecked);
    connect(chartDock, &QDockWidget::visibilityChanged, this, Guarded([this] {
                if (stale_ && !chartDock->isHidden())
                    drawChart();
            }));

    // A saved search keeps the chart the pane shows: its view, and the party rows chosen.
    session_.addChoices([this](SavedSearch& search) {
        if (chartDock->isHidden())
            return;
        SavedChart chart{chartPane->trendShow(), chosenParties()};
        search.chart = chart;
    });
    connect(&session_, &SearchSession::searchRestored, this, [this](const SavedSearch& search) {
        if (!search.chart)
            return;
        chartPane->setTrendShow(search.chart->show);
        if (chartDock->isHidden())
            Chart1Click();
    });
    connect(&session_, &SearchSession::resultViewChanged, this,
            [this](QFrame* view) { RunGuarded([this, view] { followResultView(view); }); });
    connect(&session_, &SearchSession::searchEnded, this, Guarded([this] { followResult(); }));
    connect(&session_, &SearchSession::resultEmptied, this, Guarded([this] { followResult(); }));
    // The same rows of the same result, but other parties shown: drawn anew.
    connect(&session_, &SearchSession::partyChoiceChanged, this, Guarded([this] {
        source_.reset();
        followResult();
    }));
}

void ChartController::Chart1Click() {
    // Showing the pane draws the result as it stands now.
    const bool show = !chartDock->isVisible();
    // At a third of the window's height at least, so that a chart's labels have room.
    // Given that room before it shows, the window is laid out and painted once, with
    // the pane at its height; a dock without a height of its own yet gets it after.
    const int third = window_.height() / 3;
    auto makeRoom = [&] {
        if (show && !chartDock->isFloating() && chartDock->height() < third)
            window_.resizeDocks({chartDock}, {third}, Qt::Vertical);
    };
    makeRoom();
    chartDock->setVisible(show);
    Chart1->setChecked(show);
    makeRoom();
}

void ChartController::SaveChart1Click() {
    if (stale_)
        drawChart();
    if (!chartPane->hasValues()) {
        Dialogs::current().information(u"The chart has no values to save."_s);
        return;
    }
    QString filter = pngFilter;
    const SavedSearch& searched = session_.searched();
    const QString chosen = Dialogs::current().saveFileNameAndFilter(
        u"Save chart as"_s,
        ProposedChartName(searched.variable.name, searched.submissionYear, TrendImageFormat::Png),
        imageFilters, &filter);
    if (chosen.isEmpty())
        return;
    // In the format of the ending typed, else of the filter entry chosen, as every file
    // dialog of the program takes it.
    const QString path = PathWithFilterEnding(chosen, filter, imageFilters);
    const TrendImageFormat format = TrendImageFormatOf(path).value_or(TrendImageFormat::Png);
    if (const std::optional<QString> error =
            SaveTrendImage(chartPane->plot(), path, format, trendImageSize,
                           data_ ? QStringList{data_->databaseFile()} : QStringList{}))
        Dialogs::current().error(*error);
}

void ChartController::CopyChart1Click() {
    if (stale_)
        drawChart();
    if (!chartPane->hasValues())
        return;
    QGuiApplication::clipboard()->setImage(TrendImage(chartPane->plot()));
}

void ChartController::followResultView(QFrame* view) {
    if (QItemSelectionModel* selection = ShownResult(view).selection())
        connect(selection, &QItemSelectionModel::selectionChanged, this,
                Guarded([this] { followResult(); }));
    followResult();
}

void ChartController::followResult() {
    // A search draws the chart once, when its views are filled, not at each step.
    if (session_.searching())
        return;
    // The trends of a whole result cost a search as much as its query: a hidden pane
    // waits until it is shown.
    if (chartDock->isHidden()) {
        stale_ = true;
        return;
    }
    drawChart();
}

void ChartController::drawChart() {
    stale_ = false;
    const ShownResult shown = session_.shown();
    const SavedSearch& searched = session_.searched();
    TfrTSGrid* frame = shown.timeSeries();
    // A grid laid out but not searched yet has nothing to chart.
    if (frame != nullptr && !frame->lastSearch && !frame->comparison) {
        source_ = {};
        chartPane->setTrends({});
    } else if (frame != nullptr) {
        const std::vector<qsizetype> selected = shown.selectedRows();
        QList<int> rows(selected.begin(), selected.end());
        if (!sourceChanged(selected))
            return;
        const TimeSeriesTable laidOut =
            TimeSeriesTableOf(*frame->AdvStringGrid1, session_.gridPartyCount());
        // No rows chosen: those the grid shows.
        if (rows.isEmpty())
            rows = ShownPartyRows(laidOut, session_.shownPartyChoice()).value_or(QList<int>{});
        if (const std::optional<ShownComparison>& comparison = frame->comparison)
            chartPane->setTrends(
                ComparisonTrends(laidOut, comparison->comparison, comparison->inputs, rows));
        else
            chartPane->setTrends(TimeSeriesTableTrends(laidOut, rows, searched.submissionYear));
    } else if (shown.chartable() && data_ != nullptr) {
        // The table always selects its focused row: one selected row is no choice yet.
        std::vector<qsizetype> rows = shown.selectedRows();
        if (rows.size() < 2)
            rows.clear();
        if (!sourceChanged(rows))
            return;
        chartPane->setTrends(ResultTableTrends(data_->qSearch, rows, searched.variable.name,
                                               searched.submissionYear));
    } else {
        source_ = {};
        chartPane->setTrends({});
    }
}

QStringList ChartController::chosenParties() const {
    const ShownResult shown = session_.shown();
    QStringList parties;
    TfrTSGrid* frame = shown.timeSeries();
    if (frame == nullptr)
        return parties;
    const StringGrid& grid = *frame->AdvStringGrid1;
    const int first = TimeSeriesTable::firstPartyRow;
    std::vector<qsizetype> rows = shown.selectedRows();
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (qsizetype row : rows)
        if (row >= first && row < first + session_.gridPartyCount())
            parties << grid.cellText(0, static_cast<int>(row));
    return parties;
}

bool ChartController::sourceChanged(std::vector<qsizetype> rows) {
    // A click on another cell of the same rows, or on one row of the table (no choice),
    // draws what the pane shows already; the trends of a large result are not made again.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    Source source{session_.resultGeneration(), std::move(rows)};
    if (source_ && *source_ == source)
        return false;
    source_ = std::move(source);
    return true;
}
