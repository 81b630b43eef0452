#pragma once

#include "database/QueryResult.h"

#include <QStringList>

// A statement composed by the program: its lines, and the user's choices that it binds
// as ":Name" text parameters instead of holding them in its text.
struct ComposedQuery {
    QStringList lines;
    QueryParameters parameters;
};
