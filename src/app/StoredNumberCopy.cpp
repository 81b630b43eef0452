/*
 * Builds tab-separated text of a grid's selected rows with one extra column, filled from the
 * Record table. The ids taken from the selection feed a single query, and its result comes back as
 * a hash keyed by id, so the text step can match numbers to rows whatever order the query returns.
 * The text step reads the selection again, so a row selected after the ids were taken finds no
 * number in the hash.
 */
#include "app/StoredNumberCopy.h"

#include "database/Dataset.h"
#include "database/QueryText.h"
#include "widgets/DataGrid.h"
#include "widgets/RowTableModel.h"
#include "widgets/TabSeparatedText.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString recordIdField = u"RecordID"_s;

} // namespace

std::vector<qint64> SelectedRecordIds(const DataGrid& grid) {
    std::vector<qint64> ids;
    const QueryResult* rows = grid.tableModel()->rows();
    // No result and a result without the id column both give -1, so one test covers them.
    const int idColumn = rows != nullptr ? rows->columnIndex(recordIdField) : -1;
    if (idColumn < 0)
        return ids;
    for (qsizetype row : grid.selectedRows()) {
        const QVariant& id = rows->at(row, idColumn);
        if (!id.isNull())
            ids.push_back(id.toLongLong());
    }
    return ids;
}

QHash<qint64, QVariant> StoredNumbersOf(Connection& connection, const std::vector<qint64>& ids) {
    QHash<qint64, QVariant> stored;
    // Without ids the condition would read IN (), so no query is run.
    if (ids.empty())
        return stored;
    // The ids are whole numbers read from the result, written as such: one statement
    // for the whole selection, whatever its size.
    QStringList list;
    list.reserve(static_cast<qsizetype>(ids.size()));
    for (qint64 id : ids)
        list << QString::number(id);
    Dataset records(connection, u"qStoredNumbers"_s);
    records.sql() << u"SELECT r.[id] AS RecordID, r.num_value AS StoredValue FROM Record r"_s
                  << u"WHERE r.[id] IN (%1)"_s.arg(list.join(u','));
    records.open();
    const QueryResult& rows = records.rows();
    // Columns are read by position, so the SELECT must keep the id first and the number second. An
    // id with no record gets no entry.
    for (qsizetype row = 0; row < rows.rowCount(); ++row)
        stored.insert(rows.at(row, 0).toLongLong(), rows.at(row, 1));
    return stored;
}

QString RowsWithStoredNumbers(const DataGrid& grid, const QHash<qint64, QVariant>& stored) {
    const RowTableModel& table = *grid.tableModel();
    const QueryResult* rows = table.rows();
    const std::vector<qsizetype> selected = grid.selectedRows();
    QStringList header = grid.visibleCaptions();
    const int idColumn = rows != nullptr ? rows->columnIndex(recordIdField) : -1;
    // Without ids to match or rows to write, the grid's ordinary copy text is returned, with no
    // added column.
    if (idColumn < 0 || selected.empty())
        return grid.selectedRowsText();
    // Beside the value shown, or last when the value's column is hidden.
    const int valueColumn = table.columnOfField(u"Value"_s);
    const int storedColumn = valueColumn >= 0 ? valueColumn + 1 : static_cast<int>(header.size());
    header.insert(storedColumn, u"Stored value"_s);
    return TabSeparatedTable(
        header, static_cast<qsizetype>(selected.size()), [&](qsizetype index, int column) {
            const qsizetype row = selected[static_cast<size_t>(index)];
            // An id missing from the hash yields a null QVariant.
            if (column == storedColumn)
                return CellText(stored.value(rows->at(row, idColumn).toLongLong()));
            // Columns past the inserted one shift back by one: with Value at 3, the stored number
            // is column 4 and output column 5 shows table column 4.
            return table.displayText(row, column < storedColumn ? column : column - 1);
        });
}
