#include "jet/ProgramIndexes.h"

#include "jet/Sqlite.h"

namespace jet {

namespace {

struct IndexedColumn {
    const char* table;
    const char* column;
};

// Record: the record query and the time-series search filter by variable and join
// submissions, years and units; the others are joined on their keys.
constexpr IndexedColumn indexedColumns[] = {
    {"Record", "variable_id"},
    {"Record", "infosource_id"},
    {"Record", "inv_year_id"},
    {"Infosource", "id"},
    {"Infosource", "party_id"},
    {"Party", "id"},
    {"Party", "name"},
    {"Inv_year", "id"},
    {"Variable", "ID"},
    {"Variable", "CAT_ID"},
    {"Variable", "UNIT_ID"},
    {"Unit", "ID"},
    {"UNIT_CONVERSION", "UNIT_ID_FROM_UNIT"},
    {"DimensionInstance", "ID"},
    {"DimensionInstance", "DIM_INST_UID"},
    {"DimensionInstance", "DIM_INST_ID"},
    {"Dimension", "ID"},
    {"NavigationTree", "DIMENSIONINSTANCEUID"},
};

const ColumnLayout* findColumn(const TableLayout& table, const QString& name) {
    for (const ColumnLayout& column : table.columns)
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return &column;
    return nullptr;
}

} // namespace

std::vector<const ColumnLayout*> ProgramIndexedColumns(const TableLayout& table) {
    std::vector<const ColumnLayout*> columns;
    for (const IndexedColumn& wanted : indexedColumns)
        if (table.name.compare(QString::fromLatin1(wanted.table), Qt::CaseInsensitive) == 0)
            if (const ColumnLayout* column = findColumn(table, QString::fromLatin1(wanted.column)))
                columns.push_back(column);
    return columns;
}

void CreateProgramIndexes(sqlite3* db, const std::vector<TableLayout>& tables) {
    for (const TableLayout& table : tables)
        for (const ColumnLayout* column : ProgramIndexedColumns(table)) {
            const QString index = QStringLiteral("index %1 %2").arg(table.name, column->name);
            Execute(db, QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                            .arg(QuoteName(index), QuoteName(table.name), QuoteName(column->name))
                            .toUtf8()
                            .toStdString());
        }
}

} // namespace jet
