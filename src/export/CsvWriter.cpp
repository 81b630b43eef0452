#include "export/CsvWriter.h"

#include "core/Error.h"
#include "export/ExportTable.h"

#include <QIODevice>

#include <charconv>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype flushSize = 1 << 16;

void flush(QIODevice& device, QByteArray& buffer) {
    if (device.write(buffer) != buffer.size())
        throw Error(u"Cannot write the file: %1"_s.arg(device.errorString()));
    buffer.clear();
}

// A field of UTF-8 text, quoted as CsvField quotes.
void appendField(QByteArray& line, QByteArrayView text) {
    bool quoted = false;
    for (const char c : text)
        if (c == ',' || c == '"' || c == '\n' || c == '\r') {
            quoted = true;
            break;
        }
    if (!quoted) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

// A text as a field, passed through CsvFormulaGuard; only a text that begins as a
// formula would is made a QString for it.
void appendText(QByteArray& line, QByteArrayView text) {
    if (!text.isEmpty() && QByteArrayView("=+-@\t\r").contains(text.front()))
        appendField(line, CsvFormulaGuard(QString::fromUtf8(text)).toUtf8());
    else
        appendField(line, text);
}

void appendCell(QByteArray& line, const ExportValue& cell) {
    switch (cell.kind) {
    case ExportCell::Kind::Empty:
        break;
    case ExportCell::Kind::Number:
        if (std::isfinite(cell.number)) {
            char digits[32];
            const auto written = std::to_chars(digits, digits + sizeof digits, cell.number);
            line.append(digits, written.ptr - digits);
        } else {
            line += CsvNumber(cell.number);
        }
        break;
    case ExportCell::Kind::Text:
        appendText(line, cell.text);
        break;
    }
}

} // namespace

QString CsvField(const QString& text) {
    const bool quoted =
        text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!quoted)
        return text;
    QString field = text;
    field.replace(u"\""_s, u"\"\""_s);
    return u'"' + field + u'"';
}

QString CsvFormulaGuard(const QString& text) {
    if (text.isEmpty() || !QStringView(u"=+-@\t\r").contains(text.front()))
        return text;
    bool number = false;
    text.toDouble(&number);
    return number ? text : u'\'' + text;
}

QByteArray CsvNumber(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return QByteArray(digits, written.ptr - digits);
}

void WriteCsv(QIODevice& device, const ExportRows& table) {
    QByteArray buffer("\xEF\xBB\xBF");
    buffer.reserve(flushSize + 4096);
    const QStringList header = table.header();
    for (qsizetype column = 0; column < header.size(); ++column) {
        if (column > 0)
            buffer += ',';
        appendText(buffer, header.at(column).toUtf8());
    }
    buffer += "\r\n";
    table.forEachRow([&](std::span<const ExportValue> cells) {
        for (size_t column = 0; column < cells.size(); ++column) {
            if (column > 0)
                buffer += ',';
            appendCell(buffer, cells[column]);
        }
        buffer += "\r\n";
        if (buffer.size() >= flushSize)
            flush(device, buffer);
    });
    flush(device, buffer);
}
