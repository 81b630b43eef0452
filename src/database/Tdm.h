#pragma once

#include "database/Connection.h"
#include "database/DataSource.h"
#include "database/Dataset.h"

#include <QObject>
#include <QString>

#include <functional>

// The data module: the one connection to the inventory database and the catalogue of
// named datasets that every other part of the program reads through. Made once at
// start-up, before any window, and kept until the program ends.
//
// Two steps, so that a failed connection still leaves the module in place with its
// datasets closed: the constructor makes the members and gives the fixed queries their
// texts; DataModuleCreate() then connects, checks that the database holds every table
// the program reads, and opens the fixed queries; it throws DatabaseError at the step
// that fails.
class Tdm : public QObject {
    Q_OBJECT
public:
    // The database and its settings file are looked for in programFolder.
    explicit Tdm(const QString& programFolder, QObject* parent = nullptr);
    Tdm();           // the folder of the program's executable
    ~Tdm() override; // closes every dataset, then the connection

    // How the connection is opened: by default here and now; start-up opens it on a
    // thread of its own behind its progress window.
    using ConnectionOpening = std::function<void(Connection&)>;
    void DataModuleCreate(const ConnectionOpening& openConnection = {});
    // The same on a database file elsewhere, with its password (the command-line tools).
    void DataModuleCreate(const QString& databaseFile, const QString& password,
                          const ConnectionOpening& openConnection = {});

    const QString& programFolder() const { return programFolder_; }
    // The database file the module was last asked to open (its connection's data
    // source); empty before.
    QString databaseFile() const { return ADOConnection1.dataSource(); }

private:
    QString programFolder_;

public:
    Connection ADOConnection1;
    DataSource dsNavigationTree;
    Dataset qrVars;
    DataSource dsVars;
    Dataset qSearch;
    DataSource dsSearch;
    Dataset qrNavigationTree;
    Dataset qrParty;
    Dataset qrInvYear;
    Dataset qrSubmYear;
    Dataset qryghgunit;
    Dataset qUnits;
};

// The data module, valid from the start of its creation until its destruction.
extern Tdm* dm;

// The data module's connection string: five pairs in a fixed order.
QString DataModuleConnectionString(const QString& databasePath, const QString& password);
