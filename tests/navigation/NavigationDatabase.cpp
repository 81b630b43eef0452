#include "NavigationDatabase.h"

#include "MdbFixture.h"
#include "navigation/VariableList.h"

#include <QSettings>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

NavigationDatabase::NavigationDatabase() : NavigationDatabase(readFixtureSql(u"navigation"_s)) {}

NavigationDatabase::NavigationDatabase(const QString& script)
{
    const QString password = u"Nav1gate"_s;
    makeMdbFromSql(folder_.path(), u"Talvenor.mdb"_s, script, password);
    {
        QSettings settings(folder_.filePath(u"Talvenor.ini"_s), QSettings::IniFormat);
        settings.setValue(u"DatabasePassword"_s, password);
    }
    dm_ = std::make_unique<Tdm>(folder_.path());
    dm_->DataModuleCreate();
}

void NavigationDatabase::focusNode(qint64 key)
{
    if (!dm_->qrNavigationTree.locate(u"TreeNodeID"_s, {QVariant(key)}))
        throw std::runtime_error("the fixture has no tree node " + std::to_string(key));
}

void NavigationDatabase::clickNode(qint64 key)
{
    focusNode(key);
    RefreshVariableList(dm_->qrNavigationTree, dm_->qrVars);
}

void NavigationDatabase::selectVariable(qint64 id)
{
    if (!dm_->qrVars.locate(u"ID"_s, {QVariant(id)}))
        throw std::runtime_error("the list has no variable " + std::to_string(id));
}

QList<qint64> NavigationDatabase::variableIds()
{
    // Read in place, so that the current row stays where it is.
    const Dataset& vars = dm_->qrVars;
    const int column = vars.fieldIndex(u"ID"_s);
    QList<qint64> ids;
    for (qsizetype row = 0; row < vars.rows().rowCount(); ++row)
        ids << vars.rows().at(row, column).toLongLong();
    return ids;
}
