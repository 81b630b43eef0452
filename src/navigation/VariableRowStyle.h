#pragma once

#include "core/QueryResult.h"

#include <QVariant>

class QFont;

// Rows of variables whose VARIABLE_TYPE is "CRF_CS_VAR" are drawn in italics; every
// other row keeps the grid's font. Takes the drawn row's VARIABLE_TYPE value.
bool DrawsInItalics(const QVariant& variableType);

// The variable list's row-font hook: sets italics on the font of a drawn row of
// such a variable and leaves it alone otherwise (also when the rows have no
// VARIABLE_TYPE column). The column is found by name, without regard to case.
void grVarsCustomDraw(const QueryResult& rows, qsizetype row, QFont& font);
