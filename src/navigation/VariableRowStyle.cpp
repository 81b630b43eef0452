/*
 * Puts the rows of one variable type in italics: the grid hook finds the type column by name, and
 * a separate test judges its value.
 */
#include "navigation/VariableRowStyle.h"

#include <QFont>

using namespace Qt::Literals::StringLiterals;

bool DrawsInItalics(const QVariant& variableType) {
    return !variableType.isNull() && variableType.toString() == u"CRF_CS_VAR"_s;
}

void grVarsCustomDraw(const QueryResult& rows, qsizetype row, QFont& font) {
    if (row < 0 || row >= rows.rowCount())
        return;
    const int column = rows.columnIndex(u"VARIABLE_TYPE"_s);
    if (column >= 0 && DrawsInItalics(rows.at(row, column)))
        font.setItalic(true);
}
