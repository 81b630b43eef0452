#include "navigation/VariableList.h"

#include "database/Dataset.h"
#include "navigation/DeriveDimensionFilter.h"
#include "navigation/VariableListQuery.h"

DimensionFilter RefreshVariableList(const Dataset& navigationTree, Dataset& variables) {
    const DimensionFilter filter = DeriveDimensionFilter(navigationTree);
    variables.close();
    variables.sql().clear();
    variables.sql() << VariableListQuery(filter);
    variables.open();
    return filter;
}
