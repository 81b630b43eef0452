// What Jet 4 or the writer cannot hold is refused with the table and column named, and no
// file is left behind.
#include "MdbFixture.h"
#include "TestRegistry.h"

#include "jetwriter/Convert.h"
#include "jetwriter/DatabaseWriter.h"
#include "jetwriter/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Names are a five-character prefix (c, the index in three digits, an underscore) padded with n up
// to nameLength, so nameLength must be at least 5. With 40, the last of 60 columns is c059_
// followed by 35 n's; with 5 there is no padding.
QString columnsScript(const QString& table, int count, int nameLength, const QString& type) {
    QStringList columns;
    for (int c = 0; c < count; ++c)
        columns.append(QStringLiteral("c%1_").arg(c, 3, 10, QLatin1Char('0')) +
                       QString(nameLength - 5, QLatin1Char('n')) + QLatin1Char(' ') + type);
    return QStringLiteral("CREATE TABLE %1 (%2);").arg(table, columns.join(QStringLiteral(", ")));
}

// Makes one row too long for a page. At two bytes a character each text of 255 letters takes 510
// bytes: seven come to 3570, and the eighth brings 4080, past the 4060-byte limit. That is why the
// test expects column h to be named and not the last one, i.
QString longTextsRow() {
    QString script = QStringLiteral("CREATE TABLE Wide (a TEXT, b TEXT, c TEXT, d TEXT, e TEXT, f "
                                    "TEXT, g TEXT, h TEXT, i TEXT);");
    QStringList values(9,
                       QStringLiteral("'") + QString(255, QLatin1Char('w')) + QStringLiteral("'"));
    return script + QStringLiteral("INSERT INTO Wide VALUES (") +
           values.join(QStringLiteral(", ")) + QStringLiteral(");");
}

// Hidden entries are listed too, so a leftover working file with a dot name would also fail the
// checks for an empty directory.
QStringList entries(const QString& directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class RefusalTest : public QObject {
    Q_OBJECT

private slots:
    void refusedWithTableAndColumn_data();
    void refusedWithTableAndColumn();
    void failedRunKeepsExistingFile();
    void overlongPasswordRefused();
    void rowWithWrongValueCountRefused();
    void duplicateNamesRefused();
};

// Each row gives a script, the table and column that the message must name, and a piece of the
// reason. An empty column means that the fault lies with the table itself, and the column check is
// then skipped.
void RefusalTest::refusedWithTableAndColumn_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("reason");

    // A valid table put ahead of the faulty one, so that the script holds good data before the
    // point of refusal.
    const QString okTable =
        QStringLiteral("CREATE TABLE Fine (id INTEGER); INSERT INTO Fine VALUES (1);");
    QTest::newRow("text longer than its column")
        << okTable + QStringLiteral("CREATE TABLE Party (id INTEGER, code VARCHAR(3)); INSERT INTO "
                                    "Party VALUES (1, 'abc'), (2, 'abcd');")
        << "Party"
        << "code"
        << "longer than the column's 3";
    // Length is counted in UTF-16 units, and a character beyond U+FFFF takes two. 'a😀' is 1 + 2 =
    // 3 and fits; '😀😀' is 2 + 2 = 4, the count the message must give.
    QTest::newRow("astral characters count twice")
        << QStringLiteral("CREATE TABLE Party (code VARCHAR(3)); INSERT INTO Party VALUES ('a😀');"
                          "INSERT INTO Party VALUES ('😀😀');")
        << "Party"
        << "code"
        << "text of 4 characters";
    QTest::newRow("row over the page limit") << longTextsRow() << "Wide"
                                             << "h"
                                             << "4060-byte limit";
    QTest::newRow("column name too long")
        << QStringLiteral("CREATE TABLE T (%1 INTEGER);").arg(QString(65, QLatin1Char('n'))) << "T"
        << QString(65, QLatin1Char('n')) << "longer than 64";
    QTest::newRow("column name with a dot")
        << QStringLiteral("CREATE TABLE T (\"a.b\" INTEGER);") << "T"
        << "a.b"
        << ". ! ` [ ]";
    // The valid column ahead of x[1] shows that the message names the faulty column and not simply
    // the first.
    QTest::newRow("column name with a bracket")
        << QStringLiteral("CREATE TABLE T (ok INTEGER, \"x[1]\" INTEGER);") << "T"
        << "x[1]"
        << ". ! ` [ ]";
    QTest::newRow("column name starting with a space")
        << QStringLiteral("CREATE TABLE T (\" lead\" INTEGER);") << "T"
        << " lead"
        << "starts with a space";
    QTest::newRow("column name with a control character")
        << QStringLiteral("CREATE TABLE T (\"a\tb\" INTEGER);") << "T"
        << "a\tb"
        << "control character";
    QTest::newRow("table name with an exclamation mark")
        << QStringLiteral("CREATE TABLE \"Hey!\" (id INTEGER);") << "Hey!" << QString()
        << ". ! ` [ ]";
    // Indexes run from 000 to 255, so c255_ is the 256th column, the first one past 255.
    QTest::newRow("too many columns")
        << columnsScript(QStringLiteral("Many"), 256, 5, QStringLiteral("TINYINT")) << "Many"
        << "c255_"
        << "too many columns";
    // The names alone take 60 x 40 characters x 2 bytes = 4800 bytes, more than a 4096-byte page.
    // The column named is the last one, although the names pass 4096 bytes before it.
    QTest::newRow("definition over one page")
        << columnsScript(QStringLiteral("Named"), 60, 40, QStringLiteral("INTEGER")) << "Named"
        << QStringLiteral("c059_") + QString(35, QLatin1Char('n')) << "over one 4096-byte page";
    QTest::newRow("unknown declared type")
        << QStringLiteral("CREATE TABLE T (id INTEGER, data BLOB);") << "T"
        << "data"
        << "unknown declared type 'BLOB'";
    QTest::newRow("decimal type") << QStringLiteral("CREATE TABLE T (price DECIMAL(10,2));") << "T"
                                  << "price"
                                  << "unknown declared type";
    QTest::newRow("no declared type") << QStringLiteral("CREATE TABLE T (anything);") << "T"
                                      << "anything"
                                      << "no declared type";
    QTest::newRow("text column over 255")
        << QStringLiteral("CREATE TABLE T (big VARCHAR(256));") << "T"
        << "big"
        << "1 to 255 characters";
    // One past the 16-bit maximum of 32767. The byte and 32-bit cases below also sit one step
    // outside: -1 under 0, and 2147483648 over 2147483647.
    QTest::newRow("16-bit integer out of range")
        << QStringLiteral("CREATE TABLE T (s SMALLINT); INSERT INTO T VALUES (32768);") << "T"
        << "s"
        << "outside the range";
    QTest::newRow("byte out of range")
        << QStringLiteral("CREATE TABLE T (b TINYINT); INSERT INTO T VALUES (-1);") << "T"
        << "b"
        << "outside the range";
    QTest::newRow("32-bit integer out of range")
        << QStringLiteral("CREATE TABLE T (i INTEGER); INSERT INTO T VALUES (2147483648);") << "T"
        << "i"
        << "outside the range";
    // SQLite keeps 1.5 as a real number even in an INTEGER column, so the fraction reaches the
    // writer, which must refuse it and not round it.
    QTest::newRow("fraction in an integer column")
        << QStringLiteral("CREATE TABLE T (i INTEGER); INSERT INTO T VALUES (1.5);") << "T"
        << "i"
        << "not a whole number";
    QTest::newRow("text in a number column")
        << QStringLiteral("CREATE TABLE T (d DOUBLE); INSERT INTO T VALUES ('abc');") << "T"
        << "d"
        << "not a number";
    QTest::newRow("not a date")
        << QStringLiteral("CREATE TABLE T (d DATETIME); INSERT INTO T VALUES ('2024-02-30');")
        << "T"
        << "d"
        << "not a date";
    // A number in a DATETIME column is a day count from 1899-12-30. The last day of 9999 is
    // 2958465, so 3000000 lies beyond it.
    QTest::newRow("date past 9999")
        << QStringLiteral("CREATE TABLE T (d DATETIME); INSERT INTO T VALUES (3e6);") << "T"
        << "d"
        << "outside the dates Jet holds";
    QTest::newRow("binary value") << QStringLiteral(
                                         "CREATE TABLE T (t TEXT); INSERT INTO T VALUES (x'00ff');")
                                  << "T"
                                  << "t"
                                  << "binary value";
    // In little-endian UTF-16, U+FEFF is the byte pair FF FE, which also marks compressed text in
    // Jet 4, and Ā (U+0100) follows with a zero low byte. The round-trip test has other texts that
    // start with U+FEFF and must be accepted.
    QTest::newRow("leading U+FEFF with a zero low byte")
        << QStringLiteral("CREATE TABLE T (t TEXT); INSERT INTO T VALUES (char(65279) || 'Ā');")
        << "T"
        << "t"
        << "U+FEFF";
    // The lower-case spelling must still collide with Jet's own MSysObjects table, so the
    // comparison has to ignore case.
    QTest::newRow("table named like the catalog")
        << QStringLiteral("CREATE TABLE msysobjects (id INTEGER);") << "msysobjects" << QString()
        << "already has a table";
}

// Runs one script with an empty directory as its target and keeps the text of the WriteError. A
// message that is still empty afterwards means that no such error came.
void RefusalTest::refusedWithTableAndColumn() {
    QFETCH(QString, sql);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("refused.mdb"));
    QString message;
    try {
        jetwriter::ConvertSqlScript(sql.toStdString(), output.toStdString());
    } catch (const jetwriter::WriteError& error) {
        message = QString::fromUtf8(error.what());
    }
    QVERIFY2(!message.isEmpty(), "the script was not refused");
    QVERIFY2(message.contains(QStringLiteral("table \"%1\"").arg(table)), qPrintable(message));
    if (!column.isEmpty())
        QVERIFY2(message.contains(QStringLiteral("column \"%1\"").arg(column)),
                 qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(entries(dir.path()), QStringList{});
}

void RefusalTest::failedRunKeepsExistingFile() {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("kept.mdb"));
    {
        // The enclosing block closes the file, so its contents are written out before the
        // converter runs on the same path.
        QFile old(output);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous contents");
    }
    // T is valid and U fails, since 'long' has 4 characters for VARCHAR(2). The old file must
    // survive a failure that comes after a good table.
    const std::string script = "CREATE TABLE T (id INTEGER); INSERT INTO T VALUES (1);"
                               "CREATE TABLE U (c VARCHAR(2)); INSERT INTO U VALUES ('long');";
    QVERIFY_THROWS_EXCEPTION(jetwriter::WriteError,
                             jetwriter::ConvertSqlScript(script, output.toStdString()));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("kept.mdb")});
    QFile kept(output);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("previous contents"));
}

void RefusalTest::overlongPasswordRefused() {
    QTemporaryDir dir;
    const std::string output = dir.filePath(QStringLiteral("p.mdb")).toStdString();
    // 21 characters is one over the limit. The call with 20 further down uses the same path and
    // must succeed, which also shows that the refusal left nothing in its way.
    QVERIFY_THROWS_EXCEPTION(jetwriter::WriteError,
                             jetwriter::ConvertSqlScript("CREATE TABLE T (id INTEGER);", output,
                                                         std::u16string(21, u'p')));
    QCOMPARE(entries(dir.path()), QStringList{});
    jetwriter::ConvertSqlScript("CREATE TABLE T (id INTEGER);", output, std::u16string(20, u'p'));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("p.mdb")});
}

// Drives the writer directly, because SQLite itself rejects an INSERT with one value for two
// columns and the row would not get this far from a script.
void RefusalTest::rowWithWrongValueCountRefused() {
    QTemporaryDir dir;
    jetwriter::DatabaseWriter writer(dir.filePath(QStringLiteral("w.mdb")).toStdString());
    writer.beginTable(
        {"T", {{"a", jetwriter::ColumnType::Long, 0}, {"b", jetwriter::ColumnType::Text, 10}}});
    const jetwriter::Value one[] = {jetwriter::Value::ofInteger(1)};
    QVERIFY_THROWS_EXCEPTION(jetwriter::WriteError, writer.addRow(one));
}

// Also uses the writer directly, since SQLite turns down duplicate names first. The names differ
// only in case, as Jet treats such names as equal. The writer is destroyed at the end of the
// block, before the directory is listed, and must leave no file.
void RefusalTest::duplicateNamesRefused() {
    using jetwriter::ColumnType;
    QTemporaryDir dir;
    const std::string output = dir.filePath(QStringLiteral("d.mdb")).toStdString();
    {
        jetwriter::DatabaseWriter writer(output);
        try {
            writer.beginTable(
                {"T", {{"Name", ColumnType::Text, 10}, {"nAME", ColumnType::Long, 0}}});
            QFAIL("a duplicate column name was accepted");
        } catch (const jetwriter::WriteError& error) {
            // The message has to give the second spelling, nAME, which is the column that could
            // not be added.
            QVERIFY2(QString::fromUtf8(error.what())
                         .contains(QStringLiteral("table \"T\", column \"nAME\"")),
                     error.what());
        }
        // The refused beginTable must leave the writer usable: a new table can be started and
        // ended on the same object.
        writer.beginTable({"Party", {{"id", ColumnType::Long, 0}}});
        writer.endTable();
        QVERIFY_THROWS_EXCEPTION(jetwriter::WriteError,
                                 writer.beginTable({"PARTY", {{"id", ColumnType::Long, 0}}}));
    }
    QCOMPARE(entries(dir.path()), QStringList{});
}

TALVENOR_REGISTER_TEST(RefusalTest)

#include "tst_refusal.moc"
