#include "export/ExportFile.h"

#include "core/Error.h"
#include "export/CsvWriter.h"
#include "export/ExportContext.h"
#include "export/XlsxWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

void writeCsvFile(const QString& path, const ExportRows& table) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(u"Cannot write %1: %2"_s.arg(path, file.errorString()));
    WriteCsv(file, table);
    if (!file.commit())
        throw Error(u"Cannot write %1: %2"_s.arg(path, file.errorString()));
}

// The workbook is written to a file name of its own: a temporary file beside the
// target, removed unless it is renamed into place.
void writeXlsxFile(const QString& path, const QList<XlsxSheet>& sheets,
                   const ExportContext& context) {
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absoluteDir().filePath(u".%1.XXXXXX"_s.arg(target.fileName())));
    if (!temporary.open())
        throw Error(
            u"Cannot write in %1: %2"_s.arg(target.absolutePath(), temporary.errorString()));
    temporary.close();
    WriteXlsxSheets(temporary.fileName(), sheets, context.search.decimalPlaces.digits(),
                    AboutRows(context));
    // A temporary file is private to its owner; the export gets the permissions of the
    // file it replaces, or those of a new file.
    temporary.setPermissions(target.exists() ? QFile::permissions(target.absoluteFilePath())
                                             : QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ReadGroup | QFile::ReadOther);
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    // rename() replaces an existing file in one step.
    if (std::rename(from.constData(), to.constData()) != 0)
        throw Error(u"Cannot replace %1."_s.arg(path));
    temporary.setAutoRemove(false);
}

} // namespace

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
        writeCsvFile(path, shown);
    else
        writeXlsxFile(path, sheets, context);
}

void WriteExportFile(const QString& path, const ExportRows& table, const ExportContext& context) {
    WriteComparisonExportFile(path, table, {{u"Data"_s, &table}}, context);
}
