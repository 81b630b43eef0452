// The files of a real database engine, read through the program's own open path.
#include "core/Error.h"
#include "database/FieldValue.h"
#include "jet/Engine.h"

#include <QDateTime>
#include <QtTest>

namespace {

// The folder is a macro set by the build; it must be a string literal, since "/" is joined to it
// at compile time.
QString fixture(const char* name) {
    return QStringLiteral(TALVENOR_ACCESS2000_DIR "/") + QString::fromLatin1(name);
}

// One row as "a|b|c" with nulls as "<null>", so that a comparison checks a whole row.
QString rowText(const QueryResult& result, qsizetype row) {
    QStringList cells;
    for (int c = 0; c < result.columnCount(); ++c) {
        // Null is tested before the types: toString() of a null value is empty, and would look the
        // same as an empty text.
        const QVariant& v = result.at(row, c);
        if (v.isNull())
            cells << QStringLiteral("<null>");
        else if (v.typeId() == QMetaType::QDateTime)
            cells << FieldText(v); // the stored date and time, without a zone
        else if (v.typeId() == QMetaType::Double)
            cells << QString::number(v.toDouble(), 'g', 17);
        else
            cells << v.toString();
    }
    return cells.join(QLatin1Char('|'));
}

// Keeps the order of the result, so a comparison also checks in which order the engine returns the
// rows.
QStringList rowsText(const QueryResult& result) {
    QStringList rows;
    for (qsizetype r = 0; r < result.rowCount(); ++r)
        rows << rowText(result, r);
    return rows;
}

} // namespace

// Reads fixture files and compares what the engine returns with values written out here. The tests
// open their own engine, so none depends on another having run.
class TestJetAccess2000 : public QObject {
    Q_OBJECT
private slots:
    void tableRows_data();
    void tableRows();
    void valueTypes();
    void tablesWithoutRows_data();
    void tablesWithoutRows();
    void fileIsUnchanged();
};

void TestJetAccess2000::tableRows_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("rows");

    // The double 444.555 is expected as 444.55500000000001, because rowText prints 17 significant
    // digits. That is enough to tell any two doubles apart, so a value off by its last bit fails.
    QTest::newRow("all types") << fixture("testV2000.mdb") << QStringLiteral("SELECT * FROM Table1")
                               << QStringList{
                                      QStringLiteral("abcdefg|hijklmnop|2|222|333333333|444."
                                                     "55500000000001|1974-09-21T00:00:00|3.5|true"),
                                      QStringLiteral("a|b|0|0|0|0|1981-12-12T00:00:00|0|false")};
    QTest::newRow("deleted rows left out")
        << fixture("delTestV2000.mdb") << QStringLiteral("SELECT * FROM [Table]")
        << QStringList{QStringLiteral("z|y"), QStringLiteral("v|u")};
    const QString n = QStringLiteral("<null>");
    // The seven rows must come in the order row1 to row7 without an ORDER BY: a row whose data has
    // moved elsewhere appears once, at its original place.
    QTest::newRow("overflow rows in their place")
        << fixture("overflowTestV2000.mdb") << QStringLiteral("SELECT * FROM Table1")
        << QStringList{
               QStringLiteral("row1col1|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>"),
               QStringLiteral("row2col1|row2col3|<null>|<null>|<null>|<null>|<null>|<null>|<null>"),
               QStringLiteral("<null>|row3col3|<null>|<null>|<null>|<null>|<null>|row3col9|<null>"),
               QStringLiteral("row4col1|row4col2|<null>|<null>|<null>|<null>|<null>|<null>|<null>"),
               QStringLiteral("<null>|row5col2|<null>|<null>|<null>|<null>|<null>|<null>|<null>"),
               QStringLiteral("<null>|row6col2|row6col3|<null>|<null>|<null>|<null>|<null>|<null>"),
               QStringLiteral(
                   "row7col1|<null>|<null>|<null>|<null>|row7col7|<null>|<null>|<null>")};
    QTest::newRow("memo and numeric")
        << fixture("fixedNumericTestV2000.mdb") << QStringLiteral("SELECT * FROM test")
        << QStringList{QStringLiteral("some data|1|0|0|4|-1|1")};
    // Sorted by id, so this case does not depend on how the rows are stored.
    QTest::newRow("not null texts")
        << fixture("fixedTextTestV2000.mdb")
        << QStringLiteral("SELECT i_user_id, c_user_login FROM users ORDER BY i_user_id")
        << QStringList{QStringLiteral("1|CORE USER"), QStringLiteral("2|admin")};
}

void TestJetAccess2000::tableRows() {
    QFETCH(QString, file);
    QFETCH(QString, statement);
    QFETCH(QStringList, rows);
    const auto engine = jet::Engine::open(file, QString());
    QCOMPARE(rowsText(engine->query(statement)), rows);
}

void TestJetAccess2000::valueTypes() {
    const auto engine = jet::Engine::open(fixture("testV2000.mdb"), QString());
    // The stored text is "abcdefg", so the row is found only if text comparison ignores case.
    const QueryResult result =
        engine->query(QStringLiteral("SELECT C, D, E, F, G, H FROM Table1 WHERE A = 'ABCDEFG'"));
    // Ends the test here if the filter found nothing, before a cell of row 0 is read.
    QCOMPARE(result.rowCount(), 1);
    QCOMPARE(result.at(0, 0).typeId(), QMetaType::LongLong); // Byte
    QCOMPARE(result.at(0, 1).typeId(), QMetaType::LongLong); // Integer
    QCOMPARE(result.at(0, 2).typeId(), QMetaType::LongLong); // Long
    QCOMPARE(result.at(0, 3).typeId(), QMetaType::Double);
    // QCOMPARE allows doubles a small relative difference; the exact check is the printed text in
    // tableRows.
    QCOMPARE(result.at(0, 3).toDouble(), 444.555);
    // QDateTime compares moments in time, so the value has to be midnight UTC. Midnight in local
    // time would fail wherever the zone differs from UTC.
    QCOMPARE(result.at(0, 4).toDateTime(), QDateTime(QDate(1974, 9, 21), QTime(0, 0), Qt::UTC));
    QCOMPARE(result.at(0, 5).typeId(), QMetaType::Double); // Currency
    QCOMPARE(result.at(0, 5).toDouble(), 3.5);
}

void TestJetAccess2000::tablesWithoutRows_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("columns");
    // The column count has to come from the table's definition, as there is no row to take it
    // from.
    QTest::newRow("89 columns") << QStringLiteral("Table2") << 89;
    QTest::newRow("replication id") << QStringLiteral("Table4") << 2;
}

void TestJetAccess2000::tablesWithoutRows() {
    QFETCH(QString, table);
    QFETCH(int, columns);
    const auto engine = jet::Engine::open(fixture("testV2000.mdb"), QString());
    const QueryResult result = engine->query(QStringLiteral("SELECT * FROM ") + table);
    QCOMPARE(result.rowCount(), 0);
    QCOMPARE(result.columnCount(), columns);
}

void TestJetAccess2000::fileIsUnchanged() {
    const QString path = fixture("overflowTestV2000.mdb");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        // The inner block destroys the engine before the file is read again, so a write made on
        // closing would show up too.
        const auto engine = jet::Engine::open(path, QString());
        engine->query(QStringLiteral("SELECT * FROM Table1"));
    }
    // Opening the same QFile again starts at the beginning, so both reads cover the whole file.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

QTEST_GUILESS_MAIN(TestJetAccess2000)
#include "tst_jet_access2000.moc"
