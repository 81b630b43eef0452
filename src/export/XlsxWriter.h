#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class ExportRows;

// An XLSX workbook of an export's rows at path: a sheet "Data" (the label lines, the
// column names in bold and frozen, then the rows; numbers as numbers at full precision,
// shown with the decimal places where the cell takes them; widths fitted to the texts)
// and a sheet "About" with the context rows. Raises Error when the rows do not fit a
// sheet, WriteError with the system's reason when the file cannot be written.
void WriteXlsx(const QString& path, const ExportRows& table, std::optional<int> decimalPlaces,
               const QList<QPair<QString, QString>>& about);

// A workbook of several data sheets, each written like "Data" above under its own name,
// in the order given, then "About". A name is cut to the 31 characters a sheet name may
// hold, with the characters sheet names refuse replaced.
struct XlsxSheet {
    QString name;
    const ExportRows* table = nullptr;
};
void WriteXlsxSheets(const QString& path, const QList<XlsxSheet>& sheets,
                     std::optional<int> decimalPlaces, const QList<QPair<QString, QString>>& about);

// The name a sheet can have: at most 31 characters, none of []:*?/\.
QString XlsxSheetName(const QString& name);

// The rows a sheet holds, the column names' row included.
inline constexpr qsizetype maxSheetRows = 1048576;
