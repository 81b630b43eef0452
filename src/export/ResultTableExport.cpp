/*
 * Presents a normal search's result as an export table. ResultExportColumns picks the fields to
 * show, and ResultTableExport maps each exported row and column back to the result before
 * ResultExportCell turns the value into a cell. The column and cell functions stand apart from the
 * class, so that rows from another source can be written alike.
 */
#include "export/ResultTableExport.h"

#include "core/QueryResult.h"
#include "database/FieldValue.h"
#include "widgets/CellText.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

bool FieldUsesDecimalPlaces(const QString& field) {
    return field.compare(u"Value"_s, Qt::CaseInsensitive) == 0;
}

QList<ExportColumn> ResultExportColumns(const QueryResult& rows) {
    return ResultExportColumns(rows.columns);
}

QList<ExportColumn> ResultExportColumns(const QStringList& fields) {
    QList<ExportColumn> columns;
    for (int field = 0; field < fields.size(); ++field) {
        const QString& name = fields.at(field);
        if (name.compare(u"RecordID"_s, Qt::CaseInsensitive) == 0)
            continue;
        // The field's place in the result is kept, not its place among the columns: RecordID,
        // Party, Value give two columns with the fields 1 and 2.
        columns.append({field, name, FieldUsesDecimalPlaces(name)});
    }
    return columns;
}

// The result is held by reference and must outlive this object, while the columns and the order
// are its own.
ResultTableExport::ResultTableExport(const QueryResult& rows, QList<ExportColumn> columns,
                                     std::vector<qsizetype> order)
    : rows_(rows), columns_(std::move(columns)), order_(std::move(order)) {}

QStringList ResultTableExport::header() const {
    QStringList names;
    for (const ExportColumn& column : columns_)
        names << column.caption;
    return names;
}

qsizetype ResultTableExport::rowCount() const {
    // An empty order stands for all rows, so it cannot express a selection of none.
    return order_.empty() ? rows_.rowCount() : static_cast<qsizetype>(order_.size());
}

ExportCell ResultExportCell(const QVariant& value, const ExportColumn& column,
                            const QLocale& locale) {
    ExportCell cell;
    // Null is settled before the type is looked at, so a null number becomes an empty cell and not
    // 0.
    if (value.isNull())
        return cell;
    // A Bool is shown as True or False, and written so.
    if (IsNumberCell(value) && value.metaType().id() != QMetaType::Bool) {
        cell.kind = ExportCell::Kind::Number;
        cell.number = value.toDouble();
        cell.usesDecimalPlaces = column.usesDecimalPlaces;
        return cell;
    }
    cell.kind = ExportCell::Kind::Text;
    cell.text = CellText(value, locale);
    return cell;
}

ExportCell ResultTableExport::cell(qsizetype row, int column) const {
    // With the order 4, 0, 2 the export has three rows, and its row 1 is row 0 of the result.
    const qsizetype source = order_.empty() ? row : order_[static_cast<size_t>(row)];
    const ExportColumn& shown = columns_.at(column);
    return ResultExportCell(rows_.at(source, shown.field), shown, locale_);
}
