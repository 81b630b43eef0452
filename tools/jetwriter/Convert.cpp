/*
 * Turns a SQL script or a SQLite file into a Jet database by way of one SQLite connection. A
 * script runs in an in-memory database under an authorizer, which is taken off before the copy; a
 * database file is checked by its first bytes and opened read-only. Both ways meet in write(),
 * which copies the tables through a DatabaseWriter and finishes it. Failures travel as exceptions,
 * and the connection closes itself as they pass.
 */
#include "Convert.h"

#include "Error.h"
#include "SqliteSource.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace jetwriter {

namespace {

struct ConnectionDeleter {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

Connection open(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    // SQLite usually hands out a handle even when opening fails, so it is owned before the result
    // is checked. The error text is read while that handle is still open; without a handle it
    // comes from the result code alone.
    Connection connection(db);
    if (rc != SQLITE_OK)
        throw WriteError("cannot open " + path + ": " +
                         (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    return connection;
}

// SQLite passes a null name for actions tied to no database; that counts as not main.
bool isMain(const char* database) {
    return database != nullptr && std::strcmp(database, "main") == 0;
}

// A script makes the tables of its own database (with their indexes), fills them and
// changes their rows; it may drop a helper table again. Nothing else: no ATTACH (which
// creates files), no PRAGMA, no extension, no temporary, virtual or other objects.
int scriptAuthorizer(void*, int action, const char*, const char* second, const char* database,
                     const char*) {
    // SQLite asks this while it prepares a statement, so a refused statement does not run at all,
    // though those before it in the script have. An action without a case here is refused.
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_RECURSIVE:
    case SQLITE_TRANSACTION:
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        // For a function call SQLite passes the function's name in this argument. The comparison
        // ignores case, as SQL does with function names.
        return second != nullptr && sqlite3_stricmp(second, "load_extension") == 0 ? SQLITE_DENY
                                                                                   : SQLITE_OK;
    case SQLITE_CREATE_TABLE:
    case SQLITE_DROP_TABLE:
    case SQLITE_CREATE_INDEX: // also what a UNIQUE or PRIMARY KEY makes
    case SQLITE_DROP_INDEX:
    case SQLITE_INSERT:
    case SQLITE_UPDATE: // also what creating and dropping do to the schema table
    case SQLITE_DELETE: // DROP TABLE empties the table first
        // The schema table itself stays out of reach: defensive mode refuses writing it.
        return isMain(database) ? SQLITE_OK : SQLITE_DENY;
    default:
        return SQLITE_DENY;
    }
}

// Has to run before the script's first statement, because the authorizer is consulted only for
// statements prepared after it is set.
void restrictScript(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_set_authorizer(db, scriptAuthorizer, nullptr);
}

void write(sqlite3* db, const std::string& outputPath, const WriterOptions& options) {
    DatabaseWriter writer(outputPath, options);
    CopySqliteDatabase(db, writer);
    // Reached only when the whole copy succeeds. An exception from the copy destroys the writer
    // unfinished, so nothing is put at the output path.
    writer.finish();
}

bool endsWithSql(const std::string& path) {
    // Without this test, size() - 4 would wrap around for a shorter path.
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".sql";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw WriteError("cannot read " + path);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace

void ConvertSqlScript(const std::string& sqlText, const std::string& outputPath,
                      const WriterOptions& options) {
    Connection db =
        open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    restrictScript(db.get());
    char* message = nullptr;
    if (sqlite3_exec(db.get(), sqlText.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errmsg(db.get());
        // A function refused is reported as a plain error, with the authorizer's words.
        const bool refused =
            sqlite3_errcode(db.get()) == SQLITE_AUTH || text.rfind("not authorized", 0) == 0;
        sqlite3_free(message);
        if (refused)
            throw WriteError("the SQL script does what a script may not (it may only create, "
                             "fill, update, delete from and drop tables of its own database): " +
                             text);
        throw WriteError("the SQL script fails: " + text);
    }
    sqlite3_set_authorizer(db.get(), nullptr, nullptr); // the copy reads the schema its own way
    write(db.get(), outputPath, options);
}

void ConvertSqlScript(const std::string& sqlText, const std::string& outputPath,
                      const std::optional<std::u16string>& password) {
    ConvertSqlScript(sqlText, outputPath, WriterOptions{password, std::nullopt});
}

void ConvertSqliteFile(const std::string& sqlitePath, const std::string& outputPath,
                       const WriterOptions& options) {
    {
        std::ifstream in(sqlitePath, std::ios::binary);
        // Zero-filled, so that an empty file is compared as sixteen zero bytes and is refused.
        char magic[16] = {};
        if (!in)
            throw WriteError("cannot read " + sqlitePath);
        in.read(magic, sizeof magic);
        // The length 16 is given on both sides because the signature ends in a zero byte, which a
        // plain C string would drop. The test comes before opening because SQLite reads a file
        // lazily and would report a foreign one only at the first query.
        if (std::string(magic, sizeof magic) != std::string("SQLite format 3\0", 16))
            throw WriteError(sqlitePath + " is neither a SQLite database nor a .sql script");
    }
    Connection db = open(sqlitePath, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    write(db.get(), outputPath, options);
}

void ConvertInputFile(const std::string& inputPath, const std::string& outputPath,
                      const WriterOptions& options) {
    struct stat input {};
    struct stat output {};
    // Device and inode are compared instead of the path text, so another spelling of the input's
    // path, or a link to it, is caught too. An output that does not exist yet fails its stat and
    // passes.
    if (::stat(inputPath.c_str(), &input) == 0 && ::stat(outputPath.c_str(), &output) == 0 &&
        input.st_dev == output.st_dev && input.st_ino == output.st_ino)
        throw WriteError("the output " + outputPath + " is the input itself");
    if (endsWithSql(inputPath))
        ConvertSqlScript(readFile(inputPath), outputPath, options);
    else
        ConvertSqliteFile(inputPath, outputPath, options);
}

} // namespace jetwriter
