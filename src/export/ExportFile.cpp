/*
 * Writes an export to disk as CSV or as a workbook, chosen by the path's suffix. WriteExportFile
 * wraps its table as a single sheet and hands over to WriteComparisonExportFile, which picks one
 * of two writers. Each writer fills an OutputFile and commits it as the last step, so an exception
 * on the way skips the commit.
 */
#include "export/ExportFile.h"

#include "core/Error.h"
#include "core/OutputFile.h"
#include "export/CsvWriter.h"
#include "export/ExportContext.h"
#include "export/XlsxWriter.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// The device's own failure is asked for first, since an Error can also come from reading the
// table's rows; such an error passes on unchanged.
void writeCsvFile(const QString& path, const ExportRows& table, const QStringList& readFiles) {
    OutputFile file(path, readFiles);
    try {
        WriteCsv(file.device(), table);
    } catch (const Error&) {
        // A refused write is told with the file's name and the system's reason.
        if (file.device().failed())
            throw Error(file.failure(file.device().errorString()));
        throw;
    }
    file.commit();
}

// The workbook's writer opens the temporary file by its name, since it goes back to
// fill in each sheet's head; a failed write comes as its reason alone.
void writeXlsxFile(const QString& path, const QList<XlsxSheet>& sheets,
                   const ExportContext& context) {
    OutputFile file(path, context.readFiles);
    try {
        WriteXlsxSheets(file.temporaryPath(), sheets, context.search.decimalPlaces.digits(),
                        AboutRows(context));
    } catch (const WriteError& error) {
        throw Error(file.failure(error.text()));
    }
    file.commit();
}

} // namespace

// The part after the last dot decides: "data.csv.XLSX" is a workbook.
std::optional<ExportFormat> ExportFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"xlsx")
        return ExportFormat::Xlsx;
    if (suffix == u"csv")
        return ExportFormat::Csv;
    return std::nullopt;
}

QString ProposedExportName(const QString& variableName, const QString& submissionYear,
                           ExportFormat format) {
    // "CO2/CH4: total" with year 2012 as a workbook becomes "CO2_CH4_ total 2012.xlsx". The year
    // is joined on after the replacements and is not cleaned itself.
    QString name = variableName.simplified();
    for (const QChar refused : u"/\\:*?\"<>|")
        name.replace(refused, u'_');
    if (name.isEmpty())
        name = u"Talvenor export"_s;
    if (!submissionYear.isEmpty())
        name += u' ' + submissionYear;
    return name + (format == ExportFormat::Xlsx ? u".xlsx"_s : u".csv"_s);
}

void WriteComparisonExportFile(const QString& path, const ExportRows& shown,
                               const QList<XlsxSheet>& sheets, const ExportContext& context) {
    const std::optional<ExportFormat> format = ExportFormatOf(path);
    if (!format)
        throw Error(u"%1: an export is written as .xlsx or .csv."_s.arg(path));
    if (*format == ExportFormat::Csv)
        writeCsvFile(path, shown, context.readFiles);
    else
        writeXlsxFile(path, sheets, context);
}

void WriteExportFile(const QString& path, const ExportRows& table, const ExportContext& context) {
    // The sheet holds a pointer to the table, which the caller keeps alive until the call returns.
    WriteComparisonExportFile(path, table, {{u"Data"_s, &table}}, context);
}
