/*
 * Opens a Jet file through libmdb and turns its catalog and rows into Qt strings that tests can
 * compare. Each public read opens its own handle and loads the catalog first, since table lookup
 * works from it. libmdb then finds and cracks every row in its page buffer, and the bytes at each
 * field's offset are decoded here by column type, memos excepted. Rows go to the caller's handler
 * one at a time, while column descriptions and the stored row count are returned at the end.
 * Failures to open or find something are thrown as std::runtime_error.
 */
#include "LibmdbTable.h"

#include <mdbtools.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace libmdbcheck {

namespace {

struct HandleCloser {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct TableFreer {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using Handle = std::unique_ptr<MdbHandle, HandleCloser>;
using Table = std::unique_ptr<MdbTableDef, TableFreer>;

Handle openDatabase(const QString& path) {
    Handle mdb(mdb_open(path.toLocal8Bit().constData(), MDB_NOFLAGS));
    if (!mdb)
        throw std::runtime_error("libmdb cannot open " + path.toStdString());
    if (!mdb_read_catalog(mdb.get(), MDB_ANY))
        throw std::runtime_error("libmdb cannot read the catalog of " + path.toStdString());
    return mdb;
}

// Values in a row lie at arbitrary byte offsets, so they are copied out with memcpy; a cast
// pointer could be misaligned for T.
template <typename T> T readLe(const unsigned char* at) {
    T value{};
    std::memcpy(&value, at, sizeof value); // the test machines are little-endian
    return value;
}

// Seventeen significant digits identify a double uniquely, but they also show its binary rounding:
// 28 gives "28", 0.1 gives "0.10000000000000001".
QString formatDouble(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return QString::fromLatin1(buffer);
}

QString cellText(MdbHandle* mdb, const MdbColumn& column, const MdbField& field,
                 const unsigned char* page) {
    // Must come before the NULL test: Jet keeps a boolean in the null mask itself, so a cleared
    // bit means false and not a missing value.
    if (column.col_type == MDB_BOOL)
        return field.is_null ? QStringLiteral("false") : QStringLiteral("true");
    if (field.is_null)
        return QStringLiteral("NULL");
    const unsigned char* at = page + field.start;
    switch (column.col_type) {
    case MDB_BYTE:
        return QString::number(at[0]);
    case MDB_INT:
        return QString::number(readLe<qint16>(at));
    case MDB_LONGINT:
        return QString::number(readLe<qint32>(at));
    case MDB_DOUBLE:
    case MDB_DATETIME:
        return formatDouble(readLe<double>(at));
    case MDB_TEXT:
        return DecodeJetText(at, field.siz);
    case MDB_MEMO: {
        // libmdb follows the value to its long-value pages and gives it as UTF-8.
        char* text = mdb_col_to_string(mdb, mdb->pg_buf, field.start, MDB_MEMO, field.siz);
        const QString value = QString::fromUtf8(text);
        g_free(text);
        return value;
    }
    default:
        return QStringLiteral("<type %1>").arg(column.col_type);
    }
}

} // namespace

// Compressed text starts in one-byte mode and each zero byte toggles the mode. FF FE 00 FF FE 00
// 61 62 switches to two bytes, reads U+FEFF, switches back and reads "ab".
QString DecodeJetText(const unsigned char* bytes, int length) {
    QString text;
    if (length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        bool oneByte = true;
        for (int i = 2; i < length;) {
            if (bytes[i] == 0) {
                oneByte = !oneByte;
                ++i;
            } else if (oneByte) {
                text.append(QChar(static_cast<char16_t>(bytes[i])));
                ++i;
            } else if (i + 1 < length) {
                text.append(QChar(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8))));
                i += 2;
            } else {
                break;
            }
        }
        return text;
    }
    // Plain UTF-16LE; surrogate pairs pass through as two units, and an odd last byte is ignored.
    for (int i = 0; i + 1 < length; i += 2)
        text.append(QChar(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8))));
    return text;
}

QStringList UserTableNames(const QString& path) {
    Handle mdb = openDatabase(path);
    QStringList names;
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry))
            names.append(QString::fromUtf8(entry->object_name));
    }
    return names;
}

TableContents ReadTable(const QString& path, const QString& tableName, const RowHandler& onRow) {
    Handle mdb = openDatabase(path);
    QByteArray name = tableName.toUtf8();
    Table table(mdb_read_table_by_name(mdb.get(), name.data(), MDB_TABLE));
    if (!table)
        throw std::runtime_error("libmdb finds no table " + name.toStdString());
    mdb_read_columns(table.get());
    mdb_rewind_table(table.get());

    TableContents contents;
    contents.reportedRowCount = table->num_rows;
    for (unsigned int c = 0; c < table->num_cols; ++c) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
        contents.columns.push_back(
            {QString::fromUtf8(column->name), column->col_type, column->col_size});
    }

    // mdb_crack_row gets no array size, so the room must cover the widest table; Jet allows 255
    // columns.
    std::vector<MdbField> fields(256);
    while (mdb_fetch_row(table.get())) {
        int start = 0;
        size_t length = 0;
        // mdb_fetch_row has already moved cur_row past the row it fetched, hence the minus one.
        // The start found here is an offset into pg_buf, which cellText relies on.
        if (mdb_find_row(mdb.get(), static_cast<int>(table->cur_row) - 1, &start, &length) != 0)
            throw std::runtime_error("libmdb cannot find a fetched row");
        const int count = mdb_crack_row(table.get(), start, length, fields.data());
        QStringList cells;
        for (int c = 0; c < count; ++c) {
            // The column is looked up by the field's own colnum, so the cell is decoded with the
            // right type whatever its position in the cracked array.
            auto* column =
                static_cast<MdbColumn*>(g_ptr_array_index(table->columns, fields[c].colnum));
            cells.append(cellText(mdb.get(), *column, fields[c],
                                  static_cast<const unsigned char*>(mdb->pg_buf)));
        }
        onRow(cells.join(QStringLiteral(" | ")));
    }
    return contents;
}

} // namespace libmdbcheck
