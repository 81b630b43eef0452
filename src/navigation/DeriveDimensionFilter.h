#pragma once

#include "navigation/DimensionFilter.h"

class Dataset;

// The filter of the current row of the navigation tree's dataset and its ancestors,
// found by look-ups that leave the current row (the tree's focus) where it is. An
// empty dataset reads as key 0, which names no node. Throws Error as ApplyTreeNode.
DimensionFilter DeriveDimensionFilter(const Dataset& navigationTree);
