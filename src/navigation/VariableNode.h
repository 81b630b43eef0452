#pragma once

#include "navigation/DimensionFilter.h"

#include <QStringList>

#include <optional>

class Dataset;

// The whole catalogue's variables as the variable lists show them (those with a unit),
// by name, with their dimension columns: the query of the "All variables" search.
QStringList VariableCatalogueQuery();

// The dimension columns of the current row of a variable dataset as filter slots; a
// null column reads as unset.
DimensionFilter VariableSlots(const Dataset& variables);

// True when a node's filter lists the variable: every slot the node sets holds the
// variable's value.
bool NodeListsVariable(const DimensionFilter& node, const DimensionFilter& variable);

// The row of the navigation tree whose list shows the variable most narrowly: of the
// nodes that list it, the one that sets the most slots, the first in the tree's rows on
// a tie. Nodes whose way to the root is broken are passed over. nullopt when no node
// lists it.
std::optional<qsizetype> NodeOfVariable(const Dataset& navigationTree,
                                        const DimensionFilter& variable);
