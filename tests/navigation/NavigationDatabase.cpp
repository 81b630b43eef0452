#include "NavigationDatabase.h"

#include "MdbFixture.h"
#include "navigation/VariableList.h"

#include <QSettings>

using namespace Qt::Literals::StringLiterals;

NavigationDatabase::NavigationDatabase() : NavigationDatabase(readFixtureSql(u"navigation"_s)) {}

NavigationDatabase::NavigationDatabase(const QString& script) {
    const QString password = u"Nav1gate"_s;
    makeMdbFromSql(folder_.path(), u"Talvenor.mdb"_s, script, password);
    {
        QSettings settings(folder_.filePath(u"Talvenor.ini"_s), QSettings::IniFormat);
        settings.setValue(u"DatabasePassword"_s, password);
    }
    dm_ = std::make_unique<Tdm>(folder_.path());
    dm_->DataModuleCreate();
}

bool NavigationDatabase::focusNode(qint64 key) {
    return dm_->qrNavigationTree.locate(u"TreeNodeID"_s, {QVariant(key)});
}

bool NavigationDatabase::clickNode(qint64 key) {
    if (!focusNode(key))
        return false;
    RefreshVariableList(dm_->qrNavigationTree, dm_->qrVars);
    return true;
}

bool NavigationDatabase::selectVariable(qint64 id) {
    return dm_->qrVars.locate(u"ID"_s, {QVariant(id)});
}

QList<qint64> NavigationDatabase::variableIds() {
    // Read in place, so that the current row stays where it is.
    const Dataset& vars = dm_->qrVars;
    const int column = vars.fieldIndex(u"ID"_s);
    QList<qint64> ids;
    for (qsizetype row = 0; row < vars.rows().rowCount(); ++row)
        ids << vars.rows().at(row, column).toLongLong();
    return ids;
}
