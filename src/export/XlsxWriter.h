#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class ExportTable;

// An XLSX workbook of an export table at path: a sheet "Data" (the label lines, the
// column names in bold and frozen, then the rows; numbers as numbers at the library's
// full precision, shown with the decimal places where the cell takes them; widths
// fitted to the texts) and a sheet "About" with the context rows. A table without
// comments is written in the library's constant-memory mode. Raises Error when the
// table does not fit a sheet or the file cannot be written.
void WriteXlsx(const QString& path, const ExportTable& table, std::optional<int> decimalPlaces,
               const QList<QPair<QString, QString>>& about);

// The rows a sheet holds, the column names' row included.
inline constexpr qsizetype maxSheetRows = 1048576;
