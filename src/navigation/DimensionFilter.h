#pragma once

#include <QList>
#include <QVariant>

#include <functional>
#include <optional>

class Dataset;

// The dimension instances the variable list is narrowed to: one slot per dimension
// column of the Variable table, each the ID of a DimensionInstance row or -1 (unset).
struct DimensionFilter {
    qint32 CAT_ID = -1;
    qint32 CLS_ID = -1;
    qint32 GAS_ID = -1;
    qint32 MEASURE_ID = -1;
    qint32 PAR_ID = -1;
    qint32 AWMS_ID = -1;

    friend bool operator==(const DimensionFilter&, const DimensionFilter&) = default;
};

void ResetDimensionFilter(DimensionFilter& filter);

// The slot that a node of the given dimension fills, or nullptr for a dimension
// without one.
qint32* DimensionSlot(DimensionFilter& filter, qint64 dimensionId);

// Finds the tree row with the given TreenodeID and gives its DimensionInstanceID,
// DimensionID and parentID in that order, or nullopt when no row has that key.
using TreeNodeLookup = std::function<std::optional<QVariantList>(qint64 key)>;

// Applies the node with the given key, then its parent, up to the root, one look-up
// per level; a slot already set keeps its value, so the node nearest to the first
// one wins. Throws Error when a key names no row or the walk comes back to a node it
// has passed (a cycle in the parent links); the slots set so far stay set.
void ApplyTreeNode(DimensionFilter& filter, qint64 key, const TreeNodeLookup& lookup);

// The filter of the current row of the navigation tree's dataset and its ancestors,
// found by look-ups that leave the current row (the tree's focus) where it is. An
// empty dataset reads as key 0, which names no node. Throws Error as ApplyTreeNode.
DimensionFilter DeriveDimensionFilter(const Dataset& navigationTree);
