#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Clipboard text as spreadsheets read it: fields separated by tabs, one line per row,
// a field holding a tab, a line break or a double quote put in double quotes with its
// quotes doubled.

QString TabSeparatedField(const QString& value);

// One line per row, each ended by a line break. cellText(row, column) gives the
// texts; the cost is linear in the number of cells.
using CellTextFunction = std::function<QString(qsizetype row, int column)>;
QString TabSeparatedText(qsizetype rowCount, int columnCount, const CellTextFunction& cellText);

// The same rows as an HTML table, for programs that take formatted text.
QString HtmlTableText(qsizetype rowCount, int columnCount, const CellTextFunction& cellText);

// Reads text in the form above back into rows of fields (a last empty line is dropped).
QList<QStringList> ParseTabSeparatedText(const QString& text);

// A header line, then the rows: the grid's copy of its selected rows.
QString TabSeparatedTable(const QStringList& header, qsizetype rowCount,
                          const CellTextFunction& cellText);
QString HtmlTable(const QStringList& header, qsizetype rowCount, const CellTextFunction& cellText);
