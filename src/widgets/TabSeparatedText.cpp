/*
 * Turns a table of texts into tab-separated or HTML text, and tab-separated text back into rows.
 * The writers pull cells one at a time through a callback, so the caller needs no copy of the
 * table. The header variants wrap that callback to slip in one row on top. The parser undoes the
 * quoting of TabSeparatedField().
 */
#include "widgets/TabSeparatedText.h"

QString TabSeparatedField(const QString& value) {
    const bool needsQuotes = value.contains(u'\t') || value.contains(u'\n') ||
                             value.contains(u'\r') || value.contains(u'"');
    if (!needsQuotes)
        return value;
    QString quoted = value;
    // Inner quotes are doubled before the outer pair is added, so that the outer pair stays
    // single: a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString TabSeparatedText(qsizetype rowCount, int columnCount, const CellTextFunction& cellText) {
    QString out;
    for (qsizetype row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            if (column > 0)
                out += u'\t';
            out += TabSeparatedField(cellText(row, column));
        }
        out += u'\n';
    }
    return out;
}

QString HtmlTableText(qsizetype rowCount, int columnCount, const CellTextFunction& cellText) {
    QString out = QStringLiteral("<table>");
    for (qsizetype row = 0; row < rowCount; ++row) {
        out += QStringLiteral("<tr>");
        for (int column = 0; column < columnCount; ++column) {
            QString escaped = cellText(row, column).toHtmlEscaped();
            // Must follow the escaping, which would otherwise turn the br tags into visible text.
            escaped.replace(u'\n', QStringLiteral("<br>"));
            out += QStringLiteral("<td>") + escaped + QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>");
    }
    out += QStringLiteral("</table>");
    return out;
}

QList<QStringList> ParseTabSeparatedText(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                // Inside quotes a doubled quote stands for one quote, and a single one ends the
                // quoted part. Tabs and line breaks met before that end belong to the field.
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == u'\t') {
            row.append(field);
            field.clear();
            fieldStarted = false;
        } else if (c == u'\n' || c == u'\r') {
            // A carriage return and line feed together count as one break; either alone counts
            // too.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Takes in a last row that has no line break: "a", tab, end of text gives two fields, the
    // second empty. After a final break all three are empty, and no extra row is added.
    if (fieldStarted || !field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

namespace {

CellTextFunction withHeader(const QStringList& header, const CellTextFunction& cellText) {
    // Captures by reference, so the result may be used only while both arguments live; the callers
    // below use it within a single call. Row 0 is the header and row 3 asks cellText for row 2.
    return [&header, &cellText](qsizetype row, int column) {
        return row == 0 ? header.value(column) : cellText(row - 1, column);
    };
}

} // namespace

QString TabSeparatedTable(const QStringList& header, qsizetype rowCount,
                          const CellTextFunction& cellText) {
    // The header sets the column count, so 3 rows under 2 titles give 4 lines of 2 fields, and
    // further columns are not asked for.
    return TabSeparatedText(rowCount + 1, static_cast<int>(header.size()),
                            withHeader(header, cellText));
}

QString HtmlTable(const QStringList& header, qsizetype rowCount, const CellTextFunction& cellText) {
    return HtmlTableText(rowCount + 1, static_cast<int>(header.size()),
                         withHeader(header, cellText));
}
