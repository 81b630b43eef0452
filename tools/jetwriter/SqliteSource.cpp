/*
 * Reads an open SQLite database through prepared statements and feeds it to a DatabaseWriter, one
 * table after another. Table names are collected first; each table's definition is then mapped,
 * announced with beginTable, filled row by row and closed with endTable. A type that cannot be
 * mapped, a binary value or a failing step while rows are read ends the whole copy with
 * WriteError, and endTable is then not called for the table in progress.
 */
#include "SqliteSource.h"

#include "Error.h"
#include "TypeMapping.h"

#include <memory>
#include <string>
#include <vector>

namespace jetwriter {

namespace {

// Finalizes the statement on every way out of a function, including a throw.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Returns null on failure instead of throwing, so that copyRows can try a second query. SQLite
// leaves the statement pointer null in that case, so there is nothing to finalize.
Statement prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK)
        return nullptr;
    return Statement(statement);
}

Statement prepareOrThrow(sqlite3* db, const std::string& sql, const std::string& context) {
    Statement statement = prepare(db, sql);
    // sqlite3_errmsg describes the latest call on the connection, so it has to be read before
    // anything else uses db.
    if (!statement)
        throw WriteError(context + sqlite3_errmsg(db));
    return statement;
}

// Identifiers cannot be bound as parameters, so they are quoted into the SQL text; an inner quote
// is doubled, turning a"b into "a""b".
std::string quoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"')
            quoted.push_back('"');
        quoted.push_back(c);
    }
    return quoted + "\"";
}

std::string columnText(sqlite3_stmt* statement, int column) {
    // SQLite returns a null pointer for NULL, from which a std::string must not be built. The text
    // belongs to the statement, so it is copied before the next step.
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::vector<std::string> tableNames(sqlite3* db) {
    // An underscore is a wildcard in LIKE, hence the escape: without it a user table called
    // sqliteX would be left out along with internal ones such as sqlite_sequence.
    Statement statement = prepareOrThrow(
        db,
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
        "ESCAPE '\\' ORDER BY rowid",
        "cannot list the tables: ");
    std::vector<std::string> names;
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        names.push_back(columnText(statement.get(), 0));
    return names;
}

TableDef tableDefinition(sqlite3* db, const std::string& table) {
    Statement statement = prepareOrThrow(db, "SELECT name, type FROM pragma_table_info(?1)",
                                         "table \"" + table + "\": ");
    sqlite3_bind_text(statement.get(), 1, table.c_str(), static_cast<int>(table.size()),
                      SQLITE_TRANSIENT);
    TableDef definition{table, {}};
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        const std::string name = columnText(statement.get(), 0);
        const std::string declared = columnText(statement.get(), 1);
        std::string problem;
        std::optional<ColumnDef> column = MapDeclaredType(name, declared, problem);
        if (!column)
            throw WriteError(ColumnContext(table, name) + problem);
        definition.columns.push_back(std::move(*column));
    }
    return definition;
}

void copyRows(sqlite3* db, const TableDef& table, DatabaseWriter& writer) {
    std::string columns;
    for (const ColumnDef& column : table.columns)
        columns += (columns.empty() ? "" : ", ") + quoteIdentifier(column.name);
    // Naming the columns explicitly keeps result column i in step with table.columns[i], which the
    // loop below relies on.
    const std::string select = "SELECT " + columns + " FROM " + quoteIdentifier(table.name);
    // Any failure here leads to the second query; an error that has nothing to do with rowid fails
    // there again and is thrown with its message.
    Statement statement = prepare(db, select + " ORDER BY rowid");
    if (!statement) // a WITHOUT ROWID table: its primary key order
        statement = prepareOrThrow(db, select, "table \"" + table.name + "\": ");

    std::vector<Value> values(table.columns.size());
    std::uint64_t rowNumber = 0;
    int step = 0;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        ++rowNumber;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const int i = static_cast<int>(c);
            // In SQLite the type belongs to each value, not to the column. It has to be read
            // before sqlite3_column_text, because a conversion leaves the reported type undefined.
            const int storage = sqlite3_column_type(statement.get(), i);
            if (storage == SQLITE_BLOB)
                throw WriteError(ColumnContext(table.name, table.columns[c].name) + "row " +
                                 std::to_string(rowNumber) +
                                 ": a binary value cannot be stored in a " +
                                 TypeName(table.columns[c].type) + " column");
            if (storage == SQLITE_NULL) {
                values[c] = Value::null();
            } else if (table.columns[c].type == ColumnType::Text ||
                       table.columns[c].type == ColumnType::Memo || storage == SQLITE_TEXT) {
                // A number in a Text or Memo column is converted by SQLite, so 42 arrives as "42";
                // text found in a numeric column is passed on as text. The pointer is good only
                // until the next step, and addRow runs before that.
                const auto* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), i));
                // Asked for after the text, so it gives the UTF-8 length of the converted value,
                // with embedded zero bytes counted.
                const int bytes = sqlite3_column_bytes(statement.get(), i);
                values[c] = Value::ofText(std::string_view(text, static_cast<std::size_t>(bytes)));
            } else if (storage == SQLITE_INTEGER) {
                values[c] = Value::ofInteger(sqlite3_column_int64(statement.get(), i));
            } else {
                values[c] = Value::ofReal(sqlite3_column_double(statement.get(), i));
            }
        }
        writer.addRow(values);
    }
    // The loop also ends on an error, and without this test a table cut short would look complete.
    if (step != SQLITE_DONE)
        throw WriteError("table \"" + table.name + "\": " + sqlite3_errmsg(db));
}

} // namespace

void CopySqliteDatabase(sqlite3* db, DatabaseWriter& writer) {
    for (const std::string& name : tableNames(db)) {
        const TableDef table = tableDefinition(db, name);
        writer.beginTable(table);
        copyRows(db, table, writer);
        writer.endTable();
    }
}

} // namespace jetwriter
