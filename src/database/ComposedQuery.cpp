/*
 * Loads a composed statement into a dataset and opens it.
 */
#include "database/ComposedQuery.h"

#include "database/Dataset.h"

void OpenComposedQuery(Dataset& dataset, const ComposedQuery& query) {
    dataset.close();
    dataset.sql().clear();
    dataset.sql().append(query.lines);
    // Otherwise parameters of the previous query could remain.
    dataset.clearParameters();
    for (const QueryParameter& parameter : query.parameters)
        dataset.setParameter(parameter.name, parameter.value);
    dataset.open();
}
