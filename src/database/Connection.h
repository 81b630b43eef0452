#pragma once

#include "core/QueryCursor.h"
#include "core/QueryResult.h"

#include <QString>

#include <memory>

struct OpenProgress;

namespace jet {
class Engine;
}

// The one connection to the inventory database. Its connection string is a list of
// key=value pairs joined by ';'; "Data Source" names the file and
// "Jet OLEDB:Database Password" gives the database password.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void setConnectionString(const QString& text);
    // Before open: the string as set. After open: the full form the provider reports,
    // in which ";Mode=Share Deny None" directly follows the data source, with the
    // password masked.
    QString connectionString() const;
    QString dataSource() const; // the parsed "Data Source" value

    // Throws DatabaseError. Adds each page read to progress (may be null), from the
    // threads that read them.
    void open(OpenProgress* progress = nullptr);
    void close();
    bool isOpen() const { return engine_ != nullptr; }

    // Runs one statement; throws DatabaseError, also when the connection is closed.
    QueryResult query(const QString& statement, const QueryParameters& parameters) const;

    // Runs one statement, its rows read as the cursor moves; the cursor must not outlive
    // the connection's opening. Throws DatabaseError, also when the connection is closed.
    std::unique_ptr<QueryCursor> cursor(const QString& statement,
                                        const QueryParameters& parameters) const;

    // The tables the open database holds; throws DatabaseError when it is closed.
    QStringList tableNames() const;
    // Stops the statement running now (from another thread); nothing when closed.
    void interrupt() const;

private:
    QString connectionString_;
    std::unique_ptr<jet::Engine> engine_;
};
