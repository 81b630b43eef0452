#include "navigation/VariableRowStyle.h"

#include <QFont>

using namespace Qt::Literals::StringLiterals;

bool DrawsInItalics(const QVariant& variableType) {
    return !variableType.isNull() && variableType.toString() == u"CRF_CS_VAR"_s;
}

void grVarsCustomDraw(const QueryResult& rows, qsizetype row, QFont& font) {
    if (row < 0 || row >= rows.rowCount())
        return;
    for (int column = 0; column < rows.columnCount(); ++column) {
        if (rows.columns.at(column).compare(u"VARIABLE_TYPE"_s, Qt::CaseInsensitive) == 0) {
            if (DrawsInItalics(rows.at(row, column)))
                font.setItalic(true);
            return;
        }
    }
}
