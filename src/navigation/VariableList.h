#pragma once

#include "core/QueryResult.h"
#include "navigation/DimensionFilter.h"

#include <QStringList>
#include <QVariant>

class Dataset;
class QFont;

// The lines of the variable-list query for a filter: every variable carrying the
// filter's set slots, with its unit's name and type, ordered by name.
QStringList VariableListQuery(const DimensionFilter& filter);

// Derives the filter from the navigation tree's current row, then reopens the
// variable list with the query for it; the list's current row is then its first
// variable. Returns the derived filter.
//
// When the derivation fails the list is not touched: it keeps its query and rows.
// When the query fails to open, the list stays closed and empty. Both throw.
DimensionFilter RefreshVariableList(const Dataset& navigationTree, Dataset& variables);

// Rows of variables whose VARIABLE_TYPE is "CRF_CS_VAR" are drawn in italics; every
// other row keeps the grid's font. Takes the drawn row's VARIABLE_TYPE value.
bool DrawsInItalics(const QVariant& variableType);

// The variable list's row-font hook: sets italics on the font of a drawn row of
// such a variable and leaves it alone otherwise (also when the rows have no
// VARIABLE_TYPE column). The column is found by name, without regard to case.
void grVarsCustomDraw(const QueryResult& rows, qsizetype row, QFont& font);
