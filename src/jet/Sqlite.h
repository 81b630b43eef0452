#pragma once

#include <QString>

#include <sqlite3.h>

#include <memory>
#include <string_view>

namespace jet {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqlitePtr = std::unique_ptr<sqlite3, SqliteCloser>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Throws DatabaseError with the engine's message; running out of the engine's memory and
// being stopped by interrupt() get messages of their own.
[[noreturn]] void ThrowSqliteError(sqlite3* db);

// Prepares exactly one statement; text after it (other than blanks, comments and a
// final ';') is refused.
StatementPtr PrepareOne(sqlite3* db, std::string_view utf8);
void Execute(sqlite3* db, std::string_view utf8);

// Runs the CREATE statement of the table tableName. A Jet table may be named as the
// engine names its own ("sqlite_..."), which the engine refuses to create: for such a
// name the statement runs with the engine's schema checks lifted for its time only; the
// names of the engine's own catalog (sqlite_master and its kin) are refused.
void CreateTable(sqlite3* db, const QString& tableName, std::string_view utf8);

// A table or column name as a quoted identifier: "na""me".
QString QuoteName(const QString& name);

} // namespace jet
