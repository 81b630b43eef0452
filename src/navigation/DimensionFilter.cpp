/*
 * Turns a node of the navigation tree into a set of dimension IDs by climbing from that node to
 * the root. DeriveDimensionFilter supplies the starting key and a look-up on the dataset;
 * ApplyTreeNode does the climbing and asks DimensionSlot which field a node fills. The filter must
 * start with its slots at -1, because a slot holding anything else counts as already decided.
 */
#include "navigation/DimensionFilter.h"

#include "core/Error.h"
#include "database/Dataset.h"

#include <QSet>

#include <limits>

using namespace Qt::Literals::StringLiterals;

void ResetDimensionFilter(DimensionFilter& filter) {
    filter = DimensionFilter{};
}

// The pointer refers into the filter passed in, so it is valid only as long as that filter. A
// nullptr is a normal answer: ApplyTreeNode then skips the node and goes on to its parent.
qint32* DimensionSlot(DimensionFilter& filter, qint64 dimensionId) {
    switch (dimensionId) {
    case 688:
        return &filter.GAS_ID;
    case 689:
        return &filter.PAR_ID;
    case 690:
        return &filter.CLS_ID;
    case 691:
        return &filter.AWMS_ID;
    case 692:
        return &filter.CAT_ID;
    case 693:
        return &filter.MEASURE_ID;
    default:
        return nullptr;
    }
}

namespace {

// A whole number read from a tree row; anything else is a broken row.
qint64 WholeNumber(const QVariant& value, qint64 key, const QString& field) {
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    // A typed null QVariant can convert to 0 with ok set, so null is tested separately.
    if (value.isNull() || !ok)
        throw Error(u"The navigation tree node %1 has no valid %2."_s.arg(key).arg(field));
    return number;
}

} // namespace

void ApplyTreeNode(DimensionFilter& filter, qint64 key, const TreeNodeLookup& lookup) {
    // Walked as a loop rather than by recursion, remembering every key passed, so
    // that a cycle in the parent links ends with an error instead of going round.
    QSet<qint64> passed;
    for (;;) {
        if (passed.contains(key))
            throw Error(u"The navigation tree node %1 is its own ancestor."_s.arg(key));
        passed.insert(key);

        const std::optional<QVariantList> row = lookup(key);
        if (!row || row->size() < 3)
            throw Error(u"The navigation tree has no node %1."_s.arg(key));
        const QVariant& instanceId = row->at(0);
        const QVariant& dimensionId = row->at(1);
        const QVariant& parentId = row->at(2);

        if (!dimensionId.isNull()) {
            qint32* slot = DimensionSlot(filter, WholeNumber(dimensionId, key, u"DimensionID"_s));
            // Only the first node met for a dimension writes its slot: with instance 5 on the
            // starting node and 7 on an ancestor of the same dimension, 5 stays. The instance ID
            // is checked only when it is about to be stored, so a bad one on a skipped node raises
            // no error.
            if (slot && *slot == -1) {
                const qint64 id = WholeNumber(instanceId, key, u"DimensionInstanceID"_s);
                // Without this range check the cast below would wrap: 4294967301 would be stored
                // as 5.
                if (id < std::numeric_limits<qint32>::min() ||
                    id > std::numeric_limits<qint32>::max())
                    throw Error(
                        u"The navigation tree node %1 has no valid DimensionInstanceID."_s.arg(
                            key));
                *slot = static_cast<qint32>(id);
            }
        }

        // A null parent marks the root and is the only way the walk ends without an error.
        if (parentId.isNull())
            return;
        key = WholeNumber(parentId, key, u"parentID"_s);
    }
}

DimensionFilter DeriveDimensionFilter(const Dataset& navigationTree) {
    DimensionFilter filter; // every slot unset
    const qint64 key = navigationTree.asInteger(u"TreeNodeID"_s);
    ApplyTreeNode(filter, key, [&navigationTree](qint64 nodeKey) {
        return navigationTree.lookup(u"TreeNodeID"_s, QVariant(nodeKey),
                                     u"DimensionInstanceID;DimensionID;ParentID"_s);
    });
    return filter;
}
