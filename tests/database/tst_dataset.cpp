/*
 * Exercises a Dataset on real query results: walking the cursor, reading fields, searching,
 * binding parameters and announcing its rows to views. One connection is opened before the first
 * test and stays open for all of them, while each test makes its own Dataset, gives it SQL and
 * opens it. The last tests cover a DataSource that outlives its dataset and the cases in which a
 * Connection refuses to work. Rows are valid only between opened and aboutToClose, which RowReader
 * checks by reading them at the last moment.
 */
#include "TestRegistry.h"

#include "DatabaseFixture.h"
#include "core/Error.h"
#include "database/Connection.h"
#include "database/DataSource.h"
#include "database/Dataset.h"
#include "database/QueryCatalogue.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What a bound view does: it holds on to the rows while the dataset is open and lets
// go when it is told the rows are about to be freed.
class RowReader : public QObject {
public:
    explicit RowReader(Dataset& dataset) : dataset_(dataset) {
        connect(&dataset, &Dataset::opened, this, [this] {
            rows_ = &dataset_.rows();
            events.append(u"opened %1"_s.arg(rows_->rowCount()));
        });
        connect(&dataset, &Dataset::aboutToClose, this, [this] {
            // The rows must still be there: read every cell once more.
            qsizetype texts = 0;
            for (const QVariant& cell : rows_->cells)
                texts += cell.toString().size();
            // The row count and the word show that the cells were still filled: "aboutToClose 5
            // read" means five rows with some text in them.
            events.append(u"aboutToClose %1 %2"_s.arg(rows_->rowCount())
                              .arg(texts > 0 ? u"read"_s : u"empty"_s));
            rows_ = nullptr;
        });
        // The borrowed pointer is already null here, so the count comes from the dataset, whose
        // rows must be readable but empty by now.
        connect(&dataset, &Dataset::closed, this,
                [this] { events.append(u"closed %1"_s.arg(dataset_.rows().rowCount())); });
    }
    // One list for all three signals, so a comparison also checks their order.
    QStringList events;

private:
    Dataset& dataset_;
    // Borrowed from the dataset, and not null only from opened to aboutToClose.
    const QueryResult* rows_ = nullptr;
};

// The values of one field by a walk of the cursor, which the tests here are about; it
// leaves the cursor past the last row.
QStringList columnValues(Dataset& dataset, const QString& field) {
    QStringList values;
    // first() makes the walk independent of where the cursor stood.
    for (dataset.first(); !dataset.eof(); dataset.next())
        values.append(dataset.asString(field));
    return values;
}

} // namespace

class DatasetTest : public QObject {
    Q_OBJECT
private slots:
    // A failure here keeps the test methods from running, since all that use the shared connection
    // would fail as well.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        try {
            OpenNamedFixture(connection_, dir_.path(), u"datamodule"_s);
        } catch (const std::exception& error) {
            QFAIL(error.what());
        }
    }

    void walksRowsInOrder() {
        Dataset party(connection_, u"qrParty"_s);
        party.sql() = PartyQuery();
        party.open();
        QCOMPARE(party.recordCount(), 5);
        QCOMPARE(party.currentRow(), 0);
        QCOMPARE(columnValues(party, u"name"_s),
                 QStringList(
                     {u"Austria"_s, u"Czechia"_s, u"Türkiye"_s, u"Turkmenistan"_s, u"Zambia"_s}));
        QVERIFY(party.eof());
        // The cursor ran from 0 to 4, and past the end it is -1, not 5. Another next() changes
        // nothing there, and first() brings it back.
        QCOMPARE(party.currentRow(), -1);
        party.next();
        QVERIFY(party.eof());
        party.first();
        QCOMPARE(party.asInteger(u"ID"_s), 3);
    }

    void matchesFieldNamesIgnoringCase_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("selected as [name]") << u"name"_s << u"Austria"_s;
        QTest::newRow("upper case") << u"NAME"_s << u"Austria"_s;
        QTest::newRow("selected as [id]") << u"Id"_s << u"3"_s;
        QTest::newRow("plain column") << u"ISOCODE"_s << u"AUT"_s;
    }
    void matchesFieldNamesIgnoringCase() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        Dataset party(connection_, u"qrParty"_s);
        party.sql() = PartyQuery();
        party.open();
        QCOMPARE(party.asString(field), value);
    }

    void namesAnUnknownField() {
        Dataset party(connection_, u"qrParty"_s);
        party.sql() = PartyQuery();
        party.open();
        try {
            party.asString(u"nmae"_s);
            QFAIL("an unknown field was read");
        } catch (const DatabaseError& error) {
            QVERIFY2(error.text().contains(u"nmae"_s), qPrintable(error.text()));
        }
        // One unknown name in a list is enough to refuse the call, even when the name before it is
        // good. In lookup the list of wanted fields is checked like the keys.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, party.locate(u"isocode;nmae"_s, {u"AUT"_s, 1}));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, party.lookup(u"id"_s, 3, u"name;nmae"_s));
    }

    // Reads without a current row give null, 0 or an empty text, whatever the name.
    void readsWithoutCurrentRow_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("never opened") << u"closed"_s;
        QTest::newRow("opened and closed") << u"reclosed"_s;
        QTest::newRow("empty result") << u"empty"_s;
        QTest::newRow("past the last row") << u"finished"_s;
    }
    void readsWithoutCurrentRow() {
        QFETCH(QString, state);
        Dataset dataset(connection_, u"qSearch"_s);
        dataset.sql() = {u"select [id], name from party"_s};
        // The added condition matches no party, so the query succeeds and the dataset is open
        // without rows.
        if (state == u"empty")
            dataset.sql().append(u"where name = 'Atlantis'"_s);
        if (state != u"closed")
            dataset.open();
        if (state == u"reclosed")
            dataset.close();
        if (state == u"finished")
            while (!dataset.eof())
                dataset.next();

        QVERIFY(dataset.eof());
        QCOMPARE(dataset.currentRow(), -1);
        // With a current row the unknown name would throw, as in the test above; without one it
        // gives the same empty values as a real field.
        for (const QString& field : {u"name"_s, u"no such field"_s}) {
            QVERIFY(dataset.value(field).isNull());
            QVERIFY(dataset.isNull(field));
            QCOMPARE(dataset.asString(field), QString());
            QCOMPARE(dataset.asInteger(field), 0);
            QCOMPARE(dataset.asFloat(field), 0.0);
        }
        // Only the closed states are asked, because the finished one still holds rows that a
        // lookup can search.
        if (!dataset.isOpen())
            QVERIFY(!dataset.lookup(u"name"_s, u"Austria"_s, u"id"_s));
    }

    void locatesOnTwoKeys_data() {
        QTest::addColumn<QVariantList>("keys");
        QTest::addColumn<qsizetype>("row");
        QTest::addColumn<QVariant>("multiplier");
        // Rows 0 and 2 both hold the pair 1 and 2, with the multipliers 1000 and 999; the first
        // must win.
        QTest::newRow("first of two matching rows")
            << QVariantList{1, 2} << qsizetype(0) << QVariant(1000.0);
        QTest::newRow("reverse direction") << QVariantList{2, 1} << qsizetype(1) << QVariant(0.001);
        // The row is found although its multiplier is null, so a null value must not be taken for
        // a failed search.
        QTest::newRow("null multiplier") << QVariantList{2, 3} << qsizetype(3) << QVariant();
        // Keys given as texts match number fields, so "2" finds 2.
        QTest::newRow("keys as texts")
            << QVariantList{u"2"_s, u"1"_s} << qsizetype(1) << QVariant(0.001);
        QTest::newRow("no such pair") << QVariantList{3, 1} << qsizetype(-1) << QVariant();
    }
    void locatesOnTwoKeys() {
        QFETCH(QVariantList, keys);
        QFETCH(qsizetype, row);
        QFETCH(QVariant, multiplier);
        Dataset units(connection_, u"qryghgunit"_s);
        units.sql() = UnitConversionQuery();
        units.open();
        // Row 2 itself matches the pair 1 and 2. That locate still goes to row 0 shows that it
        // searches from the top, not from the cursor.
        units.setCurrentRow(2);
        QSignalSpy moves(&units, &Dataset::currentRowChanged);
        QCOMPARE(units.locate(u"UNIT_ID_FROM_UNIT;UNIT_ID"_s, keys), row >= 0);
        QCOMPARE(units.currentRow(), row >= 0 ? row : 2);
        // No found row is the starting row, so each success signals exactly one move. A failed
        // search leaves the cursor on row 2 and signals nothing.
        QCOMPARE(moves.size(), row >= 0 ? 1 : 0);
        if (row >= 0)
            QCOMPARE(units.value(u"multiplier"_s), multiplier);
    }

    void locatesTextsIgnoringCase() {
        Dataset party(connection_, u"qrParty"_s);
        party.sql() = PartyQuery();
        party.open();
        // The list of fields may have blanks after the semicolon, and ignoring case includes
        // letters such as Ü.
        QVERIFY(party.locate(u"name; isocode"_s, {u"TÜRKIYE"_s, u"tur"_s}));
        QCOMPARE(party.asInteger(u"id"_s), 2);
        // Case is ignored but accents are not: u does not match ü, and the cursor stays on the row
        // found before.
        QVERIFY(!party.locate(u"name"_s, {u"Turkiye"_s}));
        QCOMPARE(party.asInteger(u"id"_s), 2);
        // Two fields with one value are an error, not a search on the first field alone.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, party.locate(u"name;isocode"_s, {u"Zambia"_s}));
    }

    void looksUpWithoutMoving() {
        Dataset tree(connection_, u"qrNavigationTree"_s);
        tree.sql() = NavigationTreeQuery();
        tree.open();
        tree.setCurrentRow(1);
        QSignalSpy moves(&tree, &Dataset::currentRowChanged);

        // The values come back in the order asked for, not in that of the query: instance 13,
        // dimension 692, parent 1.
        const std::optional<QVariantList> found =
            tree.lookup(u"TreeNodeID"_s, 3, u"DimensionInstanceID; DimensionID; ParentID"_s);
        QVERIFY(found);
        QCOMPARE(*found,
                 QVariantList({QVariant(qint64(13)), QVariant(qint64(692)), QVariant(qint64(1))}));
        // A row that was found with a null field gives a list holding a null, whereas a row that
        // was not found gives no list at all. Callers can tell a root from an unknown node this
        // way.
        const std::optional<QVariantList> root =
            tree.lookup(u"TreeNodeID"_s, 1, u"DimensionInstanceID; DimensionID; ParentID"_s);
        QVERIFY(root);
        QVERIFY(root->at(2).isNull());
        QVERIFY(!tree.lookup(u"TreeNodeID"_s, 4, u"DimensionID"_s));
        QVERIFY(!tree.lookup(u"TreeNodeID"_s, 0, u"DimensionID"_s));

        QCOMPARE(tree.currentRow(), 1);
        QCOMPARE(moves.size(), 0);
    }

    void looksUpTextsExactly() {
        Dataset party(connection_, u"qrParty"_s);
        party.sql() = PartyQuery();
        party.open();
        QVERIFY(party.lookup(u"name"_s, u"Zambia"_s, u"id"_s));
        // Unlike locate, lookup distinguishes case.
        QVERIFY(!party.lookup(u"name"_s, u"ZAMBIA"_s, u"id"_s));
    }

    void tellsViewsBeforeRowsAreFreed() {
        Dataset party(connection_, u"qrParty"_s);
        party.sql() = PartyQuery();
        // The reader is attached before open() so that it hears the first opened. The second round
        // shows that it goes on working when the dataset is opened again.
        RowReader view(party);
        party.open();
        party.close();
        party.open();
        party.close();
        QCOMPARE(view.events,
                 QStringList({u"opened 5"_s, u"aboutToClose 5 read"_s, u"closed 0"_s, u"opened 5"_s,
                              u"aboutToClose 5 read"_s, u"closed 0"_s}));
    }

    void tellsViewsOnDestruction() {
        auto party = std::make_unique<Dataset>(connection_, u"qrParty"_s);
        party->sql() = PartyQuery();
        RowReader view(*party);
        party->open();
        // Destroying an open dataset sends the same signals as close(). The reader still calls
        // rows() when it hears closed, so the dataset has to send it while its rows can be asked
        // for.
        party.reset();
        QCOMPARE(view.events,
                 QStringList({u"opened 5"_s, u"aboutToClose 5 read"_s, u"closed 0"_s}));
    }

    void failedOpenStaysClosed() {
        Dataset dataset(connection_, u"qSearch"_s);
        dataset.sql() = {u"select nosuchcolumn from party"_s};
        QSignalSpy opened(&dataset, &Dataset::opened);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, dataset.open());
        QVERIFY(!dataset.isOpen());
        QCOMPARE(opened.size(), 0);
        QCOMPARE(dataset.recordCount(), 0);

        // Closing a dataset that failed to open is allowed, and the same object works again with
        // new text; the failure leaves nothing behind.
        dataset.close();
        dataset.sql().clear();
        dataset.sql().append(u"select name from party"_s);
        dataset.open();
        QCOMPARE(dataset.recordCount(), 5);
    }

    void bindsTextParameters() {
        Dataset dataset(connection_, u"qSearch"_s);
        dataset.sql() = {u"select [id] from party"_s, u"where name = :Name"_s};
        dataset.setParameter(u"Name"_s, u"Türkiye"_s);
        dataset.open();
        QCOMPARE(columnValues(dataset, u"id"_s), QStringList{u"2"_s});
        dataset.close();
        // Pasted into the SQL, this text would make the condition true for all five parties. Bound
        // as a value it is only a name that nobody has, so no row comes back. The dataset is
        // closed and opened again to run with the new value.
        dataset.setParameter(u"Name"_s, u"x' or '1'='1"_s);
        dataset.open();
        QCOMPARE(dataset.recordCount(), 0);
    }

    // Parameter names are matched without regard to case when bound, so setting one
    // again in another case replaces its value.
    void replacesParameterWhateverItsCase() {
        Dataset dataset(connection_, u"qSearch"_s);
        dataset.sql() = {u"select [id] from party"_s, u"where name = :Name"_s};
        dataset.setParameter(u"Name"_s, u"x"_s);
        // The second call must replace x and not add another parameter, or the query could still
        // look for x and find nothing.
        dataset.setParameter(u"NAME"_s, u"Türkiye"_s);
        dataset.open();
        QCOMPARE(columnValues(dataset, u"id"_s), QStringList{u"2"_s});
    }

    void followsViewsThatMoveTheRow() {
        Dataset party(connection_, u"qrParty"_s);
        party.sql() = PartyQuery();
        party.open();
        QSignalSpy moves(&party, &Dataset::currentRowChanged);
        party.setCurrentRow(4);
        QCOMPARE(party.asString(u"name"_s), u"Zambia"_s);
        // Setting the same row again is silent. Row 99 lies beyond the five rows and becomes -1,
        // which is a move, so there are two signals in all.
        party.setCurrentRow(4);
        party.setCurrentRow(99);
        QCOMPARE(party.currentRow(), -1);
        QCOMPARE(moves.size(), 2);
    }

    void dataSourceFollowsItsDataset() {
        auto dataset = std::make_unique<Dataset>(connection_, u"qrVars"_s);
        DataSource source;
        QSignalSpy changes(&source, &DataSource::dataSetChanged);
        source.setDataSet(dataset.get());
        QCOMPARE(source.dataSet(), dataset.get());
        dataset.reset();
        QCOMPARE(source.dataSet(), nullptr);
        // The one signal comes from setDataSet. When the dataset is destroyed the pointer becomes
        // null without a signal.
        QCOMPARE(changes.size(), 1);
    }

    void closedConnectionRefusesQueries() {
        Connection closed;
        Dataset dataset(closed, u"qSearch"_s);
        dataset.sql() = {u"select 1"_s};
        QVERIFY_THROWS_EXCEPTION(DatabaseError, dataset.open());
    }

    // A refused change must leave the old string as it was, since the other tests go on using this
    // connection.
    void connectionKeepsItsStringWhileOpen() {
        const QString before = connection_.connectionString();
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 connection_.setConnectionString(u"Data Source=/other.mdb"_s));
        QCOMPARE(connection_.connectionString(), before);
    }

    void malformedConnectionStringFailsToOpen() {
        Connection connection;
        // The unclosed quote is accepted here and reported only by open(), which parses the
        // string.
        connection.setConnectionString(u"Data Source=\"/a.mdb"_s);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, connection.open());
        QVERIFY(!connection.isOpen());
    }

private:
    QTemporaryDir dir_;
    // Declared after dir_ and therefore destroyed before it, so the connection is gone when the
    // folder with its database is removed.
    Connection connection_;
};

TALVENOR_REGISTER_TEST(DatasetTest)

#include "tst_dataset.moc"
