#include "jet/Sqlite.h"

#include "core/Error.h"

namespace jet {

void ThrowSqliteError(sqlite3* db) {
    switch (sqlite3_errcode(db)) {
    case SQLITE_NOMEM:
        throw DatabaseError(QStringLiteral(
            "The statement needs more memory than the query engine may use; it was stopped."));
    case SQLITE_INTERRUPT:
        throw DatabaseError(QStringLiteral("The statement was stopped before it finished."));
    default:
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
}

StatementPtr PrepareOne(sqlite3* db, std::string_view utf8) {
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, utf8.data(), static_cast<int>(utf8.size()), &raw, &tail) !=
        SQLITE_OK)
        ThrowSqliteError(db);
    StatementPtr statement(raw);
    if (!statement)
        throw DatabaseError(QStringLiteral("The statement is empty."));
    // Whatever follows must be nothing but blanks, comments and semicolons.
    const std::string_view rest(tail, static_cast<std::size_t>(utf8.data() + utf8.size() - tail));
    if (!rest.empty()) {
        sqlite3_stmt* next = nullptr;
        const char* ignored = nullptr;
        const int code =
            sqlite3_prepare_v2(db, rest.data(), static_cast<int>(rest.size()), &next, &ignored);
        StatementPtr second(next);
        if (code != SQLITE_OK || second)
            throw DatabaseError(QStringLiteral("Characters found after end of SQL statement."));
    }
    return statement;
}

void Execute(sqlite3* db, std::string_view utf8) {
    StatementPtr statement = PrepareOne(db, utf8);
    int code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    if (code != SQLITE_DONE)
        ThrowSqliteError(db);
}

void CreateTable(sqlite3* db, const QString& tableName, std::string_view utf8) {
    if (!tableName.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) {
        Execute(db, utf8);
        return;
    }
    // The names of the engine's own catalog cannot be given to another table.
    for (const char* catalog :
         {"sqlite_master", "sqlite_schema", "sqlite_temp_master", "sqlite_temp_schema"})
        if (tableName.compare(QLatin1String(catalog), Qt::CaseInsensitive) == 0)
            throw DatabaseError(QStringLiteral("The table \"%1\" cannot be read: the query engine "
                                               "keeps that name for its own catalog.")
                                    .arg(tableName));
    // The check of the name is skipped while the schema is writable, which defensive
    // mode forbids; both are set back whatever happens.
    struct SchemaChecksLifted {
        sqlite3* db;
        explicit SchemaChecksLifted(sqlite3* handle) : db(handle) {
            sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
            sqlite3_db_config(db, SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
        }
        ~SchemaChecksLifted() {
            sqlite3_db_config(db, SQLITE_DBCONFIG_WRITABLE_SCHEMA, 0, nullptr);
            sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        }
    } lifted(db);
    Execute(db, utf8);
}

QString QuoteName(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace jet
