/*
 * Maps a search and its variable's profile onto the inputs of the queries, without touching the
 * database. The record choices are filled in both modes; the time-series inputs and the compared
 * side follow only in time-series mode.
 */
#include "export/SearchRunInputs.h"

#include "timeseries/TimeSeriesSearchTexts.h"
#include "timeseries/UnitConversion.h"

SearchRunInputs SearchRunInputsOf(const SavedSearch& search, const VariableProfile& profile) {
    SearchRunInputs inputs;
    // A profile without a value kind is treated as text, which also leaves the time-series rules
    // non-numeric.
    const ValueKind valueKind = profile.ValueKind.value_or(ValueKind::String);

    RecordQueryChoices& records = inputs.records;
    records.variableId = search.variable.id;
    records.valueKind = valueKind;
    records.hasOwnUnit = profile.HasOwnUnit;
    records.decimalPlaces = search.decimalPlaces;
    records.party = search.party;
    records.inventoryYear = search.inventoryYear;
    records.submissionYear = search.submissionYear;
    // In normal mode the time-series inputs stay at their defaults and `compared` stays empty.
    if (search.mode != SearchMode::TimeSeries)
        return inputs;

    const NamedId unit = search.unit.value_or(NamedId{});
    TimeSeriesSearchInputs& series = inputs.timeSeries;
    series.variableId = search.variable.id;
    series.variableName = search.variable.name;
    series.valueKind = valueKind;
    series.hasOwnUnit = profile.HasOwnUnit;
    series.submissionYear = search.submissionYear;
    series.rules.numeric = valueKind == ValueKind::Double;
    series.rules.convertGcvToNcv = profile.ConvertGcvToNcv;
    series.rules.ncvFactor = profile.NcvFactor;
    series.rules.targetUnitId = unit.id;
    series.rules.targetUnitName = unit.name;
    series.rules.co2 = Co2EquivalenceFor(profile.CanShowCo2Eq, profile.Gwp, true, search.co2eq);
    series.rules.decimalPlaces = search.decimalPlaces;
    series.rules.locale = QLocale();
    series.unitLabel = TimeSeriesUnitLabel(unit.name, true, search.co2eq);
    // RunCheckedSearch takes the comparison path exactly when `compared` is set, so it must stay
    // empty here without a comparison.
    if (!search.compareWith.isEmpty()) {
        inputs.compared = ComparedSideOf(search.compareWith, search.submissionYear);
        inputs.view = search.show;
    }
    return inputs;
}
