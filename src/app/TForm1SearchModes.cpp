// The two search modes: what each switch shows, hides, enables and disables, and the
// new, empty view it puts into the result area.
#include "app/TForm1.h"

#include "app/ErrorReport.h"
#include "app/FilterLists.h"
#include "app/SearchSession.h"
#include "core/Error.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "export/SavedSearchRun.h"
#include "search/TfrDXGrid.h"
#include "timeseries/TfrTSGrid.h"
#include "timeseries/TimeSeriesGrid.h"
#include "timeseries/TimeSeriesLayout.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int timeSeriesHeaderRows = 3; // the variable's name, its unit, the years

} // namespace

void TForm1::connectSearchModes() {
    connect(Normal1, &QAction::triggered, this, Guarded([this] { Normal1Click(); }));
    connect(Timeseries1, &QAction::triggered, this, Guarded([this] { Timeseries1Click(); }));
}

void TForm1::Normal1Click() {
    searchMode_ = SearchMode::Normal;
    Normal1->setChecked(true);
    cbUnit->hide();
    lblUnit->hide();
    cbInvYear->setEnabled(true);
    cbParty->setEnabled(true);
    chkCO2eq->hide(); // keeps its checked state for the next time-series mode
    setResultView(new TfrDXGrid);
}

void TForm1::Timeseries1Click() {
    searchMode_ = SearchMode::TimeSeries;
    Timeseries1->setChecked(true);
    cbUnit->show();
    lblUnit->show();
    cbInvYear->setEnabled(false);
    cbParty->setEnabled(false);
    auto* frame = new TfrTSGrid;
    setResultView(frame);
    if (cbSubmYear->currentText() == AllEntry())
        cbSubmYear->setCurrentIndex(cbSubmYear->count() - 1);
    LayoutTimeSeriesGrid(*frame->AdvStringGrid1, cbSubmYear->currentText());
    FillUnitChoices();
}

void TForm1::searchLaidOutFor(const QString& submissionYear) {
    SelectText(*cbSubmYear, submissionYear);
    const SearchSession::Running running(*session_);
    auto* frame = new TfrTSGrid;
    setResultView(frame);
    LayoutTimeSeriesGrid(*frame->AdvStringGrid1, cbSubmYear->currentText());
    TSsearch();
}

void TForm1::LayoutTimeSeriesGrid(StringGrid& grid, const QString& submissionYear) {
    if (dataModule_ == nullptr)
        throw Error(u"There is no database to lay the time series out from."_s);
    const TimeSeriesLayout layout =
        ::LayoutTimeSeriesGrid(TimeSeriesPartyNames(*dataModule_), submissionYear);
    session_->setGridLayout(submissionYear, layout.partyCount);
    ApplyTimeSeriesLayout(grid, layout);
    // The two label rows hold nothing but the variable's name and its unit in column 0;
    // each spans the grid's width, so that a name longer than the party column shows
    // on its one line instead of being cut by the row height.
    if (grid.colCount() > 1)
        for (int row : {0, 1})
            grid.setSpan(row, 0, 1, grid.colCount());
    // The party column and the label and header rows stay in sight while it scrolls.
    grid.freezePanes(1, timeSeriesHeaderRows);
}
