#pragma once

#include "navigation/DimensionFilter.h"

class Dataset;

// Derives the filter from the navigation tree's current row, then reopens the
// variable list with the query for it; the list's current row is then its first
// variable. Returns the derived filter.
//
// When the derivation fails the list is not touched: it keeps its query and rows.
// When the query fails to open, the list stays closed and empty. Both throw.
DimensionFilter RefreshVariableList(const Dataset& navigationTree, Dataset& variables);
