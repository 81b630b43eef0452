#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Reads a Jet file back through libmdb for the writer's round-trip tests. Values come out
// exactly as stored: libmdb locates each row and cracks it (null mask, fixed and variable
// offsets); the bytes of each value are decoded here, so nothing is lost to libmdb's own
// text conversion (which cannot show characters outside the BMP).
namespace libmdbcheck {

struct Column {
    QString name;
    int type = 0; // Jet type code as libmdb reports it
    int size = 0; // bytes
};

struct TableContents {
    std::vector<Column> columns;
    unsigned int reportedRowCount = 0;
};

// One row as text: values joined by " | ", NULL as "NULL", booleans as true/false,
// integers in decimal, doubles as %.17g (exact), texts and memos as they are.
using RowHandler = std::function<void(const QString& row)>;

// Throws std::runtime_error when libmdb cannot open the file or the table.
QStringList UserTableNames(const QString& path);
TableContents ReadTable(const QString& path, const QString& table, const RowHandler& onRow);

// The text decoding of a stored value: UTF-16LE, or Jet's compressed form after FF FE.
QString DecodeJetText(const unsigned char* bytes, int length);

} // namespace libmdbcheck
