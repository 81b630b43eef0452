#include "app/TForm1.h"

#include "app/CursorGuard.h"
#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/SearchSession.h"
#include "core/Error.h"
#include "database/Tdm.h"
#include "search/RecordQuery.h"
#include "search/SearchTexts.h"
#include "search/TfrDXGrid.h"
#include "widgets/DataGrid.h"

#include <QComboBox>
#include <QPushButton>
#include <QShortcut>

using namespace Qt::Literals::StringLiterals;

// Wired once the data module and the first result view are there.
void TForm1::connectSearch() {
    connect(btSearch, &QPushButton::clicked, this, Guarded([this] { btSearchClick(); }));
    // F5 searches from anywhere in the window.
    auto* searchKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    searchKey->setContext(Qt::WindowShortcut);
    connect(searchKey, &QShortcut::activated, this, Guarded([this] { btSearchClick(); }));
    btSearch->setToolTip(u"Search (%1)"_s.arg(searchKey->key().toString(QKeySequence::NativeText)));
    // The list raises its click, which profiles the variable, before the double click.
    connect(grVars, &DataGrid::rowDoubleClicked, this, Guarded([this] { grVarsDblClick(); }));
    connect(grVars, &DataGrid::blankDoubleClicked, this, Guarded([this] { grVarsDblClick(); }));
}

void TForm1::btSearchClick() {
    Search();
}

void TForm1::grVarsDblClick() {
    Search();
}

void TForm1::Search() {
    const std::optional<qint64> variableId = selectedVariableId();
    if (const std::optional<QString> refusal = SearchRefusal(variableId.has_value())) {
        Dialogs::current().information(*refusal);
        return;
    }
    const SearchSession::Running running(*session_);
    if (searchMode_ == SearchMode::Normal)
        NormalSearch(*variableId);
    else
        timeSeriesSearchBranch();
}

void TForm1::NormalSearch(qint64 variableId) {
    CursorGuard cursor(crSQLWait);
    const VariableProfile& profile = profileForSearch();
    SavedSearch search = currentSearch();
    search.variable.id = variableId;
    const SearchRunInputs inputs = SearchRunInputsOf(search, profile);
    session_->startSearch(search, profile, inputs);
    try {
        // Closed before the new query is made, so that a failure leaves no rows.
        dataModule_->qSearch.close();
        OpenComposedQuery(dataModule_->qSearch, RecordQuery(inputs.records));
    } catch (const Error& error) {
        Dialogs::current().error(SearchErrorText(error.text()));
        return;
    }
    // In normal mode the result view is the result-table frame.
    if (TfrDXGrid* frame = session_->shown().table())
        frame->showSearchResult(dataModule_->dsSearch);
    session_->showSearch(search);
}
