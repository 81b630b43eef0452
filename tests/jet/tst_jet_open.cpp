// Opening databases made by our writer: the password check and exact values.
#include "MdbFixture.h"

#include "core/Error.h"
#include "database/FieldValue.h"
#include "database/QueryCatalogue.h"
#include "jet/Engine.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

#include <cfloat>
#include <cstdlib>
#include <cstring>

namespace {

// The last column covers three cases in id order: a text, NULL and an empty text. The name with a
// non-ASCII letter serves the collation test. Several tests rely on these three rows, so a change
// here reaches them all.
const QString partiesSql = QStringLiteral(
    "CREATE TABLE Party (id INTEGER, name VARCHAR(40), base_year_fccc VARCHAR(10));\n"
    "INSERT INTO Party VALUES (1, 'Bulgaria', '1988'), (2, 'Türkiye', NULL), (3, 'Zambia', '');\n");

// An empty result means that the file opened. The engine is dropped at once, so a test that wants
// to read has to open the file again.
QString openError(const QString& path, const QString& password) {
    try {
        jet::Engine::open(path, password);
    } catch (const DatabaseError& error) {
        return error.text();
    }
    return QString();
}

// Compares the eight bytes and not the numbers: == takes 0.0 and -0.0 for equal, and QCOMPARE
// allows doubles a small relative difference, which would hide a lost last digit.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// Each test writes its own file, under a name no other test uses, into the shared directory. The
// tests therefore do not depend on the order they run in.
class TestJetOpen : public QObject {
    Q_OBJECT
private slots:
    void password_data();
    void password();
    void doublesExact_data();
    void doublesExact();
    void wholeNumbersAreIntegers();
    void emptyTextIsNotNull();
    void datesAreDates();
    void datesInTheHourSummerTimeSkips();
    void importedTextsUseJetCollation();
    void programIndexesExist();
    void navigationTreeUnion();
    void nonAsciiNames();

private:
    QTemporaryDir dir_;
};

void TestJetOpen::password_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("opens");
    QTest::newRow("right") << QStringLiteral("KWZ7Tre") << QStringLiteral("KWZ7Tre") << true;
    // Only the last character differs, so a check that stopped early would let it through. The
    // rows below do the same for case, for a password left out and for one extra space at the end.
    QTest::newRow("wrong") << QStringLiteral("KWZ7Tre") << QStringLiteral("KWZ7Trf") << false;
    QTest::newRow("case counts") << QStringLiteral("KWZ7Tre") << QStringLiteral("kwz7tre") << false;
    QTest::newRow("missing") << QStringLiteral("KWZ7Tre") << QString() << false;
    QTest::newRow("longer") << QStringLiteral("KWZ7Tre") << QStringLiteral("KWZ7Tre ") << false;
    // Twenty characters is the longest database password the Jet 4 format holds, so no room is
    // left after the last one.
    QTest::newRow("twenty characters")
        << QStringLiteral("abcdefghijKLMNOPQRSt") << QStringLiteral("abcdefghijKLMNOPQRSt") << true;
    // The last character, U+20AC, does not fit in one byte, so a comparison that kept just the low
    // byte of each character would not see the whole password.
    QTest::newRow("non-ASCII") << QStringLiteral("Grüße€") << QStringLiteral("Grüße€") << true;
    // A file without a password opens whatever is given.
    QTest::newRow("none stored") << QString() << QStringLiteral("anything") << true;
}

void TestJetOpen::password() {
    QFETCH(QString, stored);
    QFETCH(QString, given);
    QFETCH(bool, opens);
    // The file is named after the data row, with spaces turned into hyphens: "case counts" becomes
    // case-counts.mdb. A new row needs a tag that is still unique after this and can stand in a
    // file name.
    const QString path = MakeMdbFromSql(
        dir_.path(),
        QStringLiteral("%1.mdb").arg(
            QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))),
        partiesSql, stored);
    const QString error = openError(path, given);
    if (opens) {
        QCOMPARE(error, QString());
        // Opening without an error is not enough; the count shows that the tables can be read with
        // this password too.
        QCOMPARE(jet::Engine::open(path, given)
                     ->query(QStringLiteral("SELECT count(*) FROM Party"))
                     .at(0, 0)
                     .toLongLong(),
                 3);
    } else {
        // The refused cases, the password left out among them, must all give this same text.
        QCOMPARE(error, QStringLiteral("Not a valid password."));
    }
}

void TestJetOpen::doublesExact_data() {
    QTest::addColumn<QString>("literal");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.1") << QStringLiteral("0.1") << 0.1;
    QTest::newRow("one third") << QStringLiteral("1.0 / 3.0") << 1.0 / 3.0;
    QTest::newRow("1e-300") << QStringLiteral("1e-300") << 1e-300;
    QTest::newRow("largest") << QStringLiteral("1.7976931348623157e308") << DBL_MAX;
    // The smallest number a double can hold, with just its lowest bit set. Any rounding or
    // flushing of tiny values on the way would turn it into zero.
    QTest::newRow("smallest subnormal")
        << QStringLiteral("4.9406564584124654e-324") << 4.9406564584124654e-324;
    QTest::newRow("negative") << QStringLiteral("-123456.789012345678") << -123456.789012345678;
    // From 2^53 on doubles are 2 apart, so this is the next one after 2^53. The ".0" keeps the
    // literal a real number in the statement.
    QTest::newRow("2^53 + 2") << QStringLiteral("9007199254740994.0") << 9007199254740994.0;
}

void TestJetOpen::doublesExact() {
    QFETCH(QString, literal);
    QFETCH(double, expected);
    const QString path = MakeMdbFromSql(
        dir_.path(),
        QStringLiteral("double-%1.mdb")
            .arg(QString::fromUtf8(QTest::currentDataTag())
                     .replace(QLatin1Char(' '), QLatin1Char('-'))),
        QStringLiteral("CREATE TABLE Value (v DOUBLE); INSERT INTO Value VALUES (%1);")
            .arg(literal));
    const QueryResult result =
        jet::Engine::open(path, QString())->query(QStringLiteral("SELECT v FROM Value"));
    QCOMPARE(result.at(0, 0).typeId(), QMetaType::Double);
    // Seventeen significant digits are enough to tell any two doubles apart, so the failure
    // message shows even a difference in the last bit.
    QVERIFY2(sameBits(result.at(0, 0).toDouble(), expected),
             qPrintable(QString::number(result.at(0, 0).toDouble(), 'g', 17)));
}

// Uses the ends of each range, where a wrong width or sign shows: -32768 read as unsigned would be
// 32768, and 255 read as a signed byte would be -1. Whole numbers of every width are expected as
// 64-bit integers, flags as booleans.
void TestJetOpen::wholeNumbersAreIntegers() {
    const QString path = MakeMdbFromSql(
        dir_.path(), QStringLiteral("integers.mdb"),
        QStringLiteral(
            "CREATE TABLE N (l INTEGER, s SMALLINT, b TINYINT, f BOOLEAN);"
            "INSERT INTO N VALUES (-2147483648, -32768, 255, 1), (2147483647, 32767, 0, 0);"));
    const QueryResult result = jet::Engine::open(path, QString())
                                   ->query(QStringLiteral("SELECT l, s, b, f FROM N ORDER BY l"));
    QCOMPARE(result.rowCount(), 2);
    QCOMPARE(result.at(0, 0).typeId(), QMetaType::LongLong);
    QCOMPARE(result.at(0, 0).toLongLong(), -2147483648LL);
    QCOMPARE(result.at(0, 1).toLongLong(), -32768);
    QCOMPARE(result.at(0, 2).toLongLong(), 255);
    QCOMPARE(result.at(0, 3), QVariant(true));
    QCOMPARE(result.at(1, 0).toLongLong(), 2147483647LL);
    QCOMPARE(result.at(1, 3), QVariant(false));
}

void TestJetOpen::emptyTextIsNotNull() {
    const QString path = MakeMdbFromSql(dir_.path(), QStringLiteral("parties.mdb"), partiesSql);
    const QueryResult result =
        jet::Engine::open(path, QString())
            ->query(QStringLiteral(
                "SELECT base_year_fccc IS NULL, base_year_fccc = '' FROM Party ORDER BY id"));
    // Rows count from 0 in id order, so row 1 is the party with id 2, whose value is NULL, and row
    // 2 is id 3 with the empty text.
    QCOMPARE(result.at(1, 0).toLongLong(), 1); // NULL stays null
    QCOMPARE(result.at(2, 0).toLongLong(), 0); // '' is a text
    QCOMPARE(result.at(2, 1).toLongLong(), 1);
}

// Jet stores a date as a double, in days since 1899-12-30, so the first expected value is day 0
// and the last one is late on day 2958465. One second is a small fraction of a day that a double
// cannot hold exactly, so the full second comes back only if the reading rounds.
void TestJetOpen::datesAreDates() {
    const QString path =
        MakeMdbFromSql(dir_.path(), QStringLiteral("dates.mdb"),
                       QStringLiteral("CREATE TABLE D (d DATETIME);"
                                      "INSERT INTO D VALUES ('2004-06-05 13:14:15'), "
                                      "('1899-12-30'), ('9999-12-31 23:59:59');"));
    const QueryResult result =
        jet::Engine::open(path, QString())->query(QStringLiteral("SELECT d FROM D ORDER BY d"));
    QCOMPARE(result.at(0, 0).toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC));
    QCOMPARE(result.at(1, 0).toDateTime(),
             QDateTime(QDate(2004, 6, 5), QTime(13, 14, 15), Qt::UTC));
    QCOMPARE(result.at(2, 0).toDateTime(),
             QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC));
}

// A stored date has no time zone: on a machine whose local time skips an hour in
// spring, a date inside that hour is still a date, with the hour as stored.
void TestJetOpen::datesInTheHourSummerTimeSkips() {
    const QString path = MakeMdbFromSql(
        dir_.path(), QStringLiteral("summer.mdb"),
        QStringLiteral("CREATE TABLE D (d DATETIME);"
                       "INSERT INTO D VALUES ('2021-03-28 02:30:00'), ('2021-03-28 03:30:00');"));
    // qgetenv gives an empty result both for a variable that is empty and for one that is not set,
    // so the next line asks separately. Both must run before the zone is replaced.
    const QByteArray oldZone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    // The C library keeps the zone it read earlier; tzset makes it take the new value. The file
    // was already written above, so only the reading happens under this zone.
    tzset();
    const QueryResult result =
        jet::Engine::open(path, QString())->query(QStringLiteral("SELECT d FROM D ORDER BY d"));
    // The old zone is put back before the first check. A failed QCOMPARE returns from the function
    // at once and would otherwise leave the changed zone to the tests that follow.
    if (hadZone)
        qputenv("TZ", oldZone);
    else
        qunsetenv("TZ");
    tzset();
    QCOMPARE(result.rowCount(), 2);
    for (qsizetype row = 0; row < 2; ++row)
        QCOMPARE(result.at(row, 0).typeId(), int(QMetaType::QDateTime));
    // In Berlin the clocks went from 02:00 straight to 03:00 that night. Taken as local time,
    // 02:30 would be invalid or moved, possibly onto the second row's 03:30, so the value is
    // expected in UTC with its hour untouched.
    QCOMPARE(result.at(0, 0).toDateTime(), QDateTime(QDate(2021, 3, 28), QTime(2, 30), Qt::UTC));
    QCOMPARE(FieldText(result.at(0, 0)), QStringLiteral("2021-03-28T02:30:00"));
    QCOMPARE(FieldText(result.at(1, 0)), QStringLiteral("2021-03-28T03:30:00"));
}

void TestJetOpen::importedTextsUseJetCollation() {
    const QString path = MakeMdbFromSql(dir_.path(), QStringLiteral("collation.mdb"), partiesSql);
    const auto engine = jet::Engine::open(path, QString());
    // The stored name has a small ü. SQLite's built-in NOCASE folds ASCII letters only and would
    // not find this row, so the match shows that the column has a collation of its own.
    QCOMPARE(engine->query(QStringLiteral("SELECT id FROM Party WHERE name = 'TÜRKIYE'"))
                 .at(0, 0)
                 .toLongLong(),
             2);
    // Case is ignored but accents are not: u and ü are different letters here.
    QCOMPARE(
        engine->query(QStringLiteral("SELECT id FROM Party WHERE name = 'Turkiye'")).rowCount(), 0);
    // A bound value has to follow the same collation as a literal. The statement also spells the
    // table and column in another case than the file does, and must still find them.
    QCOMPARE(engine
                 ->query(QStringLiteral("SELECT id FROM party WHERE NAME = :n"),
                         {{QStringLiteral("n"), QStringLiteral("zambia")}})
                 .at(0, 0)
                 .toLongLong(),
             3);
}

// The capitals in the table and column names show that they are matched without regard to case.
// Three indexes are expected for a table of four columns, and none for Other, although it has a
// column of the same name.
void TestJetOpen::programIndexesExist() {
    const QString path =
        MakeMdbFromSql(dir_.path(), QStringLiteral("indexes.mdb"),
                       QStringLiteral("CREATE TABLE RECORD (ID INTEGER, Variable_ID INTEGER, "
                                      "infosource_id INTEGER, inv_year_id INTEGER);"
                                      "CREATE TABLE Other (variable_id INTEGER);"));
    const QueryResult result =
        jet::Engine::open(path, QString())
            ->query(QStringLiteral(
                "SELECT tbl_name, name FROM sqlite_master WHERE type = 'index' ORDER BY name"));
    QCOMPARE(result.rowCount(), 3);
    for (qsizetype r = 0; r < result.rowCount(); ++r)
        QCOMPARE(result.at(r, 0).toString(), QStringLiteral("RECORD"));
}

void TestJetOpen::navigationTreeUnion() {
    // The nodes are inserted as 30, 10, 20 and their Order values give yet another sequence, so
    // only sorting by the node's number yields 10, 20, 30. Node 10 has no prefix, node 30 no
    // parent.
    const QString path = MakeMdbFromSql(
        dir_.path(), QStringLiteral("tree.mdb"),
        QStringLiteral("CREATE TABLE Dimension (ID INTEGER, Name VARCHAR(40));"
                       "INSERT INTO Dimension VALUES (692, 'Category'), (688, 'Gas');"
                       "CREATE TABLE DimensionInstance (ID INTEGER, Dimension_ID INTEGER, name "
                       "VARCHAR(80), DIM_INST_UID VARCHAR(40));"
                       "INSERT INTO DimensionInstance VALUES (1, 692, 'Energy', '{A}'), (2, 692, "
                       "'Industrial processes', '{B}'), (3, 688, 'CO2', '{C}');"
                       "CREATE TABLE NavigationTree (TreenodeID INTEGER, parentID INTEGER, [Order] "
                       "INTEGER, DIMENSIONINSTANCEUID VARCHAR(40),"
                       " prefix VARCHAR(10), TYPE INTEGER);"
                       "INSERT INTO NavigationTree VALUES (30, NULL, 1, '{a}', '1', 0), (10, 30, "
                       "2, '{B}', NULL, 1), (20, 30, 1, '{C}', '1.A', 2);"));
    // The navigation tree's statement as the data module runs it, blank lines and all.
    const QueryResult result =
        jet::Engine::open(path, QString())->query(NavigationTreeQuery().join(QLatin1Char('\n')));
    QCOMPARE(result.columns,
             (QStringList{QStringLiteral("TreenodeID"), QStringLiteral("TreeNode"),
                          QStringLiteral("parentID"), QStringLiteral("Order"),
                          QStringLiteral("DimensionInstanceID"), QStringLiteral("DimensionID"),
                          QStringLiteral("Name"), QStringLiteral("TYPE")}));
    // Sorted by the first column; the join on the identifier ignores case ('{a}' = '{A}').
    QCOMPARE(result.rowCount(), 3);
    QCOMPARE(result.at(0, 0).toLongLong(), 10);
    // Node 10 points to instance {B} and has a NULL prefix, so its text is the name alone, with no
    // separator in front. Node 20 has prefix 1.A and instance {C}, which makes "1.A - CO2".
    QCOMPARE(result.at(0, 1).toString(), QStringLiteral("Industrial processes"));
    QCOMPARE(result.at(1, 1).toString(), QStringLiteral("1.A - CO2"));
    QCOMPARE(result.at(2, 1).toString(), QStringLiteral("1 - Energy"));
    QVERIFY(result.at(2, 2).isNull());
}

// The file is made with names in double quotes and queried with names in brackets, so both ways of
// quoting must carry letters outside ASCII. The result's column names must come back as they were
// stored.
void TestJetOpen::nonAsciiNames() {
    const QString path = MakeMdbFromSql(
        dir_.path(), QStringLiteral("names.mdb"),
        QStringLiteral("CREATE TABLE \"Größe\" (\"Maß\" INTEGER, \"naïve\" VARCHAR(10));"
                       "INSERT INTO \"Größe\" VALUES (1, 'Türkiye');"));
    const QueryResult result = jet::Engine::open(path, QString())
                                   ->query(QStringLiteral("SELECT [Maß], [naïve] FROM [Größe]"));
    QCOMPARE(result.columns, (QStringList{QStringLiteral("Maß"), QStringLiteral("naïve")}));
    QCOMPARE(result.at(0, 1).toString(), QStringLiteral("Türkiye"));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it has to be included below, after the class.
QTEST_GUILESS_MAIN(TestJetOpen)
#include "tst_jet_open.moc"
