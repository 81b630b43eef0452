/*
 * Checks a saved search against the database and runs it without a window. CheckSavedSearch copies
 * the search, replaces its variable and unit with the database's own ids and names, and drops
 * choices that its mode does not use. RunCheckedSearch turns that copy into query inputs and
 * builds a record table, a time-series grid or a comparison of two grids. Both work on the data
 * module passed in and reopen its datasets, so the order of steps matters: the variable must be
 * located before it is profiled and its units are listed, and the working dataset is overwritten
 * by each run.
 */
#include "export/SavedSearchRun.h"

#include "core/Error.h"
#include "database/ComposedQuery.h"
#include "database/Tdm.h"
#include "export/ResultTableExport.h"
#include "export/SearchRunInputs.h"
#include "export/TimeSeriesExport.h"
#include "navigation/UnitChoices.h"
#include "navigation/VariableList.h"
#include "search/RecordQuery.h"
#include "timeseries/TimeSeriesCellValue.h"
#include "timeseries/TimeSeriesComparisonGrid.h"
#include "timeseries/TimeSeriesGridIndex.h"
#include "timeseries/TimeSeriesLayout.h"
#include "timeseries/TimeSeriesQuery.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "timeseries/TimeSeriesTable.h"
#include "timeseries/TimeSeriesTableSearch.h"
#include "timeseries/UnitConversionTable.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives an empty list when the dataset lacks the field, as the loop condition also tests the
// column. Rows are read by index, so the dataset's current row stays where it is.
QStringList columnTexts(const Dataset& list, const QString& field) {
    QStringList texts;
    const int column = list.fieldIndex(field);
    for (qsizetype row = 0; column >= 0 && row < list.rows().rowCount(); ++row)
        texts << list.rows().at(row, column).toString();
    return texts;
}

// `fixedEntries` are entries such as "ALL" that are accepted without being in the dataset. The
// match is exact, including case.
void checkEntry(const Dataset& list, const QString& field, const QString& entry,
                const QStringList& fixedEntries, const QString& what) {
    if (fixedEntries.contains(entry) || columnTexts(list, field).contains(entry))
        return;
    throw Error(u"The database holds no %1 \"%2\"."_s.arg(what, entry));
}

// The name of a variable the list leaves out because its unit is not in the Unit table
// (a text variable of another writer, say); none for a variable the database lacks.
std::optional<QString> variableWithoutUnit(Tdm& data, const NamedId& variable) {
    // An id is written into the statement as a decimal integer; a name is bound.
    if (variable.id != 0)
        OpenComposedQuery(data.qSearch,
                          {{u"SELECT Name FROM Variable WHERE ID = %1"_s.arg(variable.id)}, {}});
    else
        OpenComposedQuery(data.qSearch, {{u"SELECT Name FROM Variable WHERE Name = :Name"_s},
                                         {{u"Name"_s, variable.name}}});
    if (data.qSearch.rows().rowCount() == 0)
        return std::nullopt;
    return data.qSearch.rows().at(0, 0).toString();
}

// Reopens the variable list without a filter, so that a narrower list left by earlier use cannot
// hide the variable, and leaves the dataset on the row found. With an id the name is not compared,
// so a renamed variable is still found.
void locateVariable(Tdm& data, NamedId& variable) {
    OpenComposedQuery(data.qrVars, {VariableListQuery(DimensionFilter{}), {}});
    const bool found = variable.id != 0 ? data.qrVars.locate(u"ID"_s, {variable.id})
                                        : data.qrVars.locate(u"Name"_s, {variable.name});
    if (!found) {
        // This second lookup only picks the message: it tells a variable that exists but has no
        // listed unit from one the database lacks. Both cases raise Error.
        if (const std::optional<QString> name = variableWithoutUnit(data, variable))
            throw Error(
                u"The variable %1 \"%2\" has no unit in the database's Unit table; "
                u"the program lists and searches only variables with a unit."_s.arg(variable.id)
                    .arg(*name));
        throw Error(
            variable.id != 0
                ? u"The database holds no variable %1 \"%2\"."_s.arg(variable.id).arg(variable.name)
                : u"The database holds no variable \"%1\"."_s.arg(variable.name));
    }
    // Both halves are taken from the row: a search by name gains its id, and one by id gets the
    // current name in place of the saved one.
    variable.id = data.qrVars.asInteger(u"ID"_s);
    variable.name = data.qrVars.asString(u"Name"_s);
}

// Matches by id when there is one, otherwise by name, and returns the choice's own id and name.
// When nothing matches, UnitFallback::FirstChoice takes the first choice; any other fallback, or
// an empty list of choices, raises Error.
NamedId checkUnit(Tdm& data, const NamedId& unit, bool hasOwnUnit, UnitFallback fallback) {
    const auto choices =
        FillUnitChoices(data.qrVars, data.qUnits, hasOwnUnit).value_or(std::vector<UnitChoice>{});
    for (const UnitChoice& choice : choices)
        if (unit.id != 0 ? choice.id == unit.id : choice.name == unit.name)
            return {choice.id, choice.name};
    if (fallback == UnitFallback::FirstChoice && !choices.empty())
        return {choices.front().id, choices.front().name};
    throw Error(u"The variable cannot be shown in the unit \"%1\"."_s.arg(
        unit.name.isEmpty() ? QString::number(unit.id) : unit.name));
}

// The compared side must be one the "Compare with" box offers for the submission year.
void checkComparison(Tdm& data, const SavedSearch& search) {
    const QStringList choices = CompareWithChoices(
        columnTexts(data.qrSubmYear, u"submission_year"_s), search.submissionYear,
        InfosourceTypesOf(data.ADOConnection1, search.submissionYear));
    if (choices.contains(search.compareWith))
        return;
    // Lists what would have been accepted, beginning with "none", which ParseSavedSearch turns
    // into an empty text and which therefore never reaches this check.
    QStringList accepted{u"\"none\""_s};
    for (const QString& choice : choices)
        accepted << u'"' + choice + u'"';
    throw Error(
        u"The database offers no \"%1\" to compare %2 with; \"compareWith\" may be %3."_s.arg(
            search.compareWith, search.submissionYear, accepted.join(u", "_s)));
}

// Both sides of the comparison over a grid laid out for the later year: the view shown
// (made the exported table by the caller), and a sheet per side and the difference.
void runComparison(Tdm& data, const SearchRunInputs& run, SearchExport& result) {
    // One layout serves both sides, so a cell position means the same party and year in each of
    // them, which the difference and the comparison's chart lines depend on.
    const TimeSeriesSearchInputs& inputs = run.timeSeries;
    const TimeSeriesLayout layout = LayoutTimeSeriesGrid(
        TimeSeriesPartyNames(data),
        LaterSubmissionYear(inputs.submissionYear, run.compared->submissionYear));
    const UnitConversionTable conversions = UnitConversionTable::fromRows(data.qryghgunit.rows());
    // The table made from the bare layout is used twice: its index tells CompareTimeSeries where
    // values belong, and ComparisonViewTable builds the shown view from it.
    const TimeSeriesTable laidOut =
        TimeSeriesTableOfLayout(layout, inputs.variableName, inputs.unitLabel);
    const TimeSeriesComparison comparison =
        CompareTimeSeries(TimeSeriesGridIndexOf(laidOut), laidOut.columnCount(), laidOut.rowCount(),
                          data.qSearch, inputs, *run.compared, conversions);
    // The counts reported with the export are those of the chosen side.
    result.context.counts = comparison.chosenPlaced;

    result.timeSeries = std::make_unique<TimeSeriesTable>(
        ComparisonViewTable(laidOut, comparison, run.view, inputs));
    result.sides = ShownComparison{comparison, inputs, run.view};
}

} // namespace

// The order matters, since these names are handed to LayoutTimeSeriesGrid for the grid's rows.
QStringList TimeSeriesPartyNames(const Tdm& data) {
    return columnTexts(data.qrParty, u"name"_s);
}

// Stops at the first choice that fails. Checks read the search as given, while corrections go into
// the copy in `checked`.
CheckedSearch CheckSavedSearch(Tdm& data, const SavedSearch& search, UnitFallback fallback) {
    CheckedSearch checked;
    checked.search = search;
    const bool timeSeries = search.mode == SearchMode::TimeSeries;
    // A time-series search skips these two checks, as its inputs take neither a party nor an
    // inventory year.
    if (!timeSeries) {
        checkEntry(data.qrParty, u"name"_s, search.party, {AllEntry()}, u"party"_s);
        checkEntry(data.qrInvYear, u"year"_s, search.inventoryYear, {AllEntry(), BaseYearEntry()},
                   u"inventory year"_s);
    }
    // Comes before the list check so that a submission year unfit for a time series is refused
    // with its own reason, not as missing from the database.
    if (timeSeries)
        if (const std::optional<QString> refusal = TimeSeriesSearchRefusal(search.submissionYear))
            throw Error(*refusal);
    // "ALL" is accepted without being in the list in normal mode only.
    checkEntry(data.qrSubmYear, u"submission_year"_s, search.submissionYear,
               timeSeries ? QStringList() : QStringList{AllEntry()}, u"submission year"_s);

    // Must come first: the steps below are given the variable list as this call leaves it.
    locateVariable(data, checked.search.variable);
    ProfileVariable(checked.profile, data.qrVars, data.qSearch, search.gcvToNcv);
    checked.co2Allowed = timeSeries && checked.profile.CanShowCo2Eq;
    // A wish for CO2 equivalents that the variable or the mode cannot meet is dropped without an
    // error. SearchRunInputsOf relies on this having been done.
    checked.search.co2eq = search.co2eq && checked.co2Allowed;
    if (timeSeries)
        checked.search.unit =
            checkUnit(data, search.unit.value_or(NamedId{}), checked.profile.HasOwnUnit, fallback);
    if (timeSeries && !search.compareWith.isEmpty())
        checkComparison(data, search);
    // No fixed entries here: each name must be a party of the catalogue, and "ALL" does not stand
    // for all of them.
    for (const QString& party : search.partyChoice.parties)
        checkEntry(data.qrParty, u"name"_s, party, {}, u"party"_s);
    if (!timeSeries) {
        checked.search.compareWith.clear();
        checked.search.partyChoice = {};
    }
    return checked;
}

// Expects the result of CheckSavedSearch, since ids and names go into the queries without another
// check.
SearchExport RunCheckedSearch(Tdm& data, const CheckedSearch& checked) {
    const SavedSearch& search = checked.search;
    const SearchRunInputs run = SearchRunInputsOf(search, checked.profile);
    SearchExport result;
    result.context.search = search;
    result.context.exportedAt = QDateTime::currentDateTimeUtc();

    if (search.mode == SearchMode::Normal) {
        OpenComposedQuery(data.qSearch, RecordQuery(run.records));
        // The export table reads these rows in place, so the working dataset must not be reopened
        // until the export is done.
        const QueryResult& rows = data.qSearch.rows();
        result.table = std::make_unique<ResultTableExport>(rows, ResultExportColumns(rows));
        return result;
    }
    if (run.compared) {
        runComparison(data, run, result);
    } else {
        const TimeSeriesSearchInputs& inputs = run.timeSeries;
        const TimeSeriesLayout layout =
            LayoutTimeSeriesGrid(TimeSeriesPartyNames(data), inputs.submissionYear);
        OpenComposedQuery(data.qSearch, TimeSeriesQuery(inputs.variableId, inputs.valueKind,
                                                        inputs.hasOwnUnit, inputs.submissionYear));
        // Filled by TimeSeriesTableSearch while it places the rows, so it is copied into the
        // context only after that call.
        TimeSeriesSummary counts;
        result.timeSeries = std::make_unique<TimeSeriesTable>(
            TimeSeriesTableSearch(layout, data.qSearch.rows(), inputs.rules,
                                  UnitConversionTable::fromRows(data.qryghgunit.rows()),
                                  inputs.variableName, inputs.unitLabel, counts));
        result.context.counts = counts;
    }
    // The rows of the parties chosen, the table of either kind written over them.
    result.partyRows = ShownPartyRows(*result.timeSeries, search.partyChoice);
    // The table lies on the heap, so it keeps its address when the result is returned and the
    // export can go on reading it.
    result.table = std::make_unique<TimeSeriesExport>(*result.timeSeries, result.partyRows);
    return result;
}
