#include "Convert.h"

#include "Error.h"
#include "SqliteSource.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace jetwriter {

namespace {

struct ConnectionDeleter {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

Connection open(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    Connection connection(db);
    if (rc != SQLITE_OK)
        throw WriteError("cannot open " + path + ": " +
                         (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    return connection;
}

void write(sqlite3* db, const std::string& outputPath, const WriterOptions& options) {
    DatabaseWriter writer(outputPath, options);
    copySqliteDatabase(db, writer);
    writer.finish();
}

bool endsWithSql(const std::string& path) {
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

void convertSqlScript(const std::string& sqlText, const std::string& outputPath,
                      const WriterOptions& options) {
    Connection db =
        open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    char* message = nullptr;
    if (sqlite3_exec(db.get(), sqlText.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errmsg(db.get());
        sqlite3_free(message);
        throw WriteError("the SQL script fails: " + text);
    }
    write(db.get(), outputPath, options);
}

void convertSqlScript(const std::string& sqlText, const std::string& outputPath,
                      const std::optional<std::u16string>& password) {
    convertSqlScript(sqlText, outputPath, WriterOptions{password, std::nullopt});
}

void convertSqliteFile(const std::string& sqlitePath, const std::string& outputPath,
                       const WriterOptions& options) {
    {
        std::ifstream in(sqlitePath, std::ios::binary);
        char magic[16] = {};
        if (!in)
            throw WriteError("cannot read " + sqlitePath);
        in.read(magic, sizeof magic);
        if (std::string(magic, sizeof magic) != std::string("SQLite format 3\0", 16))
            throw WriteError(sqlitePath + " is neither a SQLite database nor a .sql script");
    }
    Connection db = open(sqlitePath, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    write(db.get(), outputPath, options);
}

void convertInputFile(const std::string& inputPath, const std::string& outputPath,
                      const WriterOptions& options) {
    if (endsWithSql(inputPath))
        convertSqlScript(readFile(inputPath), outputPath, options);
    else
        convertSqliteFile(inputPath, outputPath, options);
}

} // namespace jetwriter
