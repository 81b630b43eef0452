// Databases written from SQL scripts and read back through libmdb, every value compared.
#include "LibmdbTable.h"
#include "MdbFixture.h"
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QTest>

#include <mdbtools.h>

namespace {

// One cell: the SQL literal that goes into the script and the row text libmdb must give back.
struct Cell {
    QString sql;
    QString expected;
};

// A column as declared in SQL, next to the type and the size in bytes that libmdb must report for
// it.
struct TypedColumn {
    QString name;
    QString declared;
    int jetType;
    int size;
};

// The order matters: each row of allTypesRows lists its cells in this order. REAL and FLOAT become
// the same 8-byte type as DOUBLE. Text sizes are two bytes a character, so VARCHAR(5) gives 10,
// and TEXT without a length counts as 255 characters and gives 510.
const std::vector<TypedColumn>& allTypesColumns() {
    static const std::vector<TypedColumn> columns = {
        {QStringLiteral("id"), QStringLiteral("INTEGER"), MDB_LONGINT, 4},
        {QStringLiteral("small"), QStringLiteral("SMALLINT"), MDB_INT, 2},
        {QStringLiteral("tiny"), QStringLiteral("TINYINT"), MDB_BYTE, 1},
        {QStringLiteral("flag"), QStringLiteral("BOOLEAN"), MDB_BOOL, 0}, // libmdb reports no size
        {QStringLiteral("amount"), QStringLiteral("DOUBLE"), MDB_DOUBLE, 8},
        {QStringLiteral("ratio"), QStringLiteral("REAL"), MDB_DOUBLE, 8},
        {QStringLiteral("measured"), QStringLiteral("FLOAT"), MDB_DOUBLE, 8},
        {QStringLiteral("when"), QStringLiteral("DATETIME"), MDB_DATETIME, 8},
        {QStringLiteral("name"), QStringLiteral("VARCHAR(255)"), MDB_TEXT, 510},
        {QStringLiteral("code"), QStringLiteral("VARCHAR(5)"), MDB_TEXT, 10},
        {QStringLiteral("note"), QStringLiteral("TEXT"), MDB_TEXT, 510},
    };
    return columns;
}

// Doubles each single quote, as SQL requires inside a literal: a'b"c becomes 'a''b"c'. Double
// quotes need no change.
QString sqlString(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// Text cell: written as a SQL literal, read back unchanged.
Cell text(const QString& value) {
    return {sqlString(value), value};
}

const QString bom = QString(QChar(0xFEFF));
// Both symbols lie beyond U+FFFF and take two UTF-16 units each, so they test surrogate pairs.
const QString astral = QString::fromUtf8("😀 𝄞");

std::vector<std::vector<Cell>> allTypesRows() {
    const QString longText(255, QLatin1Char('x'));
    const Cell null{QStringLiteral("NULL"), QStringLiteral("NULL")};
    // A Jet yes/no column cannot hold null, so a NULL flag is expected back as false while the
    // other columns give NULL.
    const Cell nullFlag{QStringLiteral("NULL"), QStringLiteral("false")};
    return {
        {{QStringLiteral("2147483647"), QStringLiteral("2147483647")},
         {QStringLiteral("32767"), QStringLiteral("32767")},
         {QStringLiteral("255"), QStringLiteral("255")},
         {QStringLiteral("1"), QStringLiteral("true")},
         {QStringLiteral("3.141592653589793"), QStringLiteral("3.1415926535897931")},
         {QStringLiteral("0.1"), QStringLiteral("0.10000000000000001")},
         {QStringLiteral("-1e300"), QStringLiteral("-1.0000000000000001e+300")},
         {QStringLiteral("'1974-09-21'"), QStringLiteral("27293")},
         text(QStringLiteral("Bulgaria")),
         text(QStringLiteral("ABCDE")),
         text(QStringLiteral("plain ASCII"))},
        {{QStringLiteral("-2147483648"), QStringLiteral("-2147483648")},
         {QStringLiteral("-32768"), QStringLiteral("-32768")},
         {QStringLiteral("0"), QStringLiteral("0")},
         {QStringLiteral("0"), QStringLiteral("false")},
         {QStringLiteral("-0.0"), QStringLiteral("0")}, // SQLite keeps no negative zero
         {QStringLiteral("0.000244140625"), QStringLiteral("0.000244140625")},
         {QStringLiteral("5"), QStringLiteral("5")},
         {QStringLiteral("'2024-02-29 06:00:00'"), QStringLiteral("45351.25")},
         text(QString::fromUtf8("Türkiye")),
         text(QString::fromUtf8("ñéĀ")),
         text(QString::fromUtf8("Ελληνικά · Русский · 中文"))},
        {null, null, null, nullFlag, null, null, null, null, null, null, null},
        {{QStringLiteral("0"), QStringLiteral("0")},
         {QStringLiteral("1"), QStringLiteral("1")},
         {QStringLiteral("1"), QStringLiteral("1")},
         {QStringLiteral("TRUE"), QStringLiteral("true")},
         {QStringLiteral("2.5"), QStringLiteral("2.5")},
         {QStringLiteral("-7"), QStringLiteral("-7")},
         {QStringLiteral("1e15"), QStringLiteral("1000000000000000")},
         {QStringLiteral("45351.75"), QStringLiteral("45351.75")},
         text(bom + QStringLiteral("BOM first")),
         text(QString()),
         text(astral)},
        {{QStringLiteral("42"), QStringLiteral("42")},
         {QStringLiteral("-1"), QStringLiteral("-1")},
         {QStringLiteral("128"), QStringLiteral("128")},
         {QStringLiteral("5"), QStringLiteral("true")},
         {QStringLiteral("6.02214076e23"), QStringLiteral("6.0221407599999999e+23")},
         {QStringLiteral("0"), QStringLiteral("0")},
         {QStringLiteral("123456789.125"), QStringLiteral("123456789.125")},
         {QStringLiteral("'1899-12-30'"), QStringLiteral("0")},
         text(bom),
         text(QString::fromUtf8("𝄞𝄞")),
         text(longText)},
        {{QStringLiteral("7"), QStringLiteral("7")},
         {QStringLiteral("2"), QStringLiteral("2")},
         {QStringLiteral("2"), QStringLiteral("2")},
         {QStringLiteral("'false'"), QStringLiteral("false")},
         {QStringLiteral("1"), QStringLiteral("1")},
         {QStringLiteral("2"), QStringLiteral("2")},
         {QStringLiteral("3"), QStringLiteral("3")},
         {QStringLiteral("'2000-01-01T23:59:59'"), QStringLiteral("36526.999988425923")},
         text(bom + QString::fromUtf8("Ä中 mixed") + bom),
         text(QStringLiteral("a'b\"c")),
         text(QString::fromUtf8("line\nbreak\ttab ") + astral)},
    };
}

// Column names are quoted because "when" is an SQL keyword and would not parse bare. The INSERT
// statements name no columns, so the values match the definitions by position alone.
QString allTypesScript() {
    QStringList definitions;
    for (const TypedColumn& column : allTypesColumns())
        definitions.append(QLatin1Char('"') + column.name + QStringLiteral("\" ") +
                           column.declared);
    QString script = QStringLiteral("CREATE TABLE AllTypes (") +
                     definitions.join(QStringLiteral(", ")) + QStringLiteral(");\n");
    for (const std::vector<Cell>& row : allTypesRows()) {
        QStringList values;
        for (const Cell& cell : row)
            values.append(cell.sql);
        script += QStringLiteral("INSERT INTO AllTypes VALUES (") +
                  values.join(QStringLiteral(", ")) + QStringLiteral(");\n");
    }
    return script;
}

// Collects the rows through ReadTable's callback, in the order they are read. A caller that also
// needs the column definitions or the reported row count passes contents; null means they are
// dropped.
QStringList readRows(const QString& path, const QString& table,
                     libmdbcheck::TableContents* contents = nullptr) {
    QStringList rows;
    libmdbcheck::TableContents read =
        libmdbcheck::ReadTable(path, table, [&](const QString& row) { rows.append(row); });
    if (contents)
        *contents = read;
    return rows;
}

constexpr int bigRowCount = 200'000;

// The expected text of row n in the Big table, which must mirror the SELECT in
// largeTableOverManyPages. Row 1 is "1 | 0.5 | r1 ü | true | -14999", and row 7 has NULL as its
// label. The last value runs from -15000 to 14999 and so stays within SMALLINT.
QString bigRowText(int n) {
    const QString label = n % 7 == 0 ? QStringLiteral("NULL") : QStringLiteral("r%1 ü").arg(n);
    return QStringList{QString::number(n), QString::number(n * 0.5, 'g', 17), label,
                       n % 2 ? QStringLiteral("true") : QStringLiteral("false"),
                       QString::number(n % 30000 - 15000)}
        .join(QStringLiteral(" | "));
}

} // namespace

class RoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void everyColumnTypeAndValue();
    void emptyTable();
    void largeTableOverManyPages();
    void manyTablesInOrder();
    void fixtureScript();
    void memoValuesInEachPlace();
};

// Checks the column definitions first and then the rows, as whole lines of text.
void RoundTripTest::everyColumnTypeAndValue() {
    QTemporaryDir dir;
    const QString path = MakeMdbFromSql(dir.path(), QStringLiteral("types.mdb"), allTypesScript());
    QCOMPARE(libmdbcheck::UserTableNames(path), QStringList{QStringLiteral("AllTypes")});

    libmdbcheck::TableContents contents;
    const QStringList rows = readRows(path, QStringLiteral("AllTypes"), &contents);
    // A failed QCOMPARE leaves the function, so this size check keeps the loop below from indexing
    // past the expected columns.
    QCOMPARE(contents.columns.size(), allTypesColumns().size());
    for (std::size_t c = 0; c < contents.columns.size(); ++c) {
        QCOMPARE(contents.columns[c].name, allTypesColumns()[c].name);
        QCOMPARE(contents.columns[c].type, allTypesColumns()[c].jetType);
        QCOMPARE(contents.columns[c].size, allTypesColumns()[c].size);
    }
    const std::vector<std::vector<Cell>> expected = allTypesRows();
    // Two separate counts: the number the table reports about itself, and on the next line the
    // rows really read. The second also guards the indexing in the loop.
    QCOMPARE(contents.reportedRowCount, expected.size());
    QCOMPARE(rows.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t r = 0; r < expected.size(); ++r) {
        QStringList cells;
        for (const Cell& cell : expected[r])
            cells.append(cell.expected);
        QCOMPARE(rows[static_cast<qsizetype>(r)], cells.join(QStringLiteral(" | ")));
    }
}

// NoRows has no data at all but must keep its two columns. OnlyFixed has no text column, so its
// rows are written without variable-length data.
void RoundTripTest::emptyTable() {
    QTemporaryDir dir;
    const QString path =
        MakeMdbFromSql(dir.path(), QStringLiteral("empty.mdb"),
                       QStringLiteral("CREATE TABLE NoRows (id INTEGER, label VARCHAR(10));"
                                      "CREATE TABLE OnlyFixed (id INTEGER, flag BOOLEAN);"
                                      "INSERT INTO OnlyFixed VALUES (1, 1), (2, 0);"));
    // The extra parentheses around the list are needed: the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    QCOMPARE(libmdbcheck::UserTableNames(path),
             (QStringList{QStringLiteral("NoRows"), QStringLiteral("OnlyFixed")}));
    libmdbcheck::TableContents contents;
    QCOMPARE(readRows(path, QStringLiteral("NoRows"), &contents), QStringList{});
    QCOMPARE(contents.reportedRowCount, 0u);
    QCOMPARE(contents.columns.size(), 2u);
    QCOMPARE(readRows(path, QStringLiteral("OnlyFixed")),
             (QStringList{QStringLiteral("1 | true"), QStringLiteral("2 | false")}));
}

// Small and After are created on either side of Big, so that pages given to the wrong table would
// show up in their contents.
void RoundTripTest::largeTableOverManyPages() {
    QTemporaryDir dir;
    // The recursive query yields x from 1 to bigRowCount without a huge script. ORDER BY matters
    // because the check below compares rows by position. In the SQL remainders a space follows the
    // percent sign, so arg() sees %1 as the one place marker.
    const QString script =
        QStringLiteral(
            "CREATE TABLE Small (id INTEGER);"
            "INSERT INTO Small VALUES (1);"
            "CREATE TABLE Big (n INTEGER, half DOUBLE, label VARCHAR(20), flag BOOLEAN, s "
            "SMALLINT);"
            "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < %1)"
            " INSERT INTO Big SELECT x, x / 2.0,"
            " CASE WHEN x % 7 = 0 THEN NULL ELSE 'r' || x || ' ü' END, x % 2, x % 30000 - 15000"
            " FROM c ORDER BY x;"
            "CREATE TABLE After (id INTEGER);"
            "INSERT INTO After VALUES (2);")
            .arg(bigRowCount);
    const QString path = MakeMdbFromSql(dir.path(), QStringLiteral("big.mdb"), script);

    int n = 0;
    QString mismatch;
    libmdbcheck::TableContents contents =
        libmdbcheck::ReadTable(path, QStringLiteral("Big"), [&](const QString& row) {
            // Keeps just the first mismatch, so a fault that shifts the rows gives one readable
            // message and not thousands. The two-text arg() call fills both places at once, so a
            // percent sign in the row cannot be taken for a marker.
            ++n;
            if (mismatch.isEmpty() && row != bigRowText(n))
                mismatch = QStringLiteral("row %1: %2, expected %3").arg(n).arg(row, bigRowText(n));
        });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Needed beside the mismatch check, which would also pass if reading stopped early or gave no
    // rows.
    QCOMPARE(n, bigRowCount);
    QCOMPARE(contents.reportedRowCount, static_cast<unsigned>(bigRowCount));
    // The tables around the big one keep their own pages.
    QCOMPARE(readRows(path, QStringLiteral("Small")), QStringList{QStringLiteral("1")});
    QCOMPARE(readRows(path, QStringLiteral("After")), QStringList{QStringLiteral("2")});
}

// Names run from 47 to 49 characters, within the limit of 64. At two bytes a character the 120
// names take 11540 bytes together, more than two 4096-byte pages, so the list of tables cannot fit
// on one page.
void RoundTripTest::manyTablesInOrder() {
    QTemporaryDir dir;
    QString script;
    QStringList names;
    for (int t = 0; t < 120; ++t) {
        const QString name =
            QStringLiteral("Table_%1_with_a_longer_name_%2").arg(t).arg(QString(20, QChar(0x00E9)));
        names.append(name);
        script += QStringLiteral("CREATE TABLE \"%1\" (id INTEGER, label TEXT);"
                                 "INSERT INTO \"%1\" VALUES (%2, 'table %2');")
                      .arg(name)
                      .arg(t);
    }
    const QString path = MakeMdbFromSql(dir.path(), QStringLiteral("many.mdb"), script);
    // Names must come back in the order of creation, not sorted: sorting would put Table_10 ahead
    // of Table_2.
    QCOMPARE(libmdbcheck::UserTableNames(path), names);
    // Steps of 17 go 0, 17, 34 and so on to 119, so the first and the last table are both read.
    for (int t = 0; t < names.size(); t += 17)
        QCOMPARE(readRows(path, names[t]), QStringList{QStringLiteral("%1 | table %1").arg(t)});
}

// Covers the fixture helper itself: the file takes the fixture's name, and the rows of a database
// made with a password read back.
void RoundTripTest::fixtureScript() {
    QTemporaryDir dir;
    MDB_FIXTURE(path, MakeMdbFromFixture(dir.path(), QStringLiteral("writer-sample"),
                                         QStringLiteral("pw")));
    QCOMPARE(path, dir.filePath(QStringLiteral("writer-sample.mdb")));
    QCOMPARE(
        readRows(path, QStringLiteral("Party")),
        (QStringList{QStringLiteral("1 | Bulgaria | 1988"), QStringLiteral("2 | Hungary | 1985-87"),
                     QString::fromUtf8("3 | Türkiye | NULL")}));
    // A missing fixture and a refused script must both reach a test as std::runtime_error and not
    // as a path to a file that was never made.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             MakeMdbFromFixture(dir.path(), QStringLiteral("no-such-fixture")));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             MakeMdbFromSql(dir.path(), QStringLiteral("bad.mdb"),
                                            QStringLiteral("CREATE TABLE T (x BLOB);")));
}

// Memo values in the row, in a row of a long-value page and in chains over pages, as
// libmdb reads them.
void RoundTripTest::memoValuesInEachPlace() {
    QTemporaryDir dir;
    MDB_FIXTURE(path, MakeMdbFromFixture(dir.path(), QStringLiteral("memo")));
    libmdbcheck::TableContents contents;
    const QStringList rows = readRows(path, QStringLiteral("Note"), &contents);
    // Index 2 is the third column, where the rows below have their long texts. Unlike a text
    // column, it is expected to report size 0.
    QCOMPARE(contents.columns.at(2).type, 0x0C);
    QCOMPARE(contents.columns.at(2).size, 0);
    // 6000 characters, or 12000 bytes in UTF-16, so the value cannot fit on one 4096-byte page.
    const QString nonLatin = QString::fromUtf8("Ж€").repeated(3000);
    // Row 2 has an empty memo and row 6 a null one, and the two must stay distinct. Row 5 ends in
    // different words from its filler, so a chain cut short or joined in the wrong order would
    // show.
    QCOMPARE(
        rows,
        (QStringList{
            QStringLiteral("1 | inline | a short note | NULL"),
            QString::fromUtf8("2 | empty |  | Ümlaut and € in a short memo"),
            QStringLiteral("3 | one row | %1 | beside a long one")
                .arg(QString(1000, QLatin1Char('m'))),
            QStringLiteral("4 | shares the page | %1 | NULL").arg(QString(700, QLatin1Char('n'))),
            QStringLiteral("5 | chain | %1end of the chain | NULL")
                .arg(QString(5000, QLatin1Char('c'))),
            QStringLiteral("6 | null | NULL | NULL"),
            QStringLiteral("7 | chain of non-Latin text | %1 | %2")
                .arg(nonLatin, QString(65, QLatin1Char('r')))}));
}

TALVENOR_REGISTER_TEST(RoundTripTest)

#include "tst_roundtrip.moc"
