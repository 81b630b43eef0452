#pragma once

#include "core/QueryResult.h"

#include <QString>
#include <QVariant>

// A query result as text lines: a header line with the column names, then one line per
// row, the fields separated by tabs. Whole numbers are written in decimal, other
// numbers in the shortest text that reads back to the same double, a null as an empty
// field. Inside a text a backslash, tab, line feed and carriage return are written as
// \\, \t, \n and \r, so that every line reads back to its fields.
QString CellText(const QVariant& value);
QString HeaderLine(const QueryResult& result);
QString RowLine(const QueryResult& result, qsizetype row);
