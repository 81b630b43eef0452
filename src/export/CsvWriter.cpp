/*
 * Writes an export table as CSV through a buffer that goes to the device whenever it reaches 64
 * KB. WriteCsv() puts down the byte-order mark and the header, then appends each row cell by cell
 * according to its kind. Texts pass the formula guard before the quoting, so that an added
 * apostrophe ends up inside the quotes. CsvField(), CsvFormulaGuard() and CsvNumber() offer the
 * same rules for single values.
 */
#include "export/CsvWriter.h"

#include "core/Error.h"
#include "export/ExportTable.h"

#include <QIODevice>

#include <charconv>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype flushSize = 1 << 16;

// A partial write counts as a failure too, and the buffer is emptied only once the device has
// taken all of it.
void flush(QIODevice& device, QByteArray& buffer) {
    if (device.write(buffer) != buffer.size())
        throw Error(u"Cannot write the file: %1"_s.arg(device.errorString()));
    buffer.clear();
}

// The first characters that make a spreadsheet read a text as a formula.
constexpr char formulaStarts[] = "=+-@\t\r";

// The range test must come before the cast, which would cut a wide character to its low byte:
// U+013D would then pass for "=".
bool beginsAsFormula(char16_t first) {
    return first < 0x80 && QByteArrayView(formulaStarts).contains(static_cast<char>(first));
}

// A field of UTF-8 text, quoted as RFC 4180 asks.
void appendField(QByteArray& line, QByteArrayView text) {
    bool quoted = false;
    // Going by bytes works for UTF-8, as the bytes of a multi-byte character are all 0x80 or above
    // and cannot match these signs.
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
        // The text a"b comes out as "a""b".
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

// A text as a field, passed through CsvFormulaGuard; only a text that begins as a
// formula would is made a QString for it.
void appendText(QByteArray& line, QByteArrayView text) {
    // The first byte is enough to decide, since the formula signs are all ASCII.
    if (!text.isEmpty() && beginsAsFormula(static_cast<unsigned char>(text.front())))
        appendField(line, CsvFormulaGuard(QString::fromUtf8(text)).toUtf8());
    else
        appendField(line, text);
}

void appendCell(QByteArray& line, const ExportValue& cell) {
    switch (cell.kind) {
    case ExportCell::Kind::Empty:
        break;
    case ExportCell::Kind::Number:
        if (std::isfinite(cell.number))
            AppendShortestNumber(line, cell.number);
        else
            line += CsvNumber(cell.number);
        break;
    case ExportCell::Kind::Text:
        appendText(line, cell.text);
        break;
    }
}

} // namespace

QString CsvField(const QString& text) {
    QByteArray field;
    appendField(field, text.toUtf8());
    return QString::fromUtf8(field);
}

QString CsvFormulaGuard(const QString& text) {
    if (text.isEmpty() || !beginsAsFormula(text.front().unicode()))
        return text;
    bool number = false;
    // "-5" reads as a number and stays as it is; "-A1" does not and becomes "'-A1".
    text.toDouble(&number);
    return number ? text : u'\'' + text;
}

// Words NaN and the infinities itself, because std::to_chars would write "nan" and "inf".
QByteArray CsvNumber(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    QByteArray text;
    AppendShortestNumber(text, value);
    return text;
}

qsizetype AppendShortestNumber(QByteArray& out, double value) {
    // The shortest form of a double takes at most 24 characters, as in "-2.2250738585072014e-308",
    // so the conversion cannot run out of room.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr - digits);
    return written.ptr - digits;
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
        // Tested after a whole row, so the buffer can pass the limit by up to one row; the 4096
        // bytes reserved on top leave room for that.
        if (buffer.size() >= flushSize)
            flush(device, buffer);
    });
    // Writes what is left; a table without rows still gets its byte-order mark and header here.
    flush(device, buffer);
}
