#include "app/TForm1.h"

#include "app/CursorGuard.h"
#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/TfrmOptions.h"
#include "core/Error.h"
#include "database/Tdm.h"
#include "search/RecordQuery.h"
#include "search/SearchTexts.h"
#include "search/TfrDXGrid.h"
#include "widgets/DataGrid.h"

#include <QComboBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>

using namespace Qt::Literals::StringLiterals;

// Wired once the data module and the first result view are there.
void TForm1::connectSearch() {
    connect(btSearch, &QPushButton::clicked, this, guarded([this] { btSearchClick(); }));
    // F5 searches from anywhere in the window.
    auto* searchKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    searchKey->setContext(Qt::WindowShortcut);
    connect(searchKey, &QShortcut::activated, this, guarded([this] { btSearchClick(); }));
    btSearch->setToolTip(u"Search (%1)"_s.arg(searchKey->key().toString(QKeySequence::NativeText)));
    // The list raises its click, which profiles the variable, before the double click.
    connect(grVars, &DataGrid::rowDoubleClicked, this, guarded([this] { grVarsDblClick(); }));
    connect(grVars, &DataGrid::blankDoubleClicked, this, guarded([this] { grVarsDblClick(); }));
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
    // A new result from here on, even if the search fails halfway.
    ++resultGeneration_;
    searchedVariable_ = dataModule_->qrVars.asString(u"name"_s);
    searchedSubmissionYear_ = cbSubmYear->currentText();
    {
        const QScopedValueRollback<bool> searching(searching_, true);
        if (searchMode_ == SearchMode::Normal)
            NormalSearch(*variableId);
        else
            TimeSeriesSearchBranch();
    }
    chartFollowsResult();
}

void TForm1::NormalSearch(qint64 variableId) {
    CursorGuard cursor(crSQLWait);
    const VariableProfile& profile = profileForSearch();
    RecordQueryChoices choices;
    choices.variableId = variableId;
    choices.valueKind = profile.ValueKind.value_or(ValueKind::String);
    choices.hasOwnUnit = profile.HasOwnUnit;
    choices.decimalPlaces = options_->decimalPlaces;
    choices.party = cbParty->currentText();
    choices.inventoryYear = cbInvYear->currentText();
    choices.submissionYear = cbSubmYear->currentText();
    try {
        // Closed before the new query is made, so that a failure leaves no rows.
        dataModule_->qSearch.close();
        OpenComposedQuery(dataModule_->qSearch, RecordQuery(choices));
    } catch (const Error& error) {
        Dialogs::current().error(SearchErrorText(error.text()));
        return;
    }
    // In normal mode the result view is the result-table frame.
    if (auto* frame = qobject_cast<TfrDXGrid*>(resultView_))
        frame->showSearchResult(dataModule_->dsSearch);
    showNormalSearchStatus();
    searchShown();
    rememberSearch();
}
