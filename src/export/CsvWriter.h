#pragma once

#include <QByteArray>
#include <QString>

class ExportRows;
class QIODevice;

// A CSV file of an export table: UTF-8 with a byte-order mark (so that spreadsheet
// programs read it as UTF-8), comma-separated, CRLF line ends, the column names first,
// then one line per row; no label lines. Texts pass CsvFormulaGuard. Raises Error when the device
// refuses a write.
void WriteCsv(QIODevice& device, const ExportRows& table);

// A field quoted as RFC 4180 asks when it holds a comma, a quote or a line break, the
// quotes inside doubled.
QString CsvField(const QString& text);

// A text that a spreadsheet would run as a formula (one that begins with =, +, -, @, a
// tab or a carriage return) with an apostrophe put before it, so that spreadsheets show
// it as text; a number's own text ("-5", "+1.5e3") and any other text as it is.
QString CsvFormulaGuard(const QString& text);

// The shortest text that reads back to the same double, with "." as decimal point
// whatever the regional settings ("0.30000000000000004", "5e-05").
QByteArray CsvNumber(double value);
// The same text of a finite double appended, without a text of its own; returns its
// length.
qsizetype AppendShortestNumber(QByteArray& out, double value);
