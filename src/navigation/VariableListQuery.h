#pragma once

#include "navigation/DimensionFilter.h"

#include <QStringList>

// The lines of the variable-list query for a filter: every variable carrying the
// filter's set slots, with its unit's name and type, ordered by name.
QStringList VariableListQuery(const DimensionFilter& filter);
