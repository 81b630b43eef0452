/*
 * Builds and opens the query behind the variable list, and decides which of its rows are drawn in
 * italics. RefreshVariableList derives the filter from the tree, turns it into SQL through
 * VariableListQuery and reopens the dataset with it.
 */
#include "navigation/VariableList.h"

#include "database/ComposedQuery.h"

#include <QFont>

using namespace Qt::Literals::StringLiterals;

QStringList VariableListQuery(const DimensionFilter& filter) {
    QStringList lines;
    lines
        << u"SELECT Variable.*, Unit.Name as UnitName, Unit.Type as UnitType FROM Variable, Unit WHERE "_s;

    // The category comes first and carries no AND. A path without a category node
    // still gives a valid query: the first condition present then carries no AND.
    const std::pair<const char16_t*, qint32> conditions[] = {
        {u"CAT_ID", filter.CAT_ID}, {u"CLS_ID", filter.CLS_ID},
        {u"GAS_ID", filter.GAS_ID}, {u"MEASURE_ID", filter.MEASURE_ID},
        {u"PAR_ID", filter.PAR_ID}, {u"AWMS_ID", filter.AWMS_ID},
    };
    bool first = true;
    for (const auto& [column, id] : conditions) {
        // An unset slot adds no condition, so it does not narrow the list.
        if (id == -1)
            continue;
        // CAT_ID 12 and GAS_ID 5 give " CAT_ID = 12" and " AND GAS_ID = 5".
        lines << (first ? u" "_s : u" AND "_s) + QString::fromUtf16(column) + u" = "_s +
                     QString::number(id);
        first = false;
    }
    // This condition ties each variable to its own unit; without it every variable would be paired
    // with every unit. A variable with no matching unit is not listed.
    lines << (first ? u" Variable.Unit_ID = Unit.ID "_s : u" AND Variable.Unit_ID = Unit.ID "_s);
    lines << u" ORDER BY Variable.[Name]"_s;
    return lines;
}

DimensionFilter RefreshVariableList(const Dataset& navigationTree, Dataset& variables) {
    const DimensionFilter filter = DeriveDimensionFilter(navigationTree);
    OpenComposedQuery(variables, {VariableListQuery(filter), {}});
    return filter;
}

bool DrawsInItalics(const QVariant& variableType) {
    // The comparison is exact, including case.
    return !variableType.isNull() && variableType.toString() == u"CRF_CS_VAR"_s;
}

void grVarsCustomDraw(const QueryResult& rows, qsizetype row, QFont& font) {
    if (row < 0 || row >= rows.rowCount())
        return;
    const int column = rows.columnIndex(u"VARIABLE_TYPE"_s);
    // Italics are only ever switched on here, so a font reused for the next row would stay italic.
    if (column >= 0 && DrawsInItalics(rows.at(row, column)))
        font.setItalic(true);
}
