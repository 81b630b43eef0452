/*
 * Copies one table from the database file into an SQLite table of the same name. ImportTable
 * refuses unreadable column types, creates the table, then sends each live row through CrackRow,
 * DecodeField and bindValue into a single prepared INSERT that is reset between rows. Column order
 * in the layout ties the steps together: it sets the declared columns, the placeholders and the
 * positions of fields and values. At the end the number of rows copied is compared with the count
 * in the definition.
 */
#include "jet/TableImport.h"

#include "core/Error.h"
#include "core/OpenProgress.h"
#include "jet/Damaged.h"
#include "jet/LiveRow.h"
#include "jet/PageFile.h"
#include "jet/RowCracker.h"
#include "jet/Sqlite.h"
#include "jet/ValueDecoding.h"

#include <QStringList>

namespace jet {

void CheckReadableTypes(const TableLayout& layout) {
    for (const ColumnLayout& column : layout.columns)
        if (!IsReadableType(column.type))
            throw DatabaseError(
                QStringLiteral(
                    "The column \"%1\" of table \"%2\" has a type (code %3) that cannot be read.")
                    .arg(column.name, layout.name)
                    .arg(column.type));
}

namespace {

void createImportTable(sqlite3* db, const TableLayout& layout) {
    // Both texts go into one arg() call, which replaces the markers in a single pass: a table
    // whose name contains "%2" keeps it. Two chained calls would put the columns there.
    CreateTable(db, layout.name,
                QStringLiteral("CREATE TABLE %1 (%2)")
                    .arg(QuoteName(layout.name), ColumnDefinitions(layout))
                    .toUtf8()
                    .toStdString());
}

StatementPtr prepareInsert(sqlite3* db, const TableLayout& layout) {
    QStringList placeholders;
    // One placeholder for each column: three give "VALUES (?,?,?)". No column names are listed, so
    // values go in the order ColumnDefinitions declares them.
    for (std::size_t i = 0; i < layout.columns.size(); ++i)
        placeholders << QStringLiteral("?");
    return PrepareOne(db, QStringLiteral("INSERT INTO %1 VALUES (%2)")
                              .arg(QuoteName(layout.name), placeholders.join(QLatin1Char(',')))
                              .toUtf8()
                              .toStdString());
}

void bindValue(sqlite3_stmt* insert, int index, const FieldValue& value) {
    switch (value.kind) {
    case FieldValue::Null:
        sqlite3_bind_null(insert, index);
        break;
    case FieldValue::Integer:
        sqlite3_bind_int64(insert, index, value.integer);
        break;
    case FieldValue::Real:
        sqlite3_bind_double(insert, index, value.real);
        break;
    case FieldValue::Text:
        // SQLITE_STATIC makes SQLite read the bytes where they are, without a copy, so value must
        // stay unchanged until the statement has been stepped. An empty text is bound as an empty
        // text, not as NULL.
        sqlite3_bind_text(insert, index, value.bytes.data(), static_cast<int>(value.bytes.size()),
                          SQLITE_STATIC);
        break;
    case FieldValue::Blob:
        sqlite3_bind_blob(insert, index, value.bytes.data(), static_cast<int>(value.bytes.size()),
                          SQLITE_STATIC);
        break;
    }
}

// Returns the number of rows copied.
std::uint64_t copyRows(sqlite3* db, const UserTable& table, const PageFile& pages,
                       OpenProgress* progress) {
    const TableLayout& layout = table.layout;
    StatementPtr insert = prepareInsert(db, layout);

    // Both vectors live outside the callback, so their memory is reused from row to row, and the
    // bytes bound from values are still there when the INSERT is stepped.
    std::vector<FieldBytes> fields;
    std::vector<FieldValue> values(layout.columns.size());
    std::uint64_t copied = 0;
    ForEachLiveRow(pages, table.dataPages, table.definitionPage,
                   progress != nullptr ? &progress->pagesRead : nullptr, [&](const LiveRow& live) {
                       CrackRow(live.bytes, layout, fields);
                       for (std::size_t c = 0; c < layout.columns.size(); ++c) {
                           DecodeField(layout.columns[c], fields[c], pages, values[c]);
                           // SQLite counts parameters from 1, the layout's columns from 0. Every
                           // column is bound again for each row, so no value of the previous row
                           // is left.
                           bindValue(insert.get(), static_cast<int>(c + 1), values[c]);
                       }
                       if (sqlite3_step(insert.get()) != SQLITE_DONE)
                           ThrowSqliteError(db);
                       // Readies the INSERT for the next row; a reset leaves the bindings in
                       // place.
                       sqlite3_reset(insert.get());
                       ++copied;
                   });
    return copied;
}

} // namespace

void ImportTable(sqlite3* db, const UserTable& table, const PageFile& pages,
                 OpenProgress* progress) {
    // Checked before the table is created, so a refused type leaves no empty table behind.
    CheckReadableTypes(table.layout);
    createImportTable(db, table.layout);
    std::uint64_t copied = 0;
    try {
        copied = copyRows(db, table, pages, progress);
    } catch (const DamagedFileError& error) {
        // Row and value errors do not know their table, so its name is put in front here. Errors
        // from the engine are not caught and pass on as they are.
        ThrowDamaged(QStringLiteral("table \"%1\": %2").arg(table.layout.name, error.detail()));
    }
    // A page lost, zeroed, retyped or given to another owner shows here.
    CheckRowCount(QStringLiteral("table \"%1\"").arg(table.layout.name), copied, table.rowCount);
}

QString ColumnDefinitions(const TableLayout& layout) {
    QStringList columns;
    // Two columns might give: "Id" INTEGER, "Name" TEXT COLLATE JET.
    for (const ColumnLayout& column : layout.columns)
        columns << QuoteName(column.name) + QLatin1Char(' ') + DeclaredType(column);
    return columns.join(QStringLiteral(", "));
}

} // namespace jet
