/*
 * Flattens query results into string lists a test can compare whole, by row or by column. The
 * dataset versions only pick the rows or the column index and hand over to the QueryResult ones,
 * so nulls and values read alike in both.
 */
#include "RowTexts.h"

#include "database/FieldValue.h"

#include <stdexcept>

namespace {

// The null check comes first, so a null gives the caller's marker and stays distinct from an empty
// text.
QString valueText(const QVariant& value, const QString& nullText) {
    return value.isNull() ? nullText : FieldText(value);
}

} // namespace

QStringList RowTexts(const QueryResult& result, const QString& nullText) {
    QStringList lines;
    for (qsizetype row = 0; row < result.rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < result.columnCount(); ++column)
            fields << valueText(result.at(row, column), nullText);
        lines << fields.join(u'|');
    }
    return lines;
}

QStringList RowTexts(const Dataset& dataset, const QString& nullText) {
    return RowTexts(dataset.rows(), nullText);
}

QStringList ColumnTexts(const QueryResult& result, int column, const QString& nullText) {
    QStringList values;
    for (qsizetype row = 0; row < result.rowCount(); ++row)
        values << valueText(result.at(row, column), nullText);
    return values;
}

// An unknown field name throws here instead of passing a negative column on to the result.
QStringList ColumnTexts(const Dataset& dataset, const QString& field, const QString& nullText) {
    const int column = dataset.fieldIndex(field);
    if (column < 0)
        throw std::invalid_argument("the dataset has no field " + field.toStdString());
    return ColumnTexts(dataset.rows(), column, nullText);
}
