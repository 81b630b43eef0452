// Writing generated Record rows straight through the writer's API, against sqlite3 inserting
// the same rows (prepared statement, one transaction) into a database file. The rows are
// made the same way for both, so the figures compare the writing alone.
//   bench-mkdb-direct [ROWS] [DIRECTORY]
#include "jetwriter/DatabaseWriter.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using jetwriter::ColumnType;
using jetwriter::Value;

// One row in neutral form, filled by makeRow and read by both writers. The five integers stand in
// the order of the table's first five columns. number means something only if hasNumber is set,
// and the three pointers refer to fixed strings that the row does not own.
struct RecordRow {
    std::int64_t ints[5];
    bool hasNumber;
    double number;
    std::string stringValue; // empty = NULL
    const char* nk;          // nullptr = NULL
    const char* method;
    const char* efUsed;
};

// The same shape as bench/mkdb/generate.sql.
void makeRow(std::int64_t x, RecordRow& row) {
    // Everything follows from x alone, so both writers get identical rows. For x = 100 the
    // integers are 100, 21, 3, 1901 and 41, the number is 7797.74, a text is present, and the
    // codes are "NE", "T1" and "CS,PS".
    row.ints[0] = x;
    row.ints[1] = 1 + x % 40;
    row.ints[2] = 1 + (x / 40) % 35;
    row.ints[3] = 1 + (x * 7919) % 5000;
    row.ints[4] = 1 + (x * 31) % 60;
    row.hasNumber = x % 11 != 0;
    // The remainder keeps the number between 0 and 10000.02 with two decimals. The product fits
    // into 64 bits up to an x of about 3.47 billion.
    row.number = static_cast<double>((x * 2654435761LL) % 1000003) / 100.0;
    // The caller reuses the row, so without this the text of every tenth record would stay on for
    // the nine after it.
    row.stringValue.clear();
    if (x % 10 == 0)
        row.stringValue = "Text value of record " + std::to_string(x) + ", with some description";
    // Static, because the row keeps pointers to these strings after the function has returned.
    static const char* const nks[] = {"NO", "NE", "IE,NA"};
    static const char* const methods[] = {"T1", "T2", "CS"};
    static const char* const efs[] = {"D", "CS,PS"};
    // The comparison is also the bounds check for the index: only remainders 0 to 2 reach the
    // array, and the other six of nine give NULL. The next two lines do the same, with NULL in one
    // row of four and one of three.
    row.nk = x % 9 < 3 ? nks[x % 9] : nullptr;
    row.method = x % 4 < 3 ? methods[x % 4] : nullptr;
    row.efUsed = x % 3 < 2 ? efs[x % 3] : nullptr;
}

double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Follows the order the writer is used in: beginTable with the columns, addRow for each row, then
// finish. finish belongs to the timed work, just as the commit and close do on the SQLite side.
void writeJet(const std::string& path, std::int64_t rows) {
    jetwriter::DatabaseWriter writer(path);
    writer.beginTable({"Record",
                       {{"id", ColumnType::Long, 0},
                        {"infosource_id", ColumnType::Long, 0},
                        {"inv_year_id", ColumnType::Long, 0},
                        {"variable_id", ColumnType::Long, 0},
                        {"unit_id", ColumnType::Long, 0},
                        {"num_value", ColumnType::Double, 0},
                        {"String_value", ColumnType::Text, 255},
                        {"NK", ColumnType::Text, 20},
                        {"Method", ColumnType::Text, 255},
                        {"EF_used", ColumnType::Text, 255}}});
    RecordRow row;
    // Reused for all rows. Each of the ten entries is assigned in every pass, so no value carries
    // over, and their positions must match the column list above.
    Value values[10];
    const auto text = [](const char* s) { return s ? Value::ofText(s) : Value::null(); };
    for (std::int64_t x = 1; x <= rows; ++x) {
        makeRow(x, row);
        for (int i = 0; i < 5; ++i)
            values[i] = Value::ofInteger(row.ints[i]);
        values[5] = row.hasNumber ? Value::ofReal(row.number) : Value::null();
        values[6] = row.stringValue.empty() ? Value::null() : Value::ofText(row.stringValue);
        values[7] = text(row.nk);
        values[8] = text(row.method);
        values[9] = text(row.efUsed);
        writer.addRow(values);
    }
    writer.finish();
}

// Accepts SQLITE_DONE as well as SQLITE_OK, since a finished INSERT step reports DONE. Anything
// else becomes an exception with the connection's message.
void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
}

void writeSqlite(const std::string& path, std::int64_t rows) {
    sqlite3* db = nullptr;
    check(sqlite3_open(path.c_str(), &db), db);
    // BEGIN comes after the table is made and stays open until the COMMIT below. Without it SQLite
    // would commit every INSERT separately, and the figure would mostly measure commits.
    check(sqlite3_exec(
              db,
              "CREATE TABLE Record (id INTEGER, infosource_id INTEGER, inv_year_id INTEGER,"
              " variable_id INTEGER, unit_id INTEGER, num_value DOUBLE, String_value VARCHAR(255),"
              " NK VARCHAR(20), Method TEXT, EF_used TEXT); BEGIN",
              nullptr, nullptr, nullptr),
          db);
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO Record VALUES (?,?,?,?,?,?,?,?,?,?)", -1, &insert,
                             nullptr),
          db);
    RecordRow row;
    // SQLITE_STATIC tells SQLite not to copy the text, so it must stay unchanged until the step is
    // done. That holds here: the row is refilled only in the next pass, after the reset.
    const auto bindText = [&](int i, const char* s) {
        if (s)
            sqlite3_bind_text(insert, i, s, -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(insert, i);
    };
    for (std::int64_t x = 1; x <= rows; ++x) {
        makeRow(x, row);
        // SQLite numbers its parameters from 1, hence i + 1.
        for (int i = 0; i < 5; ++i)
            sqlite3_bind_int64(insert, i + 1, row.ints[i]);
        // NULL has to be bound explicitly, because sqlite3_reset keeps the old bindings and the
        // number of the previous row would be inserted again.
        if (row.hasNumber)
            sqlite3_bind_double(insert, 6, row.number);
        else
            sqlite3_bind_null(insert, 6);
        bindText(7, row.stringValue.empty() ? nullptr : row.stringValue.c_str());
        bindText(8, row.nk);
        bindText(9, row.method);
        bindText(10, row.efUsed);
        check(sqlite3_step(insert), db);
        // Makes the statement ready for new bindings; binding to one that has been stepped and not
        // reset fails.
        sqlite3_reset(insert);
    }
    // The statement has to go before the connection, as sqlite3_close refuses to close while one
    // is still open.
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t rows = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    const std::filesystem::path directory =
        argc > 2 ? argv[2] : std::filesystem::temp_directory_path();
    const std::string jetPath = (directory / "bench-direct.mdb").string();
    const std::string sqlitePath = (directory / "bench-direct.db").string();
    try {
        double jetTime = 1e9;
        double sqliteTime = 1e9;
        // The two writers take turns, so a slow spell of the machine is less likely to hit only
        // one of them.
        for (int run = 0; run < 3; ++run) { // fastest of three
            // Removed outside the timing and before every run, since CREATE TABLE fails if the
            // table is left from an earlier one. A file that does not exist is no error here.
            std::filesystem::remove(sqlitePath);
            sqliteTime = std::min(sqliteTime, seconds([&] { writeSqlite(sqlitePath, rows); }));
            jetTime = std::min(jetTime, seconds([&] { writeJet(jetPath, rows); }));
        }
        // Sizes are those of the files from the last run, read before both are deleted below.
        // Every run writes the same rows.
        const auto jetSize = static_cast<double>(std::filesystem::file_size(jetPath));
        const auto sqliteSize = static_cast<double>(std::filesystem::file_size(sqlitePath));
        std::printf("Record table, %lld rows generated in the program, written directly\n",
                    static_cast<long long>(rows));
        std::printf("  sqlite3 (prepared INSERT, one transaction): %7.3f s  %8.1f MiB\n",
                    sqliteTime, sqliteSize / 1048576);
        std::printf("  jetwriter::DatabaseWriter:                  %7.3f s  %8.1f MiB\n", jetTime,
                    jetSize / 1048576);
        // Below 1 means the writer is faster, or its file smaller, than SQLite's.
        std::printf("  ratio writer / sqlite3: time %.2f, size %.2f\n", jetTime / sqliteTime,
                    jetSize / sqliteSize);
        std::filesystem::remove(jetPath);
        std::filesystem::remove(sqlitePath);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-mkdb-direct: %s\n", error.what());
        return 1;
    }
    return 0;
}
