// talvenor-export [--password-file FILE] [--set NAME=VALUE]... [--layout shown|long]
//                 DATABASE.mdb SEARCH.talvenor-search... OUTPUT.xlsx|.csv|.png|.svg
//
// Runs a saved search on a database the way the program does and writes the file the
// program's Export writes, or for .png and .svg the chart of the search's "chart" key
// (absolute values of the pane's parties without one). With --layout long it writes a
// line per record of every variable of every search given into one table. --set overrides a key of
// the saved search (submissionYear=2013, variable.id=12). The password comes from FILE, else from
// Talvenor.ini beside this tool. The output may not be, or lead to, the database or a saved
// search. Exit 0 on success; 1 with one line on standard error otherwise, and no file written.
#include "../ToolMain.h"
#include "chart/TrendImage.h"
#include "core/Error.h"
#include "core/OutputFile.h"
#include "core/Version.h"
#include "database/DatabaseSettings.h"
#include "database/Tdm.h"
#include "export/ChartFile.h"
#include "export/ComparisonExport.h"
#include "export/ExportFile.h"
#include "export/LongLayout.h"
#include "export/SavedSearch.h"
#include "export/SavedSearchRun.h"
#include "export/StreamedSearchRun.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>

#include <cstdio>

namespace {

struct Arguments {
    bool help = false;
    bool version = false;
    QString passwordFile;
    QStringList settings;
    bool longLayout = false;
    QString database;
    QStringList searches;
    QString output;
};

// A wrong command line is told in the first line alone.
const QString Usage = QStringLiteral(
    "usage: talvenor-export [--password-file FILE] [--set NAME=VALUE]... [--layout shown|long] "
    "DATABASE.mdb SEARCH.talvenor-search... OUTPUT.xlsx|.csv|.png|.svg");
const QString Help = Usage + QStringLiteral("\n       talvenor-export --help | --version");

[[noreturn]] void fail(const QString& message) {
    throw Error(message);
}

Arguments parseArguments(const QStringList& arguments) {
    Arguments parsed;
    QStringList positional;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (argument == u"--help" || argument == u"-h") {
            parsed.help = true;
            return parsed;
        }
        if (argument == u"--version") {
            parsed.version = true;
            return parsed;
        }
        if (argument == u"--layout") {
            if (!hasValue)
                fail(Usage);
            const QString layout = arguments.at(++i);
            if (layout != u"shown" && layout != u"long")
                fail(QStringLiteral("--layout is \"shown\" or \"long\", not \"%1\".").arg(layout));
            parsed.longLayout = layout == u"long";
        } else if (argument == u"--password-file" || argument == u"--set") {
            if (!hasValue)
                fail(Usage);
            (argument == u"--set" ? parsed.settings.emplaceBack() : parsed.passwordFile) =
                arguments.at(++i);
        } else if (argument == u"--") {
            positional.append(arguments.mid(i + 1));
            break;
        } else if (argument.startsWith(u"--")) {
            fail(Usage);
        } else {
            positional.append(argument);
        }
    }
    if (positional.size() < 3)
        fail(Usage);
    parsed.database = positional.front();
    parsed.searches = positional.mid(1, positional.size() - 2);
    parsed.output = positional.back();
    return parsed;
}

QByteArray readSearchFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read the saved search %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

int run(const QStringList& commandLine) {
    const Arguments arguments = parseArguments(commandLine);
    if (arguments.help) {
        WriteText(stdout, Help + u'\n');
        return 0;
    }
    if (arguments.version) {
        WriteText(stdout, QStringLiteral("talvenor-export %1\n").arg(ProgramVersion()));
        return 0;
    }
    const bool chart = TrendImageFormatOf(arguments.output).has_value();
    if (!ExportFormatOf(arguments.output) && !chart)
        fail(QStringLiteral("%1: the output is written as .xlsx, .csv, .png or .svg.")
                 .arg(arguments.output));
    if (chart && arguments.longLayout)
        fail(QStringLiteral("%1: the long layout is written as .csv or .xlsx.")
                 .arg(arguments.output));
    // The output never replaces what the export reads; told before the search runs.
    const QStringList readFiles = QStringList{arguments.database} + arguments.searches;
    CheckOutputPath(arguments.output, readFiles);
    QList<SavedSearch> searches;
    for (const QString& path : arguments.searches)
        searches << ParseSavedSearch(readSearchFile(path), arguments.settings);
    if (!arguments.longLayout && (searches.size() > 1 || !searches.front().moreVariables.isEmpty()))
        fail(QStringLiteral("Several searches or variables go into one file with --layout long "
                            "alone."));
    if (!QFile::exists(arguments.database))
        fail(QStringLiteral("No database at %1").arg(arguments.database));
    const QString password =
        CommandLinePassword(arguments.passwordFile, QCoreApplication::applicationDirPath());

    Tdm data(QCoreApplication::applicationDirPath());
    data.DataModuleCreate(arguments.database, password);
    if (arguments.longLayout) {
        ExportContext context;
        context.search = searches.front();
        context.exportedAt = QDateTime::currentDateTimeUtc();
        SetDatabaseFile(context, arguments.database);
        context.readFiles = readFiles;
        const LongLayoutTable table(LongRecordsOfSearches(data, searches));
        WriteExportFile(arguments.output, table, context);
        return 0;
    }
    const SavedSearch& search = searches.front();
    const CheckedSearch checked = CheckSavedSearch(data, search);
    if (!chart && checked.search.mode == SearchMode::Normal) {
        // The records go from the query to the file as they are read.
        StreamedSearch streamed = StreamCheckedSearch(data, checked);
        SetDatabaseFile(streamed.context, arguments.database);
        streamed.context.readFiles = readFiles;
        WriteExportFile(arguments.output, *streamed.rows, streamed.context);
        return 0;
    }
    SearchExport result = RunCheckedSearch(data, checked);
    SetDatabaseFile(result.context, arguments.database);
    result.context.readFiles = readFiles;
    if (chart)
        WriteChartFile(arguments.output, data, result, search.chart.value_or(SavedChart{}));
    else if (result.sides)
        WriteComparisonExport(arguments.output, *result.timeSeries, result.sides->comparison,
                              result.sides->inputs, result.context, result.partyRows);
    else
        WriteExportFile(arguments.output, *result.table, result.context);
    return 0;
}

// Whether the command line asks for a chart. A command line that does not parse asks
// for none; the tool then reports it as any other.
bool drawsChart(int argc, char* argv[]) {
    QStringList commandLine;
    for (int i = 0; i < argc; ++i)
        commandLine << QString::fromLocal8Bit(argv[i]);
    try {
        const Arguments arguments = parseArguments(commandLine);
        return !arguments.help && !arguments.version &&
               TrendImageFormatOf(arguments.output).has_value();
    } catch (const Error&) {
        return false;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Only a chart needs the drawing side of Qt; it is drawn without a screen, and what
    // Qt says on the way (no runtime folder, say) is not the tool's one line.
    if (!drawsChart(argc, argv))
        return RunToolMain(argc, argv, run);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return RunToolMain<QApplication>(argc, argv, run);
}
