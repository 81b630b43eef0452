#include "database/Tdm.h"

#include "core/Error.h"
#include "database/ConnectionString.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseSettings.h"
#include "database/ProgramTables.h"
#include "database/QueryCatalogue.h"

#include <QCoreApplication>

Tdm* dm = nullptr;

QString DataModuleConnectionString(const QString& databasePath, const QString& password) {
    return BuildConnectionString({
        {QStringLiteral("Provider"), QStringLiteral("Microsoft.Jet.OLEDB.4.0")},
        {QStringLiteral("Password"), QString()},
        {QStringLiteral("User ID"), QStringLiteral("Admin")},
        {QStringLiteral("Data Source"), databasePath},
        {QStringLiteral("Jet OLEDB:Database Password"), password},
    });
}

Tdm::Tdm(const QString& programFolder, QObject* parent)
    : QObject(parent), programFolder_(programFolder),
      qrVars(ADOConnection1, QStringLiteral("qrVars")),
      qSearch(ADOConnection1, QStringLiteral("qSearch")),
      qrNavigationTree(ADOConnection1, QStringLiteral("qrNavigationTree")),
      qrParty(ADOConnection1, QStringLiteral("qrParty")),
      qrInvYear(ADOConnection1, QStringLiteral("qrInvYear")),
      qrSubmYear(ADOConnection1, QStringLiteral("qrSubmYear")),
      qryghgunit(ADOConnection1, QStringLiteral("qryghgunit")),
      qUnits(ADOConnection1, QStringLiteral("qUnits")) {
    dm = this;
    dsNavigationTree.setDataSet(&qrNavigationTree);
    dsVars.setDataSet(&qrVars);
    dsSearch.setDataSet(&qSearch);
    qrVars.sql() = StartupVariableQuery();
    qrNavigationTree.sql() = NavigationTreeQuery();
    qrParty.sql() = PartyQuery();
    qrInvYear.sql() = InventoryYearQuery();
    qrSubmYear.sql() = SubmissionYearQuery();
    qryghgunit.sql() = UnitConversionQuery();
}

Tdm::Tdm() : Tdm(QCoreApplication::applicationDirPath()) {}

Tdm::~Tdm() {
    for (Dataset* dataset : {&qrVars, &qSearch, &qrNavigationTree, &qrParty, &qrInvYear,
                             &qrSubmYear, &qryghgunit, &qUnits})
        dataset->close();
    ADOConnection1.close();
    if (dm == this)
        dm = nullptr;
}

void Tdm::DataModuleCreate(const ConnectionOpening& openConnection) {
    const QString settingsFile = SettingsPath(programFolder_);
    try {
        DataModuleCreate(DatabasePath(programFolder_), ReadDatabasePassword(settingsFile),
                         openConnection);
    } catch (const PasswordError& error) {
        if (HoldsDatabasePassword(settingsFile))
            throw;
        throw PasswordError(error.text() + u'\n' + MissingPasswordHint(settingsFile));
    }
}

void Tdm::DataModuleCreate(const QString& databaseFile, const QString& password,
                           const ConnectionOpening& openConnection) {
    ADOConnection1.setConnectionString(DataModuleConnectionString(databaseFile, password));
    if (openConnection)
        openConnection(ADOConnection1);
    else
        ADOConnection1.open();
    // A table lost from the catalog would otherwise show only in the first search that
    // names it.
    const QString missing = MissingProgramTable(ADOConnection1.tableNames());
    if (!missing.isEmpty())
        throw DatabaseError(
            QStringLiteral("The database holds no table \"%1\", which this program reads.")
                .arg(missing));
    for (Dataset* dataset :
         {&qrInvYear, &qrNavigationTree, &qrParty, &qrSubmYear, &qrVars, &qryghgunit})
        dataset->open();
}
