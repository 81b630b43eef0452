#pragma once

#include "export/SavedSearch.h"
#include "navigation/VariableProfile.h"
#include "search/RecordQuery.h"
#include "timeseries/TimeSeriesComparisonSide.h"
#include "timeseries/TimeSeriesGrid.h"

#include <optional>

// What a search run reads: the record query's choices in normal mode, the time-series
// search's inputs in time-series mode and, with a comparison, its other side and the view
// its cells show.
struct SearchRunInputs {
    RecordQueryChoices records;
    TimeSeriesSearchInputs timeSeries;
    std::optional<ComparisonSide> compared;
    ComparisonView view = ComparisonView::Chosen;
};

// The inputs of a run of the search, from its choices and the profile of its variable.
// The one way from a search's choices to a run: the window's searches and the runs of
// saved searches both read their inputs from here, so that both give the same rows.
// `search.co2eq` holds only where the variable may be shown in CO2 equivalents.
SearchRunInputs SearchRunInputsOf(const SavedSearch& search, const VariableProfile& profile);
