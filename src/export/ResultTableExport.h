#pragma once

#include "export/ExportTable.h"

#include <QList>
#include <QLocale>

#include <vector>

struct QueryResult;

// A column of the normal result table as an export writes it: the result field it shows,
// its header text, and whether its numbers take the chosen decimal places.
struct ExportColumn {
    int field = 0;
    QString caption;
    bool usesDecimalPlaces = false;
};

// The columns of a record query's result in field order, without the hidden key
// "RecordID"; the numbers of "Value" take the decimal places.
QList<ExportColumn> ResultExportColumns(const QStringList& fields);
QList<ExportColumn> ResultExportColumns(const QueryResult& rows);

// A result's value as an export writes it in the column: null empty, numbers numbers,
// everything else as the table shows it.
ExportCell ResultExportCell(const QVariant& value, const ExportColumn& column,
                            const QLocale& locale);

// Whether the field's numbers take the chosen decimal places.
bool FieldUsesDecimalPlaces(const QString& field);

// The rows of a normal search as an export writes them: the given columns, the rows in
// the given order (all rows in the result's order when `order` is empty). Null cells are
// empty, numbers stay numbers, everything else is written as the table shows it.
class ResultTableExport : public ExportTable {
public:
    ResultTableExport(const QueryResult& rows, QList<ExportColumn> columns,
                      std::vector<qsizetype> order = {});

    QStringList header() const override;
    qsizetype rowCount() const override;
    ExportCell cell(qsizetype row, int column) const override;

private:
    const QueryResult& rows_;
    QList<ExportColumn> columns_;
    std::vector<qsizetype> order_;
    // The grid's locale, taken once: making one per cell costs more than the cell.
    QLocale locale_;
};
