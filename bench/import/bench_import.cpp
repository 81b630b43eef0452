// Opens a database as the program does before its main window can show (the data module
// made on a folder that holds the file as Talvenor.mdb: the file read and checked, the
// program's tables checked, the fixed queries opened) and times it, then times the normal
// search's record query for one variable. Prints "open_seconds query_seconds
// peak_rss_bytes rows peak_anon_bytes peak_file_bytes": the peak resident memory as the
// system counts it (anonymous memory and mapped file pages alike), then how it splits
// at the highest of the samples taken every millisecond meanwhile.
#include "database/Tdm.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <thread>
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

// The process's resident memory, split as /proc/self/status gives it, in bytes.
struct Resident {
    long long anon = 0;
    long long file = 0;
    long long total() const { return anon + file; }
};

Resident residentNow() {
    std::ifstream status("/proc/self/status");
    Resident now;
    std::string line;
    while (std::getline(status, line)) {
        const auto value = [&line] { return std::stoll(line.substr(line.find(':') + 1)) * 1024; };
        if (line.rfind("RssAnon:", 0) == 0)
            now.anon = value();
        else if (line.rfind("RssFile:", 0) == 0)
            now.file = value();
    }
    return now;
}

// Samples the resident memory until stopped and keeps the highest sample.
class ResidentSampler {
public:
    ResidentSampler()
        : thread_([this] {
              while (!stop_.load()) {
                  const Resident now = residentNow();
                  if (now.total() > highest_.total())
                      highest_ = now;
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    Resident stop() {
        stop_ = true;
        thread_.join();
        return highest_;
    }

private:
    std::atomic<bool> stop_{false};
    Resident highest_;
    std::thread thread_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_import DATABASE.mdb\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    // The program's folder: the file under the program's name, and a settings file
    // without a password, as the benchmark's files have none.
    QTemporaryDir folder;
    const QString database = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    QFile settings(QDir(folder.path()).filePath(QStringLiteral("Talvenor.ini")));
    if (!folder.isValid() ||
        !QFile::link(database, QDir(folder.path()).filePath(QStringLiteral("Talvenor.mdb"))) ||
        !settings.open(QIODevice::WriteOnly) ||
        settings.write("[General]\nDatabasePassword=\n") < 0) {
        std::fprintf(stderr, "cannot make the program's folder for %s\n", argv[1]);
        return 2;
    }
    settings.close();

    ResidentSampler sampler;
    QElapsedTimer timer;
    timer.start();
    Tdm module(folder.path());
    try {
        module.DataModuleCreate();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_import: %s\n", error.what());
        return 1;
    }
    const double openSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    std::vector<double> queryTimes;
    qsizetype rows = 0;
    for (int run = 0; run < 5; ++run) {
        timer.restart();
        rows = module.ADOConnection1.query(QString::fromLatin1(recordQuery), {}).rowCount();
        queryTimes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(queryTimes.begin(), queryTimes.end());

    const Resident split = sampler.stop();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.6f %.6f %lld %lld %lld %lld\n", openSeconds, queryTimes[queryTimes.size() / 2],
                static_cast<long long>(usage.ru_maxrss) * 1024, static_cast<long long>(rows),
                split.anon, split.file);
    return 0;
}
