#include "database/QueryText.h"

#include "database/FieldValue.h"

#include <QStringList>

namespace {

QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

QString CellText(const QVariant& value) {
    return escaped(FieldText(value));
}

QString HeaderLine(const QueryResult& result) {
    QStringList names;
    for (const QString& column : result.columns)
        names.append(escaped(column));
    return names.join(u'\t') + u'\n';
}

QString RowLine(const QueryResult& result, qsizetype row) {
    QString line;
    for (int column = 0; column < result.columnCount(); ++column) {
        if (column > 0)
            line += u'\t';
        line += CellText(result.at(row, column));
    }
    return line + u'\n';
}
