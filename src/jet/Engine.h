#pragma once

#include "core/QueryCursor.h"
#include "core/QueryResult.h"

#include <QString>
#include <QStringList>

#include <memory>

struct OpenProgress;

namespace jet {

// A Jet 4 database, opened once: the file's header and database password are checked,
// every user table is copied into an in-memory SQLite database (a large one is
// read in place in the file, which stays mapped read-only), and from then on
// every statement runs there, read-only, with the Jet dialect's semantics. A
// statement fails with a clear message once another program has changed the file.
class Engine {
public:
    // Throws DatabaseError with a clear message when the file cannot be opened or
    // read, is not a Jet 4 database, or the password does not match
    // ("Not a valid password."). Adds each page read to progress (may be null), from
    // the threads that read them.
    static std::unique_ptr<Engine> open(const QString& path, const QString& password,
                                        OpenProgress* progress = nullptr);

    virtual ~Engine() = default;

    // Runs one statement of the Jet dialect with its named text parameters and
    // returns all of its rows. Throws DatabaseError with the engine's message.
    virtual QueryResult query(const QString& statement,
                              const QueryParameters& parameters = {}) const = 0;

    // Runs one statement as query() does, its rows read one at a time as the cursor
    // moves. The cursor must not outlive the engine. Throws DatabaseError.
    virtual std::unique_ptr<QueryCursor> cursor(const QString& statement,
                                                const QueryParameters& parameters = {}) const = 0;

    // The names of the tables the database holds, as the file spells them.
    virtual QStringList tableNames() const = 0;

    // Stops the statement that runs now, which then fails with a message that says so.
    // Safe to call from another thread while query() runs.
    virtual void interrupt() const = 0;

protected:
    Engine() = default;
};

} // namespace jet
