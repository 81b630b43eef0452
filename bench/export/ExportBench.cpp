// Exporting the normal result to XLSX.
//  1. The record query returning 50,000 rows, against the query and its export to an
//     XLSX file, on the same open connection in the same run (goal: the export alone at
//     most 1.5 times the query).
//  2. A result of 1,000,000 rows held in memory as a search holds it, exported to XLSX:
//     the peak memory of the export above the program's peak before it (goal: 50 MB).
//   bench-export-xlsx [REPEATS]
#include "BenchSupport.h"
#include "database/ComposedQuery.h"
#include "database/Dataset.h"
#include "database/Tdm.h"
#include "export/ExportContext.h"
#include "export/ExportFile.h"
#include "export/ResultTableExport.h"
#include "search/RecordQuery.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

// The peak resident memory of this process in kB since the last reset.
double peakKilobytes() {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return -1;
}

// Starts a new peak from the memory in use now.
void resetPeak() {
    QFile clearRefs(u"/proc/self/clear_refs"_s);
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// Rows shaped as the record query's: id, party, submission, year, value, notation key,
// unit, method, EF used, information-source type.
QueryResult millionRows() {
    QueryResult rows;
    rows.columns = {u"RecordID"_s, u"Party"_s,          u"Submission"_s, u"Year"_s,
                    u"Value"_s,    u"NotationKeys"_s,   u"Unit"_s,       u"Method"_s,
                    u"EF_used"_s,  u"Infosource_type"_s};
    constexpr qsizetype count = 1000000;
    rows.cells.reserve(static_cast<size_t>(count * rows.columns.size()));
    const QString submission = u"2051-v3"_s, unit = u"kt"_s, type = u"Latest submission value"_s;
    for (qsizetype i = 0; i < count; ++i) {
        rows.cells.emplace_back(static_cast<qint64>(i + 1));
        rows.cells.emplace_back(u"Party number %1"_s.arg(i % 250, 3, 10, QChar(u'0')));
        rows.cells.emplace_back(submission);
        rows.cells.emplace_back(QString::number(1990 + i % 50));
        rows.cells.emplace_back(static_cast<double>(i) * 1.000123);
        rows.cells.emplace_back(QVariant());
        rows.cells.emplace_back(unit);
        rows.cells.emplace_back(QVariant());
        rows.cells.emplace_back(QVariant());
        rows.cells.emplace_back(type);
    }
    return rows;
}

int run(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int repeats = BenchRepeats(argc, argv, 5);
    QTemporaryDir folder;
    WriteBenchDatabase(folder, QStringLiteral(TALVENOR_BENCH_SEARCH_SQL));
    Tdm module(folder.path());
    module.DataModuleCreate();

    RecordQueryChoices choices;
    choices.variableId = 2;
    choices.valueKind = ValueKind::Double;
    choices.decimalPlaces = DecimalPlaces::digits(2);
    const ComposedQuery query = RecordQuery(choices);
    ExportContext context;
    context.search.decimalPlaces = choices.decimalPlaces;
    const QString output = folder.filePath(u"result.xlsx"_s);

    OpenComposedQuery(module.qSearch, query);
    const qsizetype rowCount = module.qSearch.recordCount();
    const double queryAlone =
        MedianSeconds(repeats, [&] { OpenComposedQuery(module.qSearch, query); });
    const double queryAndExport = MedianSeconds(repeats, [&] {
        OpenComposedQuery(module.qSearch, query);
        const QueryResult& rows = module.qSearch.rows();
        WriteExportFile(output, ResultTableExport(rows, ResultExportColumns(rows)), context);
    });
    std::printf("XLSX export of the normal result, %lld rows, median of %d runs\n",
                static_cast<long long>(rowCount), repeats);
    std::printf("  record query alone:        %8.1f ms (baseline)\n", queryAlone * 1000);
    std::printf("  export alone:              %8.1f ms  ratio %.2f (goal at most 1.5)\n",
                (queryAndExport - queryAlone) * 1000, (queryAndExport - queryAlone) / queryAlone);
    std::printf("  query and export:          %8.1f ms  ratio %.2f\n", queryAndExport * 1000,
                queryAndExport / queryAlone);
    module.qSearch.close();

    const QueryResult million = millionRows();
    resetPeak();
    const double before = peakKilobytes();
    WriteExportFile(folder.filePath(u"million.xlsx"_s),
                    ResultTableExport(million, ResultExportColumns(million)), context);
    const double during = peakKilobytes();
    std::printf("XLSX export of 1,000,000 rows held in memory\n");
    std::printf("  program before the export: %8.1f MB\n", before / 1024.0);
    std::printf("  peak during the export:    %8.1f MB  (+%.1f MB, goal at most +50 MB)\n",
                during / 1024.0, (during - before) / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-export-xlsx: %s\n", error.what());
        return 1;
    }
}
