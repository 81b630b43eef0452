#pragma once

#include <QList>
#include <QString>

#include <optional>

class ExportRows;
struct ExportContext;
struct XlsxSheet;

enum class ExportFormat { Xlsx, Csv };

// The format a file name asks for by its suffix (".xlsx" or ".csv", any case); nullopt
// for any other name.
std::optional<ExportFormat> ExportFormatOf(const QString& path);

// The name an export proposes: the variable's name and the submission year, with the
// characters file systems refuse replaced ("CO2 emissions 2012.xlsx").
QString ProposedExportName(const QString& variableName, const QString& submissionYear,
                           ExportFormat format);

// Writes the table in the format of the path's suffix, as an OutputFile: never over one
// of the context's read files or anything but a regular file, through a symbolic link
// to the file it leads to, and renamed into place once whole, so a failure leaves no
// half file and an existing file is replaced only by a whole one. Raises Error.
void WriteExportFile(const QString& path, const ExportRows& table, const ExportContext& context);

// A comparison's export: a CSV file holds the view as shown; a workbook the given sheets
// (one per side and the difference) beside "About". Written like WriteExportFile.
void WriteComparisonExportFile(const QString& path, const ExportRows& shown,
                               const QList<XlsxSheet>& sheets, const ExportContext& context);
