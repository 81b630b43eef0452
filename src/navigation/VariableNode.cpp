/*
 * Finds the navigation-tree row that lists a given variable most narrowly, and supplies the
 * catalogue query and the column reading that describe a variable by six dimension slots. A
 * variable's row becomes a DimensionFilter through VariableSlots; NodeOfVariable builds such a
 * filter for each tree row, and NodeListsVariable decides whether the two agree. In both filters
 * -1 means an unset slot, and the matching and the ranking rest on that value.
 */
#include "navigation/VariableNode.h"

#include "core/Error.h"
#include "database/Dataset.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

// The rank of a node: more slots set means a narrower list. CAT_ID and GAS_ID set with the other
// four at -1 count 2.
int slotsSet(const DimensionFilter& filter) {
    int count = 0;
    for (qint32 slot : {filter.CAT_ID, filter.CLS_ID, filter.GAS_ID, filter.MEASURE_ID,
                        filter.PAR_ID, filter.AWMS_ID})
        count += slot != -1 ? 1 : 0;
    return count;
}

qint32 slotOf(const Dataset& variables, const QString& field) {
    return variables.isNull(field) ? -1 : static_cast<qint32>(variables.asInteger(field));
}

} // namespace

QStringList VariableCatalogueQuery() {
    return {u"SELECT Variable.ID, Variable.Name, Variable.CAT_ID, Variable.CLS_ID, "_s
            u"Variable.GAS_ID, Variable.MEASURE_ID, Variable.PAR_ID, Variable.AWMS_ID "_s,
            u"FROM Variable, Unit WHERE Variable.Unit_ID = Unit.ID "_s,
            u"ORDER BY Variable.[Name]"_s};
}

DimensionFilter VariableSlots(const Dataset& variables) {
    DimensionFilter variableSlots;
    variableSlots.CAT_ID = slotOf(variables, u"CAT_ID"_s);
    variableSlots.CLS_ID = slotOf(variables, u"CLS_ID"_s);
    variableSlots.GAS_ID = slotOf(variables, u"GAS_ID"_s);
    variableSlots.MEASURE_ID = slotOf(variables, u"MEASURE_ID"_s);
    variableSlots.PAR_ID = slotOf(variables, u"PAR_ID"_s);
    variableSlots.AWMS_ID = slotOf(variables, u"AWMS_ID"_s);
    return variableSlots;
}

bool NodeListsVariable(const DimensionFilter& node, const DimensionFilter& variable) {
    // One-sided: an unset node slot accepts anything, while a set one refuses a variable whose own
    // slot is -1. A node with only GAS_ID 5 lists a variable with GAS_ID 5 and CLS_ID 7, but not
    // one without a gas.
    const auto holds = [](qint32 nodeSlot, qint32 variableSlot) {
        return nodeSlot == -1 || nodeSlot == variableSlot;
    };
    return holds(node.CAT_ID, variable.CAT_ID) && holds(node.CLS_ID, variable.CLS_ID) &&
           holds(node.GAS_ID, variable.GAS_ID) && holds(node.MEASURE_ID, variable.MEASURE_ID) &&
           holds(node.PAR_ID, variable.PAR_ID) && holds(node.AWMS_ID, variable.AWMS_ID);
}

std::optional<qsizetype> NodeOfVariable(const Dataset& navigationTree,
                                        const DimensionFilter& variable) {
    // One pass over the rows for the look-ups, instead of a scan per step to the root.
    const QueryResult& rows = navigationTree.rows();
    const int key = navigationTree.fieldIndex(u"TreeNodeID"_s);
    const int instance = navigationTree.fieldIndex(u"DimensionInstanceID"_s);
    const int dimension = navigationTree.fieldIndex(u"DimensionID"_s);
    const int parent = navigationTree.fieldIndex(u"ParentID"_s);
    if (key < 0 || instance < 0 || dimension < 0 || parent < 0)
        return std::nullopt;
    // Filled from the last row backwards because insert replaces the value under an equal key:
    // with one TreeNodeID in rows 2 and 6, row 2 is written last and stays.
    QHash<qint64, qsizetype> rowOfKey;
    for (qsizetype row = rows.rowCount() - 1; row >= 0; --row)
        rowOfKey.insert(rows.at(row, key).toLongLong(), row); // the first row wins
    const TreeNodeLookup lookup = [&](qint64 nodeKey) -> std::optional<QVariantList> {
        const auto found = rowOfKey.constFind(nodeKey);
        if (found == rowOfKey.cend())
            return std::nullopt;
        return QVariantList{rows.at(*found, instance), rows.at(*found, dimension),
                            rows.at(*found, parent)};
    };

    std::optional<qsizetype> best;
    // Below any count, so that a node with no slot set (0) can still be chosen when nothing
    // narrower lists the variable.
    int bestSlots = -1;
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        // A fresh filter for each row, so that slots set for one node, or half filled when the
        // walk throws, don't reach the next.
        DimensionFilter node;
        try {
            ApplyTreeNode(node, rows.at(row, key).toLongLong(), lookup);
        } catch (const Error&) {
            continue;
        }
        const int set = slotsSet(node);
        if (set > bestSlots && NodeListsVariable(node, variable)) {
            best = row;
            bestSlots = set;
        }
    }
    return best;
}
