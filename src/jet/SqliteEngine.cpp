/*
 * Runs queries against an in-memory SQLite database and gives back their rows, collected in one
 * result or one at a time through a cursor. CreateJetDatabase opens and configures the connection;
 * it stays writable until makeReadOnly, after which statements can only read. query and cursor
 * take the same path: prepareQuery adapts, prepares and checks the statement and binds its
 * parameters, then a SqliteCursor steps through it. Declared column types turn stored integers and
 * texts back into Booleans and dates. The engine shares its FileImage with the cursors, which ask
 * it for changes when a statement ends or fails.
 */
#include "jet/SqliteEngine.h"

#include "core/Error.h"
#include "jet/Collation.h"
#include "jet/Dialect.h"
#include "jet/JetRound.h"
#include "jet/MemoryLimit.h"

#include <QDateTime>

#include <memory>
#include <utility>

namespace jet {

namespace {

// Reading is all a statement may do once the import is done.
int readOnlyAuthorizer(void*, int action, const char*, const char*, const char*, const char*) {
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

// Matches parameters by name, without regard to case; the first of two equal names wins. A
// parameter with no name, such as a bare "?", finds no value and throws like a missing one.
void bindParameters(sqlite3_stmt* statement, const QueryParameters& parameters) {
    const int count = sqlite3_bind_parameter_count(statement);
    // SQLite numbers parameters from 1.
    for (int i = 1; i <= count; ++i) {
        const char* rawName = sqlite3_bind_parameter_name(statement, i);
        // The name comes with its prefix character, which is skipped: ":City" is looked up as
        // "City".
        const QString name = rawName != nullptr ? QString::fromUtf8(rawName + 1) : QString();
        const QueryParameter* found = nullptr;
        for (const QueryParameter& parameter : parameters)
            if (!name.isEmpty() && parameter.name.compare(name, Qt::CaseInsensitive) == 0) {
                found = &parameter;
                break;
            }
        if (found == nullptr)
            throw DatabaseError(
                QStringLiteral("No value given for one or more required parameters."));
        const QString& value = found->value;
        // The length is in bytes, two for each UTF-16 unit. The value is bound as text whatever it
        // stands for; SQLite converts it when it is compared with a column of numeric affinity.
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the statement may outlive
        // parameters.
        sqlite3_bind_text16(statement, i, value.utf16(), static_cast<int>(value.size() * 2),
                            SQLITE_TRANSIENT);
    }
}

// What a column's declared type says about reading its cells, worked out once per
// statement rather than for every cell.
enum class DeclaredKind { Other, Boolean, DateTime };

DeclaredKind declaredKind(sqlite3_stmt* statement, int column) {
    // SQLite gives a declared type only for a result column that is a plain table column. For an
    // expression the pointer is null, so a computed 0 or 1 stays a number.
    const char* declared = sqlite3_column_decltype(statement, column);
    if (declared != nullptr && sqlite3_stricmp(declared, "BOOLEAN") == 0)
        return DeclaredKind::Boolean;
    if (declared != nullptr && sqlite3_stricmp(declared, "DATETIME") == 0)
        return DeclaredKind::DateTime;
    return DeclaredKind::Other;
}

// The stored type of the cell decides first, as SQLite lets it differ from the declared one; the
// declared kind only refines integers and texts.
QVariant cellValue(sqlite3_stmt* statement, int column, DeclaredKind declared) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
        const qint64 value = sqlite3_column_int64(statement, column);
        if (declared == DeclaredKind::Boolean)
            return QVariant(value != 0);
        return QVariant(value);
    }
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: {
        // sqlite3_column_text comes before sqlite3_column_bytes, so that the length is that of the
        // UTF-8 form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        const QString value = QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
        if (declared == DeclaredKind::DateTime) {
            // A stored date has no time zone: it is read as a wall-clock time in UTC,
            // where every day has every hour (in local time a date in the hour that
            // summer time skips would not exist).
            const QDate day = QDate::fromString(value.left(10), QStringLiteral("yyyy-MM-dd"));
            // The layout is the one decodeDateTime writes: "1999-12-31 23:59:59" has 19
            // characters, and a longer text carries milliseconds, as in "1999-12-31 23:59:59.250".
            // The time starts at position 11, after the blank.
            const QTime time =
                QTime::fromString(value.mid(11), value.size() > 19 ? QStringLiteral("HH:mm:ss.zzz")
                                                                   : QStringLiteral("HH:mm:ss"));
            const QDateTime date(day, time, Qt::UTC);
            if (day.isValid() && time.isValid() && value.size() > 10 && value.at(10) == u' ')
                return QVariant(date);
        }
        // A text in a DATETIME column that does not parse as a date comes back as it is stored.
        return QVariant(value);
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(statement, column)));
    }
    default:
        // NULL becomes an invalid QVariant, distinct from an empty text or blob.
        return QVariant();
    }
}

} // namespace

SqlitePtr CreateJetDatabase() {
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(":memory:", &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite may hand out a connection even when opening fails, so it gets its owner before the
    // code is checked.
    SqlitePtr db(raw);
    if (code != SQLITE_OK)
        throw DatabaseError(QStringLiteral("The query engine cannot be started: %1")
                                .arg(QString::fromUtf8(sqlite3_errstr(code))));
    // With no attached databases allowed, ATTACH fails during the import too, before the
    // authorizer is in place.
    sqlite3_limit(db.get(), SQLITE_LIMIT_ATTACHED, 0);
    for (const auto& [option, value] :
         {std::pair{SQLITE_DBCONFIG_DEFENSIVE, 1}, std::pair{SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
          std::pair{SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0},
          std::pair{SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0}})
        if (sqlite3_db_config(db.get(), option, value, nullptr) != SQLITE_OK)
            ThrowSqliteError(db.get());
    AllowImportMemory();
    // Building the indexes after the load sorts 5 million keys and more: let the sorter
    // use a few worker threads.
    Execute(db.get(), "PRAGMA threads = 4");
    // The collation has to be known before tables are created, as DeclaredType declares text
    // columns with COLLATE JET.
    RegisterJetCollation(db.get());
    RegisterJetRound(db.get());
    return db;
}

SqliteEngine::SqliteEngine(SqlitePtr db) : db_(std::move(db)) {}

void SqliteEngine::makeReadOnly() {
    Execute(db_.get(), "PRAGMA query_only = 1");
    sqlite3_set_authorizer(db_.get(), readOnlyAuthorizer, nullptr);
    LimitToStatementMemory();
}

// Cursors take their own share of the file when they are made, so this affects only those made
// afterwards. Without a call file_ stays null and no change is looked for.
void SqliteEngine::readsFrom(std::shared_ptr<const FileImage> file) {
    file_ = std::move(file);
}

QStringList SqliteEngine::tableNames() const {
    // This works after makeReadOnly as well, since it needs no more than SELECT and READ. The
    // names come in binary order, capitals before small letters: "Zoo" precedes "apple".
    StatementPtr statement =
        PrepareOne(db_.get(), "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
    QStringList names;
    int code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW)
        names << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
    if (code != SQLITE_DONE)
        ThrowSqliteError(db_.get());
    return names;
}

// SQLite allows this call from another thread while a statement runs, as long as the connection
// stays open. The interrupted step returns an error code, which next() reports.
void SqliteEngine::interrupt() const {
    sqlite3_interrupt(db_.get());
}

namespace {

// The statement prepared in the engine's dialect, its parameters bound; refused when it
// would write.
StatementPtr prepareQuery(sqlite3* db, const QString& statement,
                          const QueryParameters& parameters) {
    const AdaptedStatement adapted = AdaptStatement(statement);
    QByteArray text = adapted.text.toUtf8();
    StatementPtr prepared =
        PrepareOne(db, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    // The statement is prepared once as it stands, because its column count is known only then.
    // Three columns give "ORDER BY 1, 2, 3". The line break before ORDER BY keeps a "--" comment
    // at the end of the text from swallowing it.
    if (adapted.needsUnionOrder) {
        // Sorted by every column, first to last, with the columns' own collations.
        QByteArray order = "\nORDER BY ";
        for (int i = 1; i <= sqlite3_column_count(prepared.get()); ++i)
            order += (i > 1 ? ", " : "") + QByteArray::number(i);
        text += order;
        prepared = PrepareOne(
            db, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    }
    if (!sqlite3_stmt_readonly(prepared.get()))
        throw DatabaseError(QStringLiteral(
            "The database is open for reading only; statements that change it are refused."));
    bindParameters(prepared.get(), parameters);
    return prepared;
}

// The rows of a running statement, one at a time. When the statement ends, or fails,
// a database file changed by another program meanwhile is said to be so: a page cut off
// by a shortened file reads as zeros and fails the statement as damaged, or ends it early.
class SqliteCursor final : public QueryCursor {
public:
    // Column names and declared kinds are read once here; declared_ has one entry for each column,
    // which declared() relies on when it indexes without a check.
    SqliteCursor(sqlite3* db, StatementPtr statement, std::shared_ptr<const FileImage> file)
        : db_(db), statement_(std::move(statement)), file_(std::move(file)) {
        sqlite3_stmt* running = statement_.get();
        const int count = sqlite3_column_count(running);
        declared_.resize(static_cast<std::size_t>(count));
        for (int c = 0; c < count; ++c) {
            columns_ << QString::fromUtf8(sqlite3_column_name(running, c));
            declared_[static_cast<std::size_t>(c)] = declaredKind(running, c);
        }
    }

    const QStringList& columns() const override { return columns_; }

    bool next() override {
        const int code = sqlite3_step(statement_.get());
        if (code == SQLITE_ROW)
            return true;
        // The file is asked first, so that a change by another program is reported instead of the
        // error it caused. It is asked on a normal end as well, because a shortened file can look
        // like one.
        if (file_)
            file_->throwIfChanged();
        if (code != SQLITE_DONE)
            ThrowSqliteError(db_);
        return false;
    }

    CellType type(int column) const override {
        switch (sqlite3_column_type(statement_.get(), column)) {
        case SQLITE_NULL:
            return CellType::Null;
        case SQLITE_INTEGER:
            // Booleans and dates are Other: neither number() nor text() would give their meaning,
            // so a caller takes them from value().
            return declared(column) == DeclaredKind::Boolean ? CellType::Other : CellType::Number;
        case SQLITE_FLOAT:
            return CellType::Number;
        case SQLITE_TEXT:
            return declared(column) == DeclaredKind::DateTime ? CellType::Other : CellType::Text;
        default:
            return CellType::Other;
        }
    }

    double number(int column) const override {
        return sqlite3_column_double(statement_.get(), column);
    }

    // The view points into SQLite's own memory and holds until the next step, or until the cell is
    // converted to another type; a caller that keeps the text must copy it.
    QByteArrayView text(int column) const override {
        const auto* text =
            reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
        return {text, sqlite3_column_bytes(statement_.get(), column)};
    }

    QVariant value(int column) const override {
        return cellValue(statement_.get(), column, declared(column));
    }

private:
    DeclaredKind declared(int column) const { return declared_[static_cast<std::size_t>(column)]; }

    // Borrowed from the engine and used for error messages; statement_ is what the cursor owns.
    sqlite3* db_;
    StatementPtr statement_;
    std::shared_ptr<const FileImage> file_;
    QStringList columns_;
    std::vector<DeclaredKind> declared_;
};

} // namespace

std::unique_ptr<QueryCursor> SqliteEngine::cursor(const QString& statement,
                                                  const QueryParameters& parameters) const {
    return std::make_unique<SqliteCursor>(db_.get(), prepareQuery(db_.get(), statement, parameters),
                                          file_);
}

QueryResult SqliteEngine::query(const QString& statement, const QueryParameters& parameters) const {
    SqliteCursor rows(db_.get(), prepareQuery(db_.get(), statement, parameters), file_);
    QueryResult result;
    result.columns = rows.columns();
    const auto columns = static_cast<int>(result.columns.size());
    // Cells are stored row after row without separators: with 3 columns, row 2, column 1 (both
    // from 0) is cell 2 * 3 + 1 = 7. A query with no rows still has its column names.
    while (rows.next())
        for (int c = 0; c < columns; ++c)
            result.cells.push_back(rows.value(c));
    return result;
}

} // namespace jet
