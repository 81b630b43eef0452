#pragma once

#include "export/SavedSearch.h"
#include "timeseries/TimeSeriesSummary.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// What an export records about where its data came from: the database file, the
// choices of the search, the program and the moment of the export. It never holds the
// database password.
struct ExportContext {
    QString databaseName;
    qint64 databaseSize = 0;
    QDateTime databaseModified; // UTC
    SavedSearch search;         // the choices, the variable's and unit's names included
    std::optional<TimeSeriesSummary> counts; // time series only
    QDateTime exportedAt;                    // UTC
    QStringList readFiles;                   // the files the export reads, which it never writes
};

// The database file's name, size and last change, read from the file at path; the
// file is one the export reads.
void SetDatabaseFile(ExportContext& context, const QString& path);

// The rows of the "About" sheet, name and value, in the order shown.
QList<QPair<QString, QString>> AboutRows(const ExportContext& context);

// The lines that "Copy with context" puts before the copied cells: the variable, the
// unit, the filters and the database file, so that a pasted table carries its meaning.
QStringList CopyContextLines(const SavedSearch& search, const QString& databaseName);
