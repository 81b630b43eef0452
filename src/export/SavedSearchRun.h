#pragma once

#include "export/ExportContext.h"
#include "export/ExportTable.h"
#include "export/SavedSearch.h"
#include "navigation/VariableProfile.h"
#include "timeseries/TimeSeriesComparisonGrid.h"
#include "timeseries/TimeSeriesTable.h"

#include <memory>
#include <optional>

class Tdm;

// A saved search checked against the database: every choice is one the database holds.
struct CheckedSearch {
    SavedSearch search; // the variable's and unit's ids and names as the database has them
    VariableProfile profile;
    bool co2Allowed = false; // the variable may be shown in CO2 equivalents
};

// Checks the saved search against the data module's lists and profiles its variable:
// the party, inventory year and submission year must be entries of the filter lists,
// the variable (by id, or by name without an id) one of the database's, and in time-
// series mode the unit one of the variable's unit choices. Raises Error naming the
// first that is missing. Reopens the variable list on every variable and uses the
// working dataset.
CheckedSearch CheckSavedSearch(Tdm& data, const SavedSearch& search);

// The result of a search run without a window, ready for an export. The table reads
// the data module's working dataset (normal) or the table held here (time series).
struct SearchExport {
    std::unique_ptr<TimeSeriesTable> timeSeries;
    std::unique_ptr<ExportTable> table;
    ExportContext context;
    // Both sides of a comparison as run, for its workbook and its chart; none without one.
    std::optional<ShownComparison> sides;
};

// The parties a time-series grid has rows for: the party catalogue's names in its order,
// read in place (its current row does not move).
QStringList TimeSeriesPartyNames(const Tdm& data);

// A comparison's search runs both sides over the grid laid out for the later of their
// submission years; `table` holds the view the search shows and `sides` both sides.
// Runs the checked search the way the program does (the record query in its order, or
// the time-series grid laid out for the search's submission year) on the data module.
SearchExport RunCheckedSearch(Tdm& data, const CheckedSearch& checked);
