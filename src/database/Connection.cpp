/*
 * Keeps the connection string and, while open, the engine that runs the statements. Whether
 * engine_ is set is the whole open state: open() fills it from the string's data source and
 * password, and close() drops it. Statements and table names go straight to the engine and throw
 * without one.
 */
#include "database/Connection.h"

#include "core/Error.h"
#include "database/ConnectionString.h"
#include "database/ProviderConnectionString.h"
#include "jet/Engine.h"

namespace {

const QString DataSourceKey = QStringLiteral("Data Source");
const QString DatabasePasswordKey = QStringLiteral("Jet OLEDB:Database Password");

} // namespace

// Defined here because destroying the unique_ptr needs the complete jet::Engine, which the header
// only declares.
Connection::Connection() = default;
Connection::~Connection() = default;

void Connection::setConnectionString(const QString& text) {
    if (isOpen())
        throw DatabaseError(QStringLiteral("Operation is not allowed when the object is open."));
    connectionString_ = text;
}

QString Connection::connectionString() const {
    if (!isOpen())
        return connectionString_;
    // This parse repeats one that succeeded in open(), as the string cannot be changed while open.
    return ProviderConnectionString(ParseConnectionString(connectionString_));
}

QString Connection::dataSource() const {
    return ConnectionStringValue(ParseConnectionString(connectionString_), DataSourceKey);
}

void Connection::open(OpenProgress* progress) {
    if (isOpen())
        return;
    const ConnectionStringPairs pairs = ParseConnectionString(connectionString_);
    // If this throws, engine_ stays null and the connection still counts as closed.
    engine_ = jet::Engine::open(ConnectionStringValue(pairs, DataSourceKey),
                                ConnectionStringValue(pairs, DatabasePasswordKey), progress);
}

void Connection::close() {
    engine_.reset();
}

namespace {
[[noreturn]] void throwClosed() {
    throw DatabaseError(QStringLiteral("Operation is not allowed when the object is closed."));
}
} // namespace

QueryResult Connection::query(const QString& statement, const QueryParameters& parameters) const {
    if (!isOpen())
        throwClosed();
    return engine_->query(statement, parameters);
}

std::unique_ptr<QueryCursor> Connection::cursor(const QString& statement,
                                                const QueryParameters& parameters) const {
    if (!isOpen())
        throwClosed();
    return engine_->cursor(statement, parameters);
}

QStringList Connection::tableNames() const {
    if (!isOpen())
        throwClosed();
    return engine_->tableNames();
}

void Connection::interrupt() const {
    if (isOpen())
        engine_->interrupt();
}
