// The chart pane: a dock beside the result area that draws the trends of what the result
// view shows, and the commands that show, save and copy it.
#include "app/TForm1.h"

#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "chart/TrendImage.h"
#include "chart/TrendPane.h"
#include "database/DatabaseFile.h"
#include "database/Tdm.h"
#include "export/SearchTrends.h"
#include "search/TfrDXGrid.h"
#include "timeseries/TfrTSGrid.h"
#include "timeseries/TimeSeriesGrid.h"
#include "timeseries/TimeSeriesTable.h"
#include "widgets/DataGrid.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QClipboard>
#include <QDockWidget>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString pngFilter = u"PNG image (*.png)"_s;
const QString svgFilter = u"SVG drawing (*.svg)"_s;

// The file the user chose, in the format of the filter entry chosen: its ending is
// added when the name lacks it.
std::pair<QString, TrendImageFormat> imageFileOf(QString path, const QString& filter) {
    const TrendImageFormat format = filter == svgFilter
                                        ? TrendImageFormat::Svg
                                        : TrendImageFormatOf(path).value_or(TrendImageFormat::Png);
    const QString ending = format == TrendImageFormat::Svg ? u".svg"_s : u".png"_s;
    if (!path.endsWith(ending, Qt::CaseInsensitive))
        path += ending;
    return {path, format};
}

} // namespace

void TForm1::buildChart() {
    chartPane = new TrendPane;
    chartDock = new QDockWidget(u"Chart"_s, this);
    chartDock->setObjectName(u"chartDock"_s);
    chartDock->setWidget(chartPane);
    chartDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                           QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::BottomDockWidgetArea, chartDock);
    chartDock->hide();

    // Before the Tools menu, where views usually sit.
    View1 = new QMenu(u"&View"_s, this);
    View1->setObjectName(u"View1"_s);
    menuBar()->insertMenu(toolsMenu->menuAction(), View1);
    Chart1 = View1->addAction(u"&Chart"_s);
    Chart1->setObjectName(u"Chart1"_s);
    Chart1->setCheckable(true);
    Chart1->setShortcut(QKeySequence(Qt::Key_F9));
    SaveChart1 = View1->addAction(u"&Save chart as..."_s);
    SaveChart1->setObjectName(u"SaveChart1"_s);
    CopyChart1 = View1->addAction(u"C&opy chart as image"_s);
    CopyChart1->setObjectName(u"CopyChart1"_s);
    CopyChart1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));

    connect(Chart1, &QAction::triggered, this, guarded([this] { Chart1Click(); }));
    connect(SaveChart1, &QAction::triggered, this, guarded([this] { SaveChart1Click(); }));
    connect(CopyChart1, &QAction::triggered, this, guarded([this] { CopyChart1Click(); }));
    connect(chartPane, &TrendPane::saveRequested, this, guarded([this] { SaveChart1Click(); }));
    connect(chartPane, &TrendPane::copyRequested, this, guarded([this] { CopyChart1Click(); }));
    // Closing the dock by its own button unchecks the menu item. Wired to the action
    // alone: the dock also reports hiding while the window is being destroyed.
    connect(chartDock, &QDockWidget::visibilityChanged, Chart1, &QAction::setChecked);
    connect(chartDock, &QDockWidget::visibilityChanged, this, guarded([this] {
                if (chartStale_ && !chartDock->isHidden())
                    drawChart();
            }));
}

void TForm1::Chart1Click() {
    // Showing the pane draws the result as it stands now.
    const bool show = !chartDock->isVisible();
    chartDock->setVisible(show);
    Chart1->setChecked(show);
}

void TForm1::SaveChart1Click() {
    if (chartStale_)
        drawChart();
    if (!chartPane->hasValues()) {
        Dialogs::current().information(u"The chart has no values to save."_s);
        return;
    }
    QString filter = pngFilter;
    const QString chosen = Dialogs::current().saveFileNameAndFilter(
        u"Save chart as"_s, u"chart.png"_s, pngFilter + u";;"_s + svgFilter, &filter);
    if (chosen.isEmpty())
        return;
    const auto [path, format] = imageFileOf(chosen, filter);
    if (const std::optional<QString> error = SaveTrendImage(
            chartPane->plot(), path, format, trendImageSize,
            dataModule_ ? QStringList{databasePath(dataModule_->programFolder())} : QStringList{}))
        Dialogs::current().error(*error);
}

void TForm1::CopyChart1Click() {
    if (chartStale_)
        drawChart();
    if (!chartPane->hasValues())
        return;
    QGuiApplication::clipboard()->setImage(TrendImage(chartPane->plot()));
}

void TForm1::chartFollowsResult() {
    // A search draws the chart once, when its views are filled, not at each step.
    if (chartPane == nullptr || searching_)
        return;
    // The trends of a whole result cost a search as much as its query: a hidden pane
    // waits until it is shown.
    if (chartDock->isHidden()) {
        chartStale_ = true;
        return;
    }
    drawChart();
}

void TForm1::drawChart() {
    chartStale_ = false;
    if (auto* frame = qobject_cast<TfrTSGrid*>(resultView_)) {
        const StringGrid& grid = *frame->AdvStringGrid1;
        QList<int> rows; // of the selected cells
        for (const QModelIndex& index : grid.selectionModel()->selectedIndexes())
            rows << index.row();
        if (!chartSourceChanged({rows.begin(), rows.end()}))
            return;
        const TimeSeriesTable laidOut = TimeSeriesTableOf(grid, partyCount_);
        if (const std::optional<ShownComparison>& shown = frame->comparison)
            chartPane->setTrends(ComparisonTrends(laidOut, shown->comparison, shown->inputs, rows));
        else
            chartPane->setTrends(TimeSeriesTableTrends(laidOut, rows, searchedSubmissionYear_));
    } else if (auto* table = qobject_cast<TfrDXGrid*>(resultView_);
               table != nullptr && table->isSetUp() && dataModule_ != nullptr) {
        // The table always selects its focused row: one selected row is no choice yet.
        std::vector<qsizetype> rows = table->dxDBGrid1->selectedRows();
        if (rows.size() < 2)
            rows.clear();
        if (!chartSourceChanged(rows))
            return;
        chartPane->setTrends(ResultTableTrends(dataModule_->qSearch, rows, searchedVariable_,
                                               searchedSubmissionYear_));
    } else {
        chartSource_ = {};
        chartPane->setTrends({});
    }
}

bool TForm1::chartSourceChanged(std::vector<qsizetype> rows) {
    // A click on another cell of the same rows, or on one row of the table (no choice),
    // draws what the pane shows already; the trends of a large result are not made again.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    ChartSource source{resultGeneration_, std::move(rows)};
    if (chartSource_ && *chartSource_ == source)
        return false;
    chartSource_ = std::move(source);
    return true;
}

void TForm1::followResultSelection(QFrame* view) {
    QItemSelectionModel* selection = nullptr;
    if (auto* grid = qobject_cast<TfrTSGrid*>(view))
        selection = grid->AdvStringGrid1->selectionModel();
    else if (auto* table = qobject_cast<TfrDXGrid*>(view))
        selection = table->dxDBGrid1->view()->selectionModel();
    if (selection != nullptr)
        connect(selection, &QItemSelectionModel::selectionChanged, view,
                guarded([this] { chartFollowsResult(); }));
    chartFollowsResult();
}
