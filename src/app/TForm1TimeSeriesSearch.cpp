// The time-series branch of the search command and the time-series search itself: the
// window's choices and the selected variable's profile made into the search's inputs, and
// with a comparison both sides searched.
#include "app/TForm1.h"

#include "app/CursorGuard.h"
#include "app/Dialogs.h"
#include "app/SearchSession.h"
#include "core/Error.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "timeseries/TfrTSGrid.h"
#include "timeseries/TimeSeriesComparisonGrid.h"
#include "timeseries/TimeSeriesGrid.h"
#include "timeseries/TimeSeriesLayout.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "widgets/StringGrid.h"

#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

void TForm1::timeSeriesSearchBranch() {
    if (const auto refusal = TimeSeriesSearchRefusal(cbSubmYear->currentText())) {
        Dialogs::current().information(*refusal);
        return;
    }
    TSsearch();
}

void TForm1::TSsearch() {
    TfrTSGrid* frame = session_->shown().timeSeries();
    if (frame == nullptr)
        throw Error(u"The result area holds no time-series grid."_s);

    const VariableProfile& profile = profileForSearch();
    const SavedSearch search = currentSearch();
    const SearchRunInputs run = SearchRunInputsOf(search, profile);
    const TimeSeriesSearchInputs& inputs = run.timeSeries;

    // Back to the default cursor however the search ends; a failed search leaves no
    // account of the one before.
    CursorGuard cursor(crSQLWait);
    session_->startSearch(search, profile, run);
    StringGrid& grid = *frame->AdvStringGrid1;
    frame->comparison.reset();
    if (run.compared) {
        // Laid out for the later submission year, so that both sides' years have columns.
        const QString later =
            LaterSubmissionYear(inputs.submissionYear, run.compared->submissionYear);
        if (grid.colCount() != ::LayoutTimeSeriesGrid({}, later).columnCount)
            LayoutTimeSeriesGrid(grid, later);
        frame->comparison =
            ShownComparison{RunTimeSeriesComparison(grid, dataModule_->qSearch, inputs,
                                                    *run.compared, run.view, unitConversions),
                            inputs, run.view};
        frame->lastSearch = frame->comparison->comparison.chosenPlaced;
    } else {
        frame->lastSearch =
            RunTimeSeriesSearch(grid, dataModule_->qSearch, inputs, unitConversions);
    }
    session_->showSearch(search);
}
