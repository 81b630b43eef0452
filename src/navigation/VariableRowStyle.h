#pragma once

#include <QVariant>

// Rows of variables whose VARIABLE_TYPE is "CRF_CS_VAR" are drawn in italics; every
// other row keeps the grid's font. Takes the drawn row's VARIABLE_TYPE value.
bool DrawsInItalics(const QVariant& variableType);
