#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <vector>

class Connection;
class DataGrid;

// The record ids of the rows selected in a record table, in the order shown (rows
// without one left out).
std::vector<qint64> SelectedRecordIds(const DataGrid& grid);

// The number each record stores, read from the Record table on a dataset of its own
// (the table on screen keeps the working dataset's rows); a null for none.
QHash<qint64, QVariant> StoredNumbersOf(Connection& connection, const std::vector<qint64>& ids);

// The selected rows as the grid copies them, with "Stored value" beside the value shown:
// the record query rounds the value to the decimal places chosen, so the number as
// stored, in its shortest text, stands next to it.
QString RowsWithStoredNumbers(const DataGrid& grid, const QHash<qint64, QVariant>& stored);
