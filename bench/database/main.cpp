// bench-dataset GENERATE.sql ROWS
//
// Writes a Record table of ROWS rows with our writer (GENERATE.sql fills it from the
// temporary table bench_size), opens it through Connection, and prints what the dataset
// layer costs against the engine and against reading the rows in place, each the best
// of three runs in this one process:
//   - Dataset::open of every record against Connection::query of the same statement;
//   - reading three fields of every row by name (first/next/eof, asFloat, asInteger,
//     isNull) against reading the same cells by column index;
//   - Locate on two keys of a 2,000-row conversion table against a hand-written scan.
#include "core/Error.h"
#include "database/Connection.h"
#include "database/Dataset.h"
#include "database/QueryCatalogue.h"
#include "database/Tdm.h"
#include "jetwriter/Convert.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Runs the work three times and keeps the fastest run, since other load on the machine can only
// make a run slower. The start value of 1e300 is larger than real timings, so the first run
// replaces it. The work passed in must be repeatable: it has to leave things so that it can start
// again.
double bestSeconds(const std::function<void()>& work) {
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

// The recursive query counts x from 0 to 1999. Integer division and remainder by 40 turn x into 50
// from-units (0 to 49) times 40 units (0 to 39), so each key pair occurs once. For x = 85 the row
// is (2, 5, 42.5).
QString conversionTableSql() {
    return QStringLiteral(
        "CREATE TABLE UNIT_CONVERSION (UNIT_ID_FROM_UNIT INTEGER, UNIT_ID INTEGER, MULTIPLIER "
        "DOUBLE);\n"
        "WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c WHERE x < 1999)\n"
        "INSERT INTO UNIT_CONVERSION SELECT x / 40, x % 40, x * 0.5 FROM c;\n");
}

int run(const QString& generateSqlPath, qint64 rows) {
    QFile generate(generateSqlPath);
    if (!generate.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("cannot read ") + generateSqlPath);
    // bench_size has to be created and filled before the generating script runs, because the
    // script reads its row count from there. The conversion table is appended straight after the
    // script's text, so the script must end its own last statement.
    const QString sql =
        QStringLiteral("CREATE TEMP TABLE bench_size(n); INSERT INTO bench_size VALUES (%1);\n")
            .arg(rows) +
        QString::fromUtf8(generate.readAll()) + conversionTableSql();
    // Declared before the connection and the datasets, so it is destroyed after them: the folder
    // and the database in it are deleted only once they are gone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.mdb"));
    std::printf("writing %lld Record rows...\n", static_cast<long long>(rows));
    jetwriter::ConvertSqlScript(sql.toStdString(), QFile::encodeName(path).toStdString());

    Connection connection;
    connection.setConnectionString(DataModuleConnectionString(path, QString()));
    QElapsedTimer openTimer;
    openTimer.start();
    connection.open();
    std::printf("open and import: %.3f s\n", static_cast<double>(openTimer.nsecsElapsed()) / 1e9);

    const QString statement = QStringLiteral("select * from Record");
    Dataset records(connection, QStringLiteral("qSearch"));
    records.sql() = {statement};

    // The engine alone: the same statement on the same connection, with its result thrown away.
    const double engineTime = bestSeconds([&] { (void)connection.query(statement, {}); });
    // Closing first makes each of the three runs do a full open. The last run leaves the dataset
    // open, which the reading loops below depend on.
    const double openTime = bestSeconds([&] {
        records.close();
        records.open();
    });

    // Collects something from every read and is printed as the checksum at the end, so the
    // compiler cannot drop the reads as unused work.
    double sink = 0;
    const double byName = bestSeconds([&] {
        // first() is needed in each run, since the run before it ended at eof.
        for (records.first(); !records.eof(); records.next()) {
            sink += records.asFloat(QStringLiteral("num_value"));
            sink += static_cast<double>(records.asInteger(QStringLiteral("unit_id")));
            sink += records.isNull(QStringLiteral("NK")) ? 1 : 0;
        }
    });
    const double byIndex = bestSeconds([&] {
        const QueryResult& result = records.rows();
        // The three names are looked up once per run, inside the timing, whereas the loop above
        // hands over a name with every single read. That difference is what the ratio shows.
        const int value = records.fieldIndex(QStringLiteral("num_value"));
        const int unit = records.fieldIndex(QStringLiteral("unit_id"));
        const int nk = records.fieldIndex(QStringLiteral("NK"));
        for (qsizetype row = 0; row < result.rowCount(); ++row) {
            sink += result.at(row, value).toDouble();
            sink += static_cast<double>(result.at(row, unit).toLongLong());
            sink += result.at(row, nk).isNull() ? 1 : 0;
        }
    });

    Dataset units(connection, QStringLiteral("qryghgunit"));
    units.sql() = UnitConversionQuery();
    units.open();
    constexpr int lookups = 20000;
    const double locateTime = bestSeconds([&] {
        // The keys stay within 0 to 49 and 0 to 39, so every look-up has a matching row. For i =
        // 123 they are 861 % 50 = 11 and 3, the row made from x = 443, with multiplier 221.5. The
        // pairs repeat after 200 look-ups.
        for (int i = 0; i < lookups; ++i)
            if (units.locate(QStringLiteral("UNIT_ID_FROM_UNIT;UNIT_ID"), {(i * 7) % 50, i % 40}))
                sink += units.asFloat(QStringLiteral("MULTIPLIER"));
    });
    // Searches for the same keys in the same order as the locate loop. Columns are taken by
    // position, so this relies on the query returning from-unit, unit and multiplier as its first
    // three columns.
    const double scanTime = bestSeconds([&] {
        const QueryResult& result = units.rows();
        for (int i = 0; i < lookups; ++i)
            for (qsizetype row = 0; row < result.rowCount(); ++row)
                if (result.at(row, 0).toLongLong() == (i * 7) % 50 &&
                    result.at(row, 1).toLongLong() == i % 40) {
                    sink += result.at(row, 2).toDouble();
                    // Leaves only the row loop, at the first match; the next look-up starts again
                    // from row 0.
                    break;
                }
    });

    std::printf("Record table, %lld rows; %d look-ups in %lld conversion rows\n",
                static_cast<long long>(records.recordCount()), lookups,
                static_cast<long long>(units.recordCount()));
    // In all three ratios the dataset layer is the numerator, so a figure above 1 is what it costs
    // on top of the plainer way.
    std::printf("  Dataset::open / Connection::query:        %.3f s / %.3f s = %.2f\n", openTime,
                engineTime, openTime / engineTime);
    std::printf("  three reads by name / by column index:    %.3f s / %.3f s = %.2f\n", byName,
                byIndex, byName / byIndex);
    std::printf("  Locate on two keys / hand-written scan:   %.3f s / %.3f s = %.2f\n", locateTime,
                scanTime, locateTime / scanTime);
    std::printf("  (checksum %g)\n", sink);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench-dataset GENERATE.sql ROWS\n");
        return 2;
    }
    try {
        // Text that is not a number turns into 0 rows here, as toLongLong reports no error by
        // itself.
        return run(QString::fromLocal8Bit(argv[1]), QByteArray(argv[2]).toLongLong());
    } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.text()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    // Reached only after one of the handlers has printed its message; 1 means a failed run, 2 a
    // wrong call.
    return 1;
}
