/*
 * Lets a test act on the navigation tree and the variable list as a user would. The tree's current
 * row decides what the list holds, so a node is focused before the list is rebuilt, and variables
 * are looked up in that list.
 */
#include "NavigationDatabase.h"

#include "MdbFixture.h"
#include "navigation/VariableList.h"

using namespace Qt::Literals::StringLiterals;

NavigationDatabase::NavigationDatabase() : NavigationDatabase(ReadFixtureSql(u"navigation"_s)) {}

NavigationDatabase::NavigationDatabase(const QString& script) : fixture_(script, u"Nav1gate"_s) {}

bool NavigationDatabase::focusNode(qint64 key) {
    return dm().qrNavigationTree.locate(u"TreeNodeID"_s, {QVariant(key)});
}

bool NavigationDatabase::clickNode(qint64 key) {
    // With an unknown key the list is left as it was.
    if (!focusNode(key))
        return false;
    RefreshVariableList(dm().qrNavigationTree, dm().qrVars);
    return true;
}

bool NavigationDatabase::selectVariable(qint64 id) {
    return dm().qrVars.locate(u"ID"_s, {QVariant(id)});
}

QList<qint64> NavigationDatabase::variableIds() {
    // Read in place, so that the current row stays where it is.
    const Dataset& vars = dm().qrVars;
    const int column = vars.fieldIndex(u"ID"_s);
    QList<qint64> ids;
    for (qsizetype row = 0; row < vars.rows().rowCount(); ++row)
        ids << vars.rows().at(row, column).toLongLong();
    return ids;
}
