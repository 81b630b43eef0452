#pragma once

#include "DataModuleFixture.h"
#include "database/DatabaseFile.h"
#include "export/ExportFile.h"
#include "export/SavedSearchRun.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <functional>

// The saved searches of the export tests, on the export fixture.
inline SavedSearch NormalSearchOf(qint64 variableId) {
    SavedSearch search;
    search.variable = {variableId, QString()};
    search.submissionYear = QStringLiteral("ALL");
    return search;
}

inline SavedSearch TimeSeriesSearchOf(qint64 variableId, qint64 unitId) {
    SavedSearch search;
    search.mode = SearchMode::TimeSeries;
    search.variable = {variableId, QString()};
    search.submissionYear = QStringLiteral("2012");
    search.unit = NamedId{unitId, QString()};
    return search;
}

// Runs the search on the data module and writes it to path, as talvenor-export does.
inline void ExportSearch(Tdm& data, const SavedSearch& search, const QString& path) {
    SearchExport result = RunCheckedSearch(data, CheckSavedSearch(data, search));
    SetDatabaseFile(result.context, DatabasePath(data.programFolder()));
    WriteExportFile(path, *result.table, result.context);
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file as the independent readers see it; an empty object when Python or openpyxl
// is missing.
inline QJsonObject ReadBack(const QString& path) {
    const QString python = QStringLiteral(TALVENOR_PYTHON3);
    if (python.isEmpty() || python.endsWith(QStringLiteral("NOTFOUND")))
        return {};
    QProcess reader;
    reader.start(python, {QStringLiteral(TALVENOR_READ_EXPORT), path});
    reader.waitForFinished(60000);
    if (reader.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

// What a run of talvenor-export gave: its exit code (-1 when it hung) and standard error.
struct ToolRun {
    int exitCode = -1;
    QByteArray standardError;
};

// `inChild` runs in the tool's process before it starts (limits, say).
inline ToolRun RunTool(const QStringList& arguments, std::function<void()> inChild = {}) {
    QProcess tool;
    if (inChild)
        tool.setChildProcessModifier(inChild);
    tool.start(QStringLiteral(TALVENOR_EXPORT_TOOL), arguments);
    if (!tool.waitForFinished(120000))
        return {};
    return {tool.exitCode(), tool.readAllStandardError()};
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
