#include "app/TForm1.h"

#include "app/CursorGuard.h"
#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/TfrmOptions.h"
#include "database/Error.h"
#include "database/Tdm.h"
#include "search/RecordQuery.h"
#include "search/SearchErrorText.h"
#include "search/TfrDXGrid.h"

#include <QComboBox>
#include <QPushButton>

namespace {

RecordQueryChoices recordQueryChoices(const TForm1& window, const Dataset& variables)
{
    RecordQueryChoices choices;
    choices.variableId = variables.asInteger(QStringLiteral("ID"));
    choices.valueKind = window.variableProfile.ValueKind;
    choices.hasOwnUnit = window.variableProfile.HasOwnUnit;
    if (frmOptions != nullptr) choices.decimalPlaces = frmOptions->decimalPlaces();
    choices.party = window.cbParty->currentText();
    choices.inventoryYear = window.cbInvYear->currentText();
    choices.submissionYear = window.cbSubmYear->currentText();
    return choices;
}

} // namespace

// Wired once the data module and the first result view are there.
void TForm1::connectSearch()
{
    connect(btSearch, &QPushButton::clicked, this, guarded([this] { btSearchClick(); }));
}

void TForm1::btSearchClick()
{
    Search();
}

void TForm1::grVarsDblClick()
{
    Search();
}

void TForm1::Search()
{
    if (dm->qrVars.isNull(QStringLiteral("ID"))) {
        Dialogs::current().information(QStringLiteral("Please select a variable first!"));
        return;
    }
    if (SearchMode == u"Normal") NormalSearch();
    else TimeSeriesSearchBranch();
}

void TForm1::NormalSearch()
{
    CursorGuard cursor(crSQLWait);
    try {
        // Closed before the new query is made, so that a failure leaves no rows.
        dm->qSearch.close();
        OpenComposedQuery(dm->qSearch, RecordQuery(recordQueryChoices(*this, dm->qrVars)));
    } catch (const Error& error) {
        Dialogs::current().error(searchErrorText(error.text()));
        return;
    }
    // In normal mode the result view is the result-table frame.
    if (auto* frame = qobject_cast<TfrDXGrid*>(ResultView)) frame->showSearchResult(dm->dsSearch);
}
