#pragma once

#include "jet/Engine.h"
#include "jet/FileImage.h"
#include "jet/Sqlite.h"

namespace jet {

// The engine behind jet::Engine: an in-memory SQLite database that holds the
// imported tables. Once made read-only it refuses every statement that would write,
// attach another database or change a setting.
class SqliteEngine final : public Engine {
public:
    explicit SqliteEngine(SqlitePtr db);

    // Ends the import: from here on, statements only read.
    void makeReadOnly();

    // The file whose pages the tables read in place reach: a statement fails once
    // another program has changed it, rather than give rows of two different files.
    void readsFrom(std::shared_ptr<const FileImage> file);

    sqlite3* handle() const { return db_.get(); }

    QueryResult query(const QString& statement,
                      const QueryParameters& parameters = {}) const override;
    std::unique_ptr<QueryCursor> cursor(const QString& statement,
                                        const QueryParameters& parameters = {}) const override;
    QStringList tableNames() const override;
    void interrupt() const override;

private:
    SqlitePtr db_;
    std::shared_ptr<const FileImage> file_;
};

// A fresh in-memory database with the Jet collation and functions registered, set up
// for statements that come from outside: no trusted schema, the defensive mode on, the
// two-argument fts3_tokenizer (which hands out native addresses) off.
SqlitePtr CreateJetDatabase();

} // namespace jet
