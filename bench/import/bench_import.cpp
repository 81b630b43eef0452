// Opens a database through the program's own path and times it, then times the normal
// search's record query for one variable. Prints "open_seconds query_seconds peak_rss_bytes".
#include "jet/Engine.h"

#include <QElapsedTimer>
#include <QString>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The normal search for one numeric variable with every choice "ALL": all parties,
// years and submissions, each record with its own unit.
const char* recordQuery =
    "SELECT r.id AS RecordID, p.name AS Party, i.Submission_year + '-v' + i.version_no AS "
    "Submission,\n"
    "y.Year AS [Year], r.num_value AS [Value], r.NK AS NotationKeys, u.name AS [Unit], r.Method,\n"
    "r.EF_used, i.Infosource_type\n"
    "FROM Record r, Unit u, Infosource i, Party p, Inv_year y, Variable v\n"
    "WHERE r.infosource_id = i.id AND i.party_id = p.id AND r.inv_year_id = y.id\n"
    "AND r.variable_id = v.id AND r.unit_id = u.id AND r.variable_id = 1234\n"
    "ORDER BY p.name, y.year, i.INFOSOURCE_TYPE";

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_import DATABASE.mdb\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    const auto engine = jet::Engine::open(QString::fromLocal8Bit(argv[1]), QString());
    const double openSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    std::vector<double> queryTimes;
    qsizetype rows = 0;
    for (int run = 0; run < 5; ++run) {
        timer.restart();
        rows = engine->query(QString::fromLatin1(recordQuery)).rowCount();
        queryTimes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(queryTimes.begin(), queryTimes.end());

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.6f %.6f %lld %lld\n", openSeconds, queryTimes[queryTimes.size() / 2],
                static_cast<long long>(usage.ru_maxrss) * 1024, static_cast<long long>(rows));
    return 0;
}
