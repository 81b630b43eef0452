// The time-series branch of the search command and the time-series search itself: the
// window's controls and the selected variable read into the search's inputs.
#include "app/TForm1.h"

#include "app/CursorGuard.h"
#include "app/Dialogs.h"
#include "app/TfrmOptions.h"
#include "core/Error.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "timeseries/TfrTSGrid.h"
#include "timeseries/TimeSeriesGrid.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "timeseries/TimeSeriesSummary.h"
#include "timeseries/UnitConversion.h"

#include <QCheckBox>
#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

void TForm1::TimeSeriesSearchBranch() {
    if (const auto refusal = TimeSeriesSearchRefusal(cbSubmYear->currentText())) {
        Dialogs::current().information(*refusal);
        return;
    }
    TSsearch();
}

void TForm1::TSsearch() {
    auto* frame = qobject_cast<TfrTSGrid*>(resultView_);
    if (frame == nullptr)
        throw Error(u"The result area holds no time-series grid."_s);

    // The box's own flag: hidden while the mode does not offer it.
    const bool co2BoxVisible = !chkCO2eq->isHidden();
    const VariableProfile& profile = profileForSearch();
    TimeSeriesSearchInputs inputs;
    inputs.variableId = dataModule_->qrVars.asInteger(u"ID"_s);
    inputs.variableName = dataModule_->qrVars.asString(u"name"_s);
    inputs.valueKind = profile.ValueKind.value_or(ValueKind::String);
    inputs.hasOwnUnit = profile.HasOwnUnit;
    inputs.submissionYear = cbSubmYear->currentText();
    inputs.rules.numeric = inputs.valueKind == ValueKind::Double;
    inputs.rules.convertGcvToNcv = profile.ConvertGcvToNcv;
    inputs.rules.ncvFactor = profile.NcvFactor;
    inputs.rules.targetUnitId = cbUnit->currentData().toLongLong();
    inputs.rules.targetUnitName = cbUnit->currentText();
    inputs.rules.co2 =
        Co2EquivalenceFor(profile.CanShowCo2Eq, profile.Gwp, co2BoxVisible, chkCO2eq->isChecked());
    inputs.rules.decimalPlaces = options_->decimalPlaces;
    inputs.rules.locale = QLocale();
    inputs.unitLabel =
        TimeSeriesUnitLabel(cbUnit->currentText(), co2BoxVisible, chkCO2eq->isChecked());

    // Back to the default cursor however the search ends; a failed search leaves no
    // account of the one before.
    CursorGuard cursor(crSQLWait);
    showStatus(QString());
    if (const std::optional<ComparisonSide> compared = comparedSide()) {
        runComparison(*frame, inputs, *compared);
        frame->lastSearch = frame->comparison->comparison.chosenPlaced;
        searchShown();
        rememberSearch();
        return;
    }
    frame->comparison.reset();
    showComparisonStatus(nullptr);
    frame->lastSearch =
        RunTimeSeriesSearch(*frame->AdvStringGrid1, dataModule_->qSearch, inputs, unitConversions);
    relayoutYear_ = inputs.submissionYear;
    showStatus(
        TimeSeriesStatusText(*frame->lastSearch, inputs.rules.targetUnitName),
        TimeSeriesRelayoutOffer(*frame->lastSearch, layoutSubmissionYear_, inputs.submissionYear));
    searchShown();
    rememberSearch();
}
