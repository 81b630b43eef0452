// File, Repeat last search: every search that runs to its end is kept in the user's
// settings (never the password); the command puts the mode, tree node, variable,
// filters, unit, CO2-eq choice and options back as they were and runs it again.
#include "app/TForm1.h"

#include "app/Dialogs.h"
#include "app/LastSearch.h"
#include "app/TfrmOptions.h"
#include "database/Dataset.h"
#include "database/Tdm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace {

// Picks the entry with this text; false when the list no longer has it.
bool chooseEntry(QComboBox& list, const QString& text) {
    const int index = list.findText(text);
    if (index < 0)
        return false;
    list.setCurrentIndex(index);
    return true;
}

QString cannotRepeat(const QString& what) {
    return u"The last search cannot be repeated: %1."_s.arg(what);
}

} // namespace

void TForm1::rememberSearch() {
    const Dataset& tree = dataModule_->qrNavigationTree;
    if (appliedTreeRow_ < 0 || appliedTreeRow_ >= tree.recordCount())
        return;
    LastSearch search;
    search.mode = searchMode_;
    search.treeNode =
        tree.rows().at(appliedTreeRow_, tree.fieldIndex(u"TreenodeID"_s)).toLongLong();
    search.variableId = dataModule_->qrVars.asInteger(u"ID"_s);
    search.party = cbParty->currentText();
    search.inventoryYear = cbInvYear->currentText();
    search.submissionYear = cbSubmYear->currentText();
    if (searchMode_ == SearchMode::TimeSeries && cbUnit->currentIndex() >= 0)
        search.unitId = cbUnit->currentData().toLongLong();
    search.co2Eq = !chkCO2eq->isHidden() && chkCO2eq->isChecked();
    search.decimalPlaces = options_->decimalPlaces;
    search.convertGcvToNcv = options_->convertGcvToNcv;
    saveLastSearch(*userChoices(), search);
}

void TForm1::RepeatLastSearch1Click() {
    const std::optional<LastSearch> last = loadLastSearch(*userChoices());
    if (!last) {
        Dialogs::current().information(u"No search has been run yet."_s);
        return;
    }
    if (!chooseEntry(*cbSubmYear, last->submissionYear) || !chooseEntry(*cbParty, last->party) ||
        !chooseEntry(*cbInvYear, last->inventoryYear)) {
        Dialogs::current().information(cannotRepeat(u"its filters are no longer in the lists"_s));
        return;
    }
    if (frmOptions != nullptr)
        frmOptions->restoreOptions(last->decimalPlaces, last->convertGcvToNcv);
    // A time series is laid out anew for its submission year.
    if (last->mode == SearchMode::TimeSeries)
        Timeseries1Click();
    else if (searchMode_ != SearchMode::Normal)
        Normal1Click();
    if (!dataModule_->qrNavigationTree.locate(u"TreenodeID"_s, {last->treeNode})) {
        Dialogs::current().information(cannotRepeat(u"its tree node is no longer there"_s));
        return;
    }
    dxDBTreeList1Click();
    if (!dataModule_->qrVars.locate(u"ID"_s, {last->variableId})) {
        Dialogs::current().information(cannotRepeat(u"its variable is no longer listed"_s));
        return;
    }
    grVarsClick();
    if (last->mode == SearchMode::TimeSeries) {
        const int unit = last->unitId ? cbUnit->findData(*last->unitId) : -1;
        if (unit < 0) {
            Dialogs::current().information(cannotRepeat(u"its unit is no longer offered"_s));
            return;
        }
        cbUnit->setCurrentIndex(unit);
        if (!chkCO2eq->isHidden())
            chkCO2eq->setChecked(last->co2Eq);
    }
    Search();
}
