/*
 * Runs a Tdm on databases written to temporary folders and follows it from the folder, through the
 * password setting and the connection, to the opened queries and their closing. DataModuleCreate
 * does the connecting and opening, so a test that counts openings attaches its OpenLog between
 * constructing the module and that call. Most tests read the one program folder made by
 * initTestCase. Those that need another database, other settings or another path make a folder of
 * their own beside it.
 */
#include "TestRegistry.h"

#include "DatabaseFixture.h"
#include "MdbFixture.h"
#include "RowTexts.h"
#include "core/Error.h"
#include "database/ConnectionString.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseSettings.h"
#include "database/FieldValue.h"
#include "database/QueryCatalogue.h"
#include "database/Tdm.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The semicolon would end a bare value in the connection string and the double quote has to be
// doubled inside a quoted one, so each successful opening also proves that the password is quoted
// properly on its way.
const QString Password = u"Kq7;x\"Tre"_s;

QString makeFolder(const QTemporaryDir& dir, const QString& name) {
    const QString folder = QDir(dir.path()).filePath(name);
    // mkpath also succeeds when the folder is already there, so only a real failure throws.
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot make the folder");
    return folder;
}

// The datasets that have heard "opened", in that order.
class OpenLog {
public:
    // The slots capture this but are tied to the datasets, so the log must be alive whenever one
    // of them opens. The names follow the order of the signals, not the order of this list.
    explicit OpenLog(Tdm& module) {
        for (Dataset* dataset :
             {&module.qrVars, &module.qSearch, &module.qrNavigationTree, &module.qrParty,
              &module.qrInvYear, &module.qrSubmYear, &module.qryghgunit, &module.qUnits})
            QObject::connect(dataset, &Dataset::opened, dataset,
                             [this, dataset] { names.append(dataset->name()); });
    }
    QStringList names;
};

} // namespace

class DataModuleTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this first and skips the test methods if it fails. Exceptions are caught so
    // that their text appears as the reason.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        try {
            folder_ = makeFolder(dir_, u"program"_s);
            PlaceProgramDatabase(folder_, u"datamodule"_s, Password, Password);
        } catch (const std::exception& error) {
            QFAIL(error.what());
        }
    }

    // The texts are compared character by character, so doubled and trailing blanks count as well.
    void fixedTextsAreExact_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        QTest::newRow("qrNavigationTree")
            << NavigationTreeQuery()
            << u"SELECT  NT.TreenodeID, NT.prefix + ' - ' + DI.name as TreeNode, NT.parentID,\n"
               "NT.[Order],  DI.ID as DimensionInstanceID, DI.Dimension_ID as DimensionID,  \n"
               "D.Name, NT.TYPE\n"
               "FROM NavigationTree NT, DimensionInstance DI, Dimension D\n"
               "WHERE NT.DIMENSIONINSTANCEUID = DI.DIM_INST_UID\n"
               "AND DI.Dimension_ID = D.ID\n"
               "AND NT.prefix IS NOT NULL\n"
               "\n"
               "UNION\n"
               "\n"
               "SELECT  NT.TreenodeID, DI.name as TreeNode, NT.parentID,\n"
               "NT.[Order],  DI.ID as DimensionInstanceID, DI.Dimension_ID as DimensionID,  \n"
               "D.Name, NT.TYPE\n"
               "FROM NavigationTree NT, DimensionInstance DI, Dimension D\n"
               "WHERE NT.DIMENSIONINSTANCEUID = DI.DIM_INST_UID\n"
               "AND DI.Dimension_ID = D.ID\n"
               "AND NT.prefix IS NULL"_s;
        QTest::newRow("qrParty") << PartyQuery()
                                 << u"select [id], isocode, [name] from party\norder by [name]"_s;
        QTest::newRow("qrInvYear")
            << InventoryYearQuery() << u"select distinct [year] from inv_year\norder by [year]"_s;
        QTest::newRow("qrSubmYear")
            << SubmissionYearQuery()
            << u"select distinct submission_year \nfrom infosource\norder by submission_year "_s;
        QTest::newRow("qrVars")
            << StartupVariableQuery()
            << u"select *\nfrom variable \nwhere cat_id  = 38353\norder by [name]"_s;
        QTest::newRow("qryghgunit") << UnitConversionQuery() << u"SELECT * FROM UNIT_CONVERSION"_s;
    }
    void fixedTextsAreExact() {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QCOMPARE(lines.join(u'\n'), text);
        // Joining alone would not notice an entry that itself holds a line break. The count does:
        // the navigation query has 16 breaks and so must have 17 entries.
        QCOMPARE(lines.size(), text.count(u'\n') + 1);
    }

    void givesTheFixedTextsAndDataSources() {
        // The texts and data sources are in place after construction alone; DataModuleCreate is
        // not called here.
        Tdm module(folder_);
        QCOMPARE(module.qrNavigationTree.sqlText(), NavigationTreeQuery().join(u'\n'));
        QCOMPARE(module.qrNavigationTree.sql().size(), 17);
        QCOMPARE(module.qrVars.sql(), StartupVariableQuery());
        // These two datasets have no fixed text, which is why they are still closed after
        // DataModuleCreate in the next test.
        QVERIFY(module.qSearch.sql().isEmpty());
        QVERIFY(module.qUnits.sql().isEmpty());
        QCOMPARE(module.dsNavigationTree.dataSet(), &module.qrNavigationTree);
        QCOMPARE(module.dsVars.dataSet(), &module.qrVars);
        QCOMPARE(module.dsSearch.dataSet(), &module.qSearch);
    }

    void opensTheFixedQueriesInOrder() {
        Tdm module(folder_);
        OpenLog log(module);
        module.DataModuleCreate();
        // OpenLog connects qrVars first, yet it is heard fifth, so the list shows the real order
        // of opening.
        QCOMPARE(log.names, QStringList({u"qrInvYear"_s, u"qrNavigationTree"_s, u"qrParty"_s,
                                         u"qrSubmYear"_s, u"qrVars"_s, u"qryghgunit"_s}));
        QVERIFY(!module.qSearch.isOpen());
        QVERIFY(!module.qUnits.isOpen());
        // A freshly opened dataset with rows stands on its first row, not before it.
        for (Dataset* dataset : {&module.qrInvYear, &module.qrNavigationTree, &module.qrParty,
                                 &module.qrSubmYear, &module.qrVars, &module.qryghgunit})
            QCOMPARE(dataset->currentRow(), 0);
    }

    void fixedQueriesGiveTheirRows() {
        Tdm module(folder_);
        module.DataModuleCreate();
        // The years are texts, so a range such as 1985-87 can stand among them and Base year sorts
        // after the digits.
        QCOMPARE(ColumnTexts(module.qrInvYear, u"year"_s),
                 QStringList({u"1985-87"_s, u"1990"_s, u"1991"_s, u"2000"_s, u"Base year"_s}));
        QCOMPARE(ColumnTexts(module.qrSubmYear, u"submission_year"_s),
                 QStringList({u"2004"_s, u"2005"_s, u"2006"_s}));
        // Sorting treats ü like u: Türkiye precedes Turkmenistan because i comes before m. By
        // character code the two would change places, and Émissions in qrVars would come last.
        QCOMPARE(ColumnTexts(module.qrParty, u"name"_s),
                 QStringList(
                     {u"Austria"_s, u"Czechia"_s, u"Türkiye"_s, u"Turkmenistan"_s, u"Zambia"_s}));
        // The ids follow the order of the names, so 3 belongs to Austria and 1 to Zambia.
        QCOMPARE(ColumnTexts(module.qrParty, u"ID"_s),
                 QStringList({u"3"_s, u"5"_s, u"2"_s, u"4"_s, u"1"_s}));
        QCOMPARE(ColumnTexts(module.qrVars, u"Name"_s),
                 QStringList({u"Activity data"_s, u"Émissions"_s, u"Net emissions"_s}));
        // This query neither sorts nor removes duplicates. The pair 1 and 2 appears twice with
        // different multipliers, and a missing multiplier shows as <null>.
        QCOMPARE(RowTexts(module.qryghgunit),
                 QStringList({u"1|2|1000"_s, u"2|1|0.001"_s, u"1|2|999"_s, u"2|3|<null>"_s}));
    }

    // A node with a prefix comes from the first half of the union only, one without a
    // prefix from the second half only; a node naming no instance is no row.
    void navigationTreeJoinsBothHalves() {
        Tdm module(folder_);
        module.DataModuleCreate();
        QCOMPARE(module.qrNavigationTree.fieldNames(),
                 QStringList({u"TreenodeID"_s, u"TreeNode"_s, u"parentID"_s, u"Order"_s,
                              u"DimensionInstanceID"_s, u"DimensionID"_s, u"Name"_s, u"TYPE"_s}));
        // Node 1 has the prefix 1 and reads "1 - Energy", while node 2 has none and shows the bare
        // name. Node 1 is also the root, so its parentID is null.
        QCOMPARE(RowTexts(module.qrNavigationTree),
                 QStringList({u"1|1 - Energy|<null>|1|11|692|Category|0"_s,
                              u"2|Fuel combustion|1|2|12|690|Classification|1"_s,
                              u"3|1.B - Fugitive emissions|1|1|13|692|Category|2"_s}));
        // Reading all rows may have moved the cursor, so it is put back on the first one. The
        // field is then asked for as TreeNodeID although the query calls it TreenodeID.
        module.qrNavigationTree.first();
        QCOMPARE(module.qrNavigationTree.asInteger(u"TreeNodeID"_s), 1);
    }

    void reportsTheDataSourceBeforeMode_data() {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain") << u"plain"_s;
        QTest::newRow("semicolon and quote") << u"a;b\"c"_s;
        // The folder name itself looks like two further pairs, which must neither change the mode
        // nor replace the path.
        QTest::newRow("key inside") << u"x;Mode=Read;Data Source=y"_s;
        QTest::newRow("non-ASCII and blanks") << u" Übung 2 "_s;
    }
    void reportsTheDataSourceBeforeMode() {
        QFETCH(QString, folderName);
        const QString folder = makeFolder(dir_, folderName);
        PlaceProgramDatabase(folder, u"datamodule"_s, Password, Password);
        Tdm module(folder);
        module.DataModuleCreate();
        const QString path = DatabasePath(folder);
        QVERIFY(path.startsWith(u'/'));
        QVERIFY(path.endsWith(u"/Talvenor.mdb"_s));

        const QString reported = module.ADOConnection1.connectionString();
        // The path is taken both from the reported text and from the connection itself, and both
        // must agree with the path worked out from the folder.
        QCOMPARE(DataSourceText(reported), path);
        QCOMPARE(module.ADOConnection1.dataSource(), path);
        QVERIFY(!reported.contains(Password));
        QCOMPARE(module.qrParty.recordCount(), 5);
        // Only the plain path stands unquoted, so only there can it be cut out by hand. The 13 is
        // the length of ";Data Source=", which moves the start to the first character of the path.
        if (folderName == u"plain") {
            const qsizetype start = reported.indexOf(u";Data Source="_s) + 13;
            QCOMPARE(reported.mid(start, reported.indexOf(u";Mode"_s) - start), path);
        }
    }

    void opensTheDatabaseOfItsFolderWhateverTheWorkingFolder() {
        const QString elsewhere = makeFolder(dir_, u"elsewhere"_s);
        // A decoy with the same file name and password, but with nothing except an empty Party
        // table. Opening it by mistake could not give the five parties checked below.
        MakeMdbFromSql(elsewhere, u"Talvenor.mdb"_s,
                       u"CREATE TABLE Party (id INTEGER, isocode TEXT, name TEXT);"_s, Password);
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere));
        // The folder is given relative to the working folder just set, so it has to be resolved
        // while that is still current.
        Tdm module(QDir(elsewhere).relativeFilePath(folder_));
        try {
            // The working folder belongs to the whole process, so it is restored on failure too;
            // otherwise later tests would run in the wrong place.
            module.DataModuleCreate();
        } catch (...) {
            QDir::setCurrent(before);
            throw;
        }
        QDir::setCurrent(before);
        QCOMPARE(module.qrParty.recordCount(), 5);
        QCOMPARE(module.ADOConnection1.dataSource(), DatabasePath(folder_));
    }

    // The module is only constructed, so no database has to exist beside the test program.
    void usesTheExecutablesFolderByDefault() {
        Tdm module;
        QCOMPARE(module.programFolder(), QCoreApplication::applicationDirPath());
        QCOMPARE(DatabasePath(module.programFolder()),
                 QCoreApplication::applicationDirPath() + u"/Talvenor.mdb"_s);
    }

    void refusesAWrongOrMissingPassword_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("hint"); // the second line naming the settings file
        // This setting is read but does not match, so the message has no second line. The hint is
        // for a password that could not be found at all.
        QTest::newRow("wrong") << u"[General]\nDatabasePassword=Kq7Tre\n"_s << QString();
        QTest::newRow("missing key")
            << u"[General]\nOther=1\n"_s << u"was read and holds no DatabasePassword"_s;
        QTest::newRow("no settings file") << QString() << u"does not exist"_s;
    }
    void refusesAWrongOrMissingPassword() {
        QFETCH(QString, settings);
        QFETCH(QString, hint);
        // The data tag gives each row a folder of its own, so a settings file written for one row
        // cannot turn up in the row that needs none.
        const QString folder =
            makeFolder(dir_, u"password-"_s + QString::fromUtf8(QTest::currentDataTag()));
        // Only the database is written here, which leaves the settings file, or its absence, to
        // the row.
        MakeMdbFromSql(folder, u"Talvenor.mdb"_s, ReadFixtureSql(u"datamodule"_s), Password);
        // A null text means that no file is written. This is why the test asks isNull and not
        // isEmpty.
        if (!settings.isNull())
            WriteSettings(folder, settings);
        Tdm module(folder);
        OpenLog log(module);
        try {
            module.DataModuleCreate();
            QFAIL("the connection opened");
        } catch (const DatabaseError& error) {
            // The message shows the path with the separators of the platform, so the compared text
            // is converted likewise.
            const QString settingsFile =
                QDir::toNativeSeparators(QDir(folder).filePath(u"Talvenor.ini"_s));
            QCOMPARE(error.text(),
                     !hint.isEmpty() ? u"Not a valid password.\nThe settings file \"%1\" %2."_s.arg(
                                           settingsFile, hint)
                                     : u"Not a valid password."_s);
        }
        // A refused password leaves everything closed, and reading a dataset that never opened
        // gives no rows and an empty text instead of an error.
        QVERIFY(!module.ADOConnection1.isOpen());
        QVERIFY(log.names.isEmpty());
        QCOMPARE(module.qrParty.recordCount(), 0);
        QCOMPARE(module.qrParty.asString(u"name"_s), QString());
    }

    // A table the program reads that the file lacks is named before any query runs.
    void namesAMissingTableBeforeAnyQuery() {
        const QString folder = makeFolder(dir_, u"no-party"_s);
        QString sql = ReadFixtureSql(u"datamodule"_s);
        // Both the table and its inserts are renamed. With only the first changed, the inserts
        // would name a table that does not exist and the database could not be built.
        sql.replace(u"CREATE TABLE Party "_s, u"CREATE TABLE Country "_s);
        sql.replace(u"INSERT INTO Party "_s, u"INSERT INTO Country "_s);
        WriteProgramDatabase(folder, sql, Password);
        Tdm module(folder);
        OpenLog log(module);
        try {
            module.DataModuleCreate();
            QFAIL("all fixed queries opened");
        } catch (const DatabaseError& error) {
            QCOMPARE(error.text(),
                     u"The database holds no table \"Party\", which this program reads."_s);
        }
        // qrInvYear and qrNavigationTree open before qrParty, so an empty log shows that the
        // tables were checked before the first query, not when qrParty failed.
        QCOMPARE(log.names, QStringList());
        // The failed check does not close the connection.
        QVERIFY(module.ADOConnection1.isOpen());
        QVERIFY(!module.qrParty.isOpen());
    }

    void stopsAtTheFixedQueryThatFails() {
        const QString folder = makeFolder(dir_, u"no-prefix"_s);
        QString sql = ReadFixtureSql(u"datamodule"_s);
        // Here the table exists and only its isocode column has another name, so the table check
        // passes and the error comes from the query itself.
        sql.replace(u"CREATE TABLE Party (id INTEGER, isocode"_s,
                    u"CREATE TABLE Party (id INTEGER, code"_s);
        WriteProgramDatabase(folder, sql, Password);
        Tdm module(folder);
        OpenLog log(module);
        try {
            module.DataModuleCreate();
            QFAIL("all fixed queries opened");
        } catch (const DatabaseError& error) {
            QVERIFY2(error.text().contains(u"isocode"_s, Qt::CaseInsensitive),
                     qPrintable(error.text()));
        }
        // The two queries before qrParty have opened, and the error keeps the later ones from
        // being tried.
        QCOMPARE(log.names, QStringList({u"qrInvYear"_s, u"qrNavigationTree"_s}));
        QVERIFY(module.ADOConnection1.isOpen());
        QVERIFY(!module.qrParty.isOpen());
        QVERIFY(!module.qryghgunit.isOpen());
    }

    // The module is held by pointer so that the test can destroy it while the list of events is
    // still alive.
    void closesDatasetsBeforeTheConnection() {
        auto module = std::make_unique<Tdm>(folder_);
        QCOMPARE(dm, module.get());
        module->DataModuleCreate();
        QStringList closing;
        for (Dataset* dataset : {&module->qrVars, &module->qrNavigationTree, &module->qrParty,
                                 &module->qrInvYear, &module->qrSubmYear, &module->qryghgunit})
            connect(dataset, &Dataset::aboutToClose, this, [&closing, dataset] {
                // The slot reaches the module through dm while it is being destroyed, so dm may be
                // cleared only after the datasets have closed.
                closing.append(dataset->name() +
                               (dm->ADOConnection1.isOpen() ? u" open"_s : u" closed"_s));
            });
        module.reset();
        QCOMPARE(dm, nullptr);
        // Each dataset still finds the connection open as it closes. The order differs from that
        // of opening, where qrInvYear came first.
        QCOMPARE(closing,
                 QStringList({u"qrVars open"_s, u"qrNavigationTree open"_s, u"qrParty open"_s,
                              u"qrInvYear open"_s, u"qrSubmYear open"_s, u"qryghgunit open"_s}));
    }

    void readsThePasswordSetting_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("password");
        QTest::newRow("general section")
            << u"[General]\nDatabasePassword=KWZ7Tre\n"_s << u"KWZ7Tre"_s;
        QTest::newRow("quoted with semicolon")
            << u"[General]\nDatabasePassword=\"a;b\"\n"_s << u"a;b"_s;
        // The key counts only in the General section; elsewhere it is as good as missing and gives
        // an empty password.
        QTest::newRow("other section only") << u"[Other]\nDatabasePassword=x\n"_s << QString();
        QTest::newRow("empty file") << QString() << QString();
    }
    void readsThePasswordSetting() {
        QFETCH(QString, settings);
        QFETCH(QString, password);
        const QString folder =
            makeFolder(dir_, u"settings-"_s + QString::fromUtf8(QTest::currentDataTag()));
        WriteSettings(folder, settings);
        QCOMPARE(ReadDatabasePassword(SettingsPath(folder)), password);
    }

private:
    // Holds all folders of these tests and removes them when the test object goes.
    QTemporaryDir dir_;
    // Set once by initTestCase and shared by several tests, so a test that changes the database or
    // the settings must use another folder.
    QString folder_;
};

TALVENOR_REGISTER_TEST(DataModuleTest)

#include "tst_datamodule.moc"
