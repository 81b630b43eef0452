#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <QVariant>

// The rows of one running statement, read one at a time in place instead of fetched
// whole: a search of millions of records passes through the memory of one row. Cells
// are read as the current row holds them; value() gives them as QueryResult does.
class QueryCursor {
public:
    // What a cell holds, for reading it without a QVariant: a number, a UTF-8 text, or
    // something value() reads (a truth value, a date, binary data).
    enum class CellType { Null, Number, Text, Other };

    virtual ~QueryCursor() = default;

    virtual const QStringList& columns() const = 0;
    // Moves to the next row; false after the last. Throws DatabaseError.
    virtual bool next() = 0;

    virtual CellType type(int column) const = 0;
    virtual double number(int column) const = 0;
    virtual QByteArrayView text(int column) const = 0; // valid until the next move
    virtual QVariant value(int column) const = 0;
};
