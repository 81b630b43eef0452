#pragma once

#include "DataModuleFixture.h"

// The navigation fixture as the program's own database: Talvenor.mdb and its
// settings file in a folder of their own, opened by a data module as at start-up.
class NavigationDatabase {
public:
    NavigationDatabase(); // the fixture "navigation"
    explicit NavigationDatabase(const QString& script);

    Tdm& dm() { return fixture_.dm(); }

    // Makes the tree node with this key the current row, as focusing it would; false
    // when the tree has no such node.
    bool focusNode(qint64 key);
    // Focuses the node and rebuilds the list, as a click on it does.
    bool clickNode(qint64 key);
    // Makes the variable with this ID the list's current row; false when not listed.
    bool selectVariable(qint64 id);
    // The IDs of the list's rows, in order.
    QList<qint64> variableIds();

private:
    DataModuleFixture fixture_;
};
