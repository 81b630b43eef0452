#pragma once

#include "core/QueryResult.h"

#include <QStringList>

class Dataset;

// A statement composed by the program: its lines, and the user's choices that it binds
// as ":Name" text parameters instead of holding them in its text.
struct ComposedQuery {
    QStringList lines;
    QueryParameters parameters;
};

// Closes the dataset, replaces its query text and parameters by the query's, and opens
// it. Throws DatabaseError when the engine refuses or cannot run the statement; the
// dataset is then left closed.
void OpenComposedQuery(Dataset& dataset, const ComposedQuery& query);
