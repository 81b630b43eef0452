#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class ExportTable;

// An XLSX workbook of an export table at path: a sheet "Data" (the label lines, the
// column names in bold and frozen, then the rows; numbers as numbers at the library's
// full precision, shown with the decimal places where the cell takes them; widths
// fitted to the texts) and a sheet "About" with the context rows. Raises Error when the
// table does not fit a sheet or the file cannot be written.
void WriteXlsx(const QString& path, const ExportTable& table, std::optional<int> decimalPlaces,
               const QList<QPair<QString, QString>>& about);

// A workbook of several data sheets, each written like "Data" above under its own name,
// in the order given, then "About". A name is cut to the 31 characters a sheet name may
// hold, with the characters sheet names refuse replaced.
struct XlsxSheet {
    QString name;
    const ExportTable* table = nullptr;
};
void WriteXlsxSheets(const QString& path, const QList<XlsxSheet>& sheets,
                     std::optional<int> decimalPlaces, const QList<QPair<QString, QString>>& about);

// Whether the library keeps a workbook's cells in memory until it is closed, rather than
// writing each row as it comes (its constant-memory mode). Kept cells share their texts,
// which makes the file smaller and its writing about a fifth faster, at about 85 bytes a
// cell; so a workbook up to cellsKeptInMemory cells is kept, a larger one streamed.
// Comments need the cells kept whatever their number.
inline constexpr qsizetype cellsKeptInMemory = 500000;
bool KeepsCellsInMemory(const QList<XlsxSheet>& sheets);

// The name a sheet can have: at most 31 characters, none of []:*?/\.
QString XlsxSheetName(const QString& name);

// The rows a sheet holds, the column names' row included.
inline constexpr qsizetype maxSheetRows = 1048576;
