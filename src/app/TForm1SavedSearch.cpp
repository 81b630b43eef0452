// The window's choices as a saved search, and a saved search checked, put back into the
// controls and run, as File > Open search... and File > Repeat last search do.
#include "app/TForm1.h"

#include "app/Dialogs.h"
#include "app/FilterLists.h"
#include "app/SearchSession.h"
#include "app/TfrmOptions.h"
#include "core/Error.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "export/SavedSearchRun.h"
#include "navigation/VariableNode.h"

#include <QCheckBox>
#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

SavedSearch TForm1::currentSearch() const {
    SavedSearch search;
    search.mode = searchMode_;
    if (dataModule_ && !dataModule_->qrVars.eof())
        search.variable = {dataModule_->qrVars.asInteger(u"ID"_s),
                           dataModule_->qrVars.asString(u"Name"_s)};
    search.party = cbParty->currentText();
    search.inventoryYear = cbInvYear->currentText();
    search.submissionYear = cbSubmYear->currentText();
    if (search.mode == SearchMode::TimeSeries)
        search.unit = NamedId{cbUnit->currentData().toLongLong(), cbUnit->currentText()};
    // The box shows only for a variable that may be shown in CO2 equivalents.
    search.co2eq = !chkCO2eq->isHidden() && chkCO2eq->isChecked();
    search.decimalPlaces = options_->decimalPlaces;
    search.gcvToNcv = options_->convertGcvToNcv;
    session_->readChoices(search);
    return search;
}

void TForm1::runSavedSearch(const std::function<SavedSearch()>& read) {
    std::optional<CheckedSearch> checked;
    try {
        checked = CheckSavedSearch(*dataModule_, read());
    } catch (const Error& error) {
        // The check looked the variable up in a list of them all: the list goes back to
        // the tree's node, and nothing runs.
        RefreshVariableList();
        if (searchMode_ == SearchMode::TimeSeries)
            FillUnitChoices();
        Dialogs::current().error(error.text());
        return;
    }
    restoreSearch(checked->search);
    Search();
}

void TForm1::restoreFilters(const SavedSearch& search) {
    SelectText(*cbParty, search.party);
    SelectText(*cbInvYear, search.inventoryYear);
    SelectText(*cbSubmYear, search.submissionYear);
}

void TForm1::restoreSearch(const SavedSearch& search) {
    emit optionsRestored(search.decimalPlaces, search.gcvToNcv);
    restoreFilters(search);
    // The time-series switch lays its grid out for the submission year chosen above.
    if (search.mode == SearchMode::TimeSeries)
        Timeseries1Click();
    else
        Normal1Click();

    // The variable list holds every variable, on the variable's row, since the check:
    // the tree goes to the variable's node, and its list to the variable.
    const std::optional<qsizetype> node =
        NodeOfVariable(dataModule_->qrNavigationTree, VariableSlots(dataModule_->qrVars));
    if (node)
        dataModule_->qrNavigationTree.setCurrentRow(*node);
    RefreshVariableList();
    dataModule_->qrVars.locate(u"ID"_s, {search.variable.id});
    grVarsClick();
    if (search.unit) {
        const int unit = cbUnit->findData(search.unit->id);
        if (unit >= 0)
            cbUnit->setCurrentIndex(unit);
    }
    chkCO2eq->setChecked(search.co2eq);
    // What the features keep of a search (the comparison's choices), after the switch
    // above has filled their boxes.
    session_->noteSearchRestored(search);
}
