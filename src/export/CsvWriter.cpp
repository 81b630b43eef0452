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

void appendCell(QByteArray& line, const ExportCell& cell) {
    switch (cell.kind) {
    case ExportCell::Kind::Empty:
        break;
    case ExportCell::Kind::Number:
        line += CsvNumber(cell.number);
        break;
    case ExportCell::Kind::Text:
        line += CsvField(CsvFormulaGuard(cell.text)).toUtf8();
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

void WriteCsv(QIODevice& device, const ExportTable& table) {
    QByteArray buffer("\xEF\xBB\xBF");
    const QStringList header = table.header();
    for (qsizetype column = 0; column < header.size(); ++column) {
        if (column > 0)
            buffer += ',';
        buffer += CsvField(CsvFormulaGuard(header.at(column))).toUtf8();
    }
    buffer += "\r\n";
    const int columns = static_cast<int>(header.size());
    for (qsizetype row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                buffer += ',';
            appendCell(buffer, table.cell(row, column));
        }
        buffer += "\r\n";
        if (buffer.size() >= flushSize)
            flush(device, buffer);
    }
    flush(device, buffer);
}
