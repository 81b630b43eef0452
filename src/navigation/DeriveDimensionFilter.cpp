/*
 * Starts ApplyTreeNode at the dataset's current TreeNodeID and supplies the look-up it calls for
 * each level.
 */
#include "navigation/DeriveDimensionFilter.h"

#include "database/Dataset.h"

using namespace Qt::Literals::StringLiterals;

DimensionFilter DeriveDimensionFilter(const Dataset& navigationTree) {
    DimensionFilter filter; // every slot unset
    const qint64 key = navigationTree.asInteger(u"TreeNodeID"_s);
    ApplyTreeNode(filter, key, [&navigationTree](qint64 nodeKey) {
        // The field order matters: ApplyTreeNode reads these three values by position.
        return navigationTree.lookup(u"TreeNodeID"_s, QVariant(nodeKey),
                                     u"DimensionInstanceID;DimensionID;ParentID"_s);
    });
    return filter;
}
