// A table read in place in the file's image answers every statement exactly as the
// same table imported: values and their types, text collation, null and empty text,
// row order, the dialect, read-only, and refusal of a damaged file. The file is reached
// where it lies, so a change another program makes to it while it is open fails the
// statements that follow instead of mixing two files' rows, or ending the program.
#include "JetFileEdit.h"
#include "MdbFixture.h"

#include "core/Error.h"
#include "jet/OpenDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// Mixed ids, a scattered key column (the index's sorting path), numbers with nulls,
// texts in several cases and accents, null and empty texts, dates and flags.
QString recordSql() {
    QString sql = QStringLiteral(
        "CREATE TABLE Party (id INTEGER, name VARCHAR(40));\n"
        "INSERT INTO Party VALUES (1, 'Bulgaria'), (2, 'Türkiye'), (3, 'zambia');\n"
        "CREATE TABLE Record (id INTEGER, infosource_id INTEGER, inv_year_id INTEGER, "
        "variable_id INTEGER, num_value DOUBLE, String_value VARCHAR(255), NK VARCHAR(20), "
        "d DATETIME, f BOOLEAN, s SMALLINT, b TINYINT);\n");
    // Row i takes keys[i % 5], so the spellings come round in turn through the whole table and
    // rows with equal texts lie far apart. The last key holds a comma, a character that also
    // separates values in the statement.
    const QStringList keys = {QStringLiteral("NO"), QStringLiteral("no"), QStringLiteral("NÉ"),
                              QStringLiteral("ne"), QStringLiteral("IE,NA")};
    // Both ends of the 32-bit range stand beside small numbers, so neighbouring rows jump across
    // the whole range. 7 is there twice, giving it two rows out of five: i = 1 and i = 4 both take
    // it.
    const QList<qint64> scattered = {-2147483648LL, 7, 2147483647, 1000000, 7};
    for (int i = 1; i <= 600; ++i) {
        const QString number = i % 11 == 0 ? QStringLiteral("NULL") : QString::number(i * 0.37);
        // The test for 7 comes first, so a row divisible by both is null: i = 5 gives an empty
        // text, i = 7 and i = 35 give NULL, i = 8 gives a text with a non-ASCII letter.
        const QString text = i % 7 == 0   ? QStringLiteral("NULL")
                             : i % 5 == 0 ? QStringLiteral("''")
                                          : QStringLiteral("'Wert %1 ü'").arg(i);
        const QString variable = i % 13 == 0 ? QStringLiteral("NULL") : QString::number(i % 9);
        // Each arg call fills the lowest markers left, so the calls must keep the order of the
        // columns. Years run from 2010 to 2023 and the minute is padded to two digits: i = 11
        // gives '2021-03-28 02:11:15'. The last column wraps to stay within one byte: i = 256
        // stores 0.
        sql += QStringLiteral("INSERT INTO Record VALUES (%1, %2, %3, %4, %5, %6, '%7', "
                              "'20%8-03-28 02:%9:15', %10, %11, %12);\n")
                   .arg(i)
                   .arg(1 + i % 3)
                   .arg(scattered[i % scattered.size()])
                   .arg(variable, number, text, keys[i % keys.size()])
                   .arg(10 + i % 14)
                   .arg(i % 60, 2, 10, QLatin1Char('0'))
                   .arg(i % 2)
                   .arg(i % 2 == 0 ? -i : i)
                   .arg(i % 256);
    }
    return sql;
}

// Opens the same file by either route. With 1 as the page threshold Record is read in place, with
// the largest size_t it is imported; tableIsReadInPlace checks that the two values really have
// these effects.
std::unique_ptr<jet::Engine> openFile(const QString& path, bool inPlace) {
    jet::OpenOptions options;
    options.inPlaceFromPages = inPlace ? 1 : std::size_t(-1);
    return jet::OpenDatabaseImage(jet::FileImage::read(path), QString(),
                                  QDir::toNativeSeparators(path), options);
}

// Opens the file only to see whether it is refused, and drops the engine at once. The marker
// returned on success keeps a file that opened from being taken for an error text. Exceptions of
// other types are not caught here and fail the test.
QString openError(const QString& path, bool inPlace) {
    try {
        openFile(path, inPlace);
    } catch (const DatabaseError& error) {
        return error.text();
    }
    return QStringLiteral("<opened>");
}

QString queryError(const jet::Engine& engine, const QString& statement) {
    try {
        engine.query(statement);
    } catch (const DatabaseError& error) {
        return error.text();
    }
    return QStringLiteral("<ran>");
}

// The same statement read row by row through a cursor, as an export streams it.
QString cursorError(const jet::Engine& engine, const QString& statement) {
    // Both steps stand inside the try, because an error may come when the cursor is made or only
    // when a later row is fetched. The rows themselves are thrown away; reading to the end is what
    // matters.
    try {
        const std::unique_ptr<QueryCursor> rows = engine.cursor(statement, {});
        while (rows->next()) {
        }
    } catch (const DatabaseError& error) {
        return error.text();
    }
    return QStringLiteral("<ran>");
}

// Cell by cell, with each value's type.
void compareResults(const QueryResult& inPlace, const QueryResult& imported) {
    // A failed QCOMPARE returns from this helper only, not from the test that called it. Columns
    // and row count come first so that the cells are not indexed when the two results differ in
    // shape.
    QCOMPARE(inPlace.columns, imported.columns);
    QCOMPARE(inPlace.rowCount(), imported.rowCount());
    for (std::size_t i = 0; i < imported.cells.size(); ++i) {
        const QVariant& got = inPlace.cells[i];
        const QVariant& expected = imported.cells[i];
        QCOMPARE(got.isNull(), expected.isNull());
        // QVariant's own comparison converts between number types, so an integer 3 equals a real
        // 3.0. The type is therefore compared separately, before the value.
        QCOMPARE(got.typeId(), expected.typeId());
        QCOMPARE(got, expected);
    }
}

QString fixture(const char* name) {
    return QStringLiteral(TALVENOR_ACCESS2000_DIR "/") + QString::fromLatin1(name);
}

} // namespace

// Qt Test runs initTestCase first and each _data function before its test. The two engines opened
// there on one file are shared by the tests that read or try to write; the tests that damage or
// change a file work on copies, so the shared file stays whole.
class TestJetInPlace : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tableIsReadInPlace();
    void sameResults_data();
    void sameResults();
    void realFilesSameRows_data();
    void realFilesSameRows();
    void writingRefused_data();
    void writingRefused();
    void damageRefusedAlike_data();
    void damageRefusedAlike();
    void changedWhileOpen_data();
    void changedWhileOpen();
    void cutOffPagesReadAsZeros();

private:
    // Members are destroyed in reverse order, so the engines let go of the file before the
    // directory holding it is removed. Keep this one declared first.
    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<jet::Engine> inPlace_;
    std::unique_ptr<jet::Engine> imported_;
};

void TestJetInPlace::initTestCase() {
    // The path is kept in a member because the damage and change tests make their copies from this
    // file. If anything fails here, Qt Test runs none of the other tests.
    MDB_FIXTURE(path, MakeMdbFromSql(dir_.path(), QStringLiteral("record.mdb"), recordSql()));
    path_ = path;
    inPlace_ = openFile(path_, true);
    imported_ = openFile(path_, false);
}

// Guards the meaning of the comparisons below: were both engines to import the table, they would
// agree without the in-place path being used. SQLite's schema keeps the creating statement, and
// only a virtual table's contains this word.
void TestJetInPlace::tableIsReadInPlace() {
    const QString schema = QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Record'");
    QVERIFY(inPlace_->query(schema).at(0, 0).toString().contains(QStringLiteral("VIRTUAL")));
    QVERIFY(!imported_->query(schema).at(0, 0).toString().contains(QStringLiteral("VIRTUAL")));
}

void TestJetInPlace::sameResults_data() {
    QTest::addColumn<QString>("statement");
    const auto row = [](const char* name, const char* statement) {
        QTest::newRow(name) << QString::fromUtf8(statement);
    };
    // No ORDER BY here or in most statements below, so the order in which each engine delivers its
    // rows is compared too.
    row("whole table in its order", "SELECT * FROM Record");
    row("rowid order", "SELECT rowid, id FROM Record WHERE id > 590");
    row("indexed equality", "SELECT * FROM Record WHERE variable_id = 3");
    row("equality with a text", "SELECT id FROM Record WHERE variable_id = '3'");
    row("equality with a whole real", "SELECT id FROM Record WHERE variable_id = 3.0");
    row("equality with a fraction", "SELECT id FROM Record WHERE variable_id = 3.5");
    row("equality with null", "SELECT id FROM Record WHERE variable_id = NULL");
    row("null key", "SELECT id FROM Record WHERE variable_id IS NULL");
    row("in a list", "SELECT id FROM Record WHERE variable_id IN (2, 5, 99)");
    row("range", "SELECT id FROM Record WHERE variable_id > 6");
    row("closed range", "SELECT id FROM Record WHERE variable_id >= 3 AND variable_id < 6");
    // A bound that is no whole number lies between two keys: above 2.5 the first one that matches
    // is 3, and 2 must stay out.
    row("range from a fraction", "SELECT id FROM Record WHERE variable_id > 2.5");
    row("range with a text", "SELECT id FROM Record WHERE variable_id < 'x'");
    row("range with null", "SELECT id FROM Record WHERE variable_id > NULL");
    row("no such key", "SELECT id FROM Record WHERE variable_id = 12345");
    row("scattered keys, highest", "SELECT id FROM Record WHERE inv_year_id = 2147483647");
    row("scattered keys, lowest", "SELECT id FROM Record WHERE inv_year_id = -2147483648");
    // 4294967303 is 2^32 + 7. Cut to 32 bits it would become 7, a key that many rows hold, so a
    // lookup that narrows the number would return rows where none match.
    row("key beyond 32 bits", "SELECT id FROM Record WHERE inv_year_id = 4294967303");
    // These two conditions do meet: a row with i % 9 = 4 has i % 3 = 1, which gives infosource_id
    // 2. Row 4 is the first such row.
    row("two indexed equalities",
        "SELECT id FROM Record WHERE variable_id = 4 AND infosource_id = 2");
    row("collation: case", "SELECT id, NK FROM Record WHERE NK = 'no'");
    row("collation: accent", "SELECT id FROM Record WHERE NK = 'ne'");
    // Where texts that differ only in case count as equal, DISTINCT shows one spelling for
    // several. Which one depends on the order the rows arrive in, so both engines must agree on
    // that as well.
    row("collation: order", "SELECT DISTINCT NK FROM Record ORDER BY NK");
    row("empty text", "SELECT id FROM Record WHERE String_value = ''");
    row("null text", "SELECT id FROM Record WHERE String_value IS NULL");
    row("dates and flags", "SELECT d, f, s, b FROM Record WHERE id < 40");
    row("dates compared", "SELECT id FROM Record WHERE d > '2018-01-01'");
    row("grouped", "SELECT variable_id, count(*), sum(num_value) FROM Record GROUP BY variable_id");
    row("joined", "SELECT r.id, p.name FROM Record r, Party p WHERE r.infosource_id = p.id "
                  "AND r.variable_id = 2 ORDER BY p.name, r.id");
    row("joined from the small table",
        "SELECT p.name, r.id FROM Party p INNER JOIN Record r ON r.infosource_id = p.id "
        "WHERE p.name = 'TÜRKIYE'");
    row("text joined", "SELECT 'id ' + id + '-v' + NK FROM Record WHERE variable_id = 1");
    row("union", "SELECT NK FROM Record UNION SELECT name FROM Party");
    row("rounded", "SELECT round(num_value, 1) FROM Record WHERE variable_id = 8");
}

void TestJetInPlace::sameResults() {
    QFETCH(QString, statement);
    compareResults(inPlace_->query(statement), imported_->query(statement));
}

void TestJetInPlace::realFilesSameRows_data() {
    QTest::addColumn<QString>("file");
    for (const char* name : {"testV2000.mdb", "delTestV2000.mdb", "overflowTestV2000.mdb",
                             "fixedNumericTestV2000.mdb", "fixedTextTestV2000.mdb"})
        QTest::newRow(name) << fixture(name);
}

// Files of a real engine, with the types our writer does not make (Memo, Currency,
// OLE, Numeric, replication ids), deleted and moved rows.
void TestJetInPlace::realFilesSameRows() {
    QFETCH(QString, file);
    const auto inPlace = openFile(file, true);
    const auto imported = openFile(file, false);
    // The names come from the imported engine, so a table that the in-place engine did not offer
    // would make its query fail instead of being passed over.
    const QueryResult tables = imported->query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    // Without this a file in which no table was found would pass, since the loop would compare
    // nothing.
    QVERIFY(tables.rowCount() > 0);
    for (qsizetype t = 0; t < tables.rowCount(); ++t) {
        const QString statement =
            QStringLiteral("SELECT * FROM [%1]").arg(tables.at(t, 0).toString());
        compareResults(inPlace->query(statement), imported->query(statement));
    }
}

void TestJetInPlace::writingRefused_data() {
    QTest::addColumn<QString>("statement");
    QTest::newRow("insert") << QStringLiteral("INSERT INTO Record (id) VALUES (9)");
    QTest::newRow("update") << QStringLiteral("UPDATE Record SET id = 1");
    QTest::newRow("delete") << QStringLiteral("DELETE FROM Record");
    QTest::newRow("drop") << QStringLiteral("DROP TABLE Record");
}

void TestJetInPlace::writingRefused() {
    QFETCH(QString, statement);
    const QString error = queryError(*inPlace_, statement);
    // Equal errors alone prove little, as two statements that both ran would give the same marker;
    // the next check rules that out. The count then shows that the refused statement left all 600
    // rows in place.
    QCOMPARE(error, queryError(*imported_, statement));
    QVERIFY(error != QStringLiteral("<ran>"));
    QCOMPARE(inPlace_->query(QStringLiteral("SELECT count(*) FROM Record")).at(0, 0).toInt(), 600);
}

void TestJetInPlace::damageRefusedAlike_data() {
    QTest::addColumn<QString>("path");
    const QByteArray good = jetedit::ReadFile(path_);
    const int definition = jetedit::FirstUserTableDefinition(good);
    // The first user table is Party; Record's pages are the others of type 1.
    std::vector<int> recordPages;
    // Page 0 is passed over. A data page carries the page number of its table's definition in the
    // four bytes from offset 4, which is how Party's own pages are left out.
    for (int page = 1; page < good.size() / jetedit::pageSize; ++page)
        if (good[page * jetedit::pageSize] == 0x01 &&
            jetedit::ReadU32(good, page * jetedit::pageSize + 4) !=
                static_cast<std::uint32_t>(definition))
            recordPages.push_back(page);
    QVERIFY(recordPages.size() >= 3);
    // This is a byte offset into the file, not a page number. With three pages or more, the chosen
    // one has others on both sides.
    const qsizetype middle = recordPages[recordPages.size() / 2] * jetedit::pageSize;
    const auto variant = [this](const char* name, QByteArray bytes) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        jetedit::WriteFile(path, bytes);
        QTest::newRow(name) << path;
    };
    // Each variant starts from its own copy of the good bytes. QByteArray copies share their data
    // until one is written to, so the edits never reach good or the other variants.
    QByteArray offsets = good;
    for (int i = 14; i < 14 + 40; i += 2)
        offsets[middle + i] = static_cast<char>(0xF0);
    variant("row offsets past the page", offsets);
    QByteArray rows = good;
    // The count is stored low byte first, so these two bytes make it 0x7FFF, that is 32767 rows.
    // Their two-byte offsets alone would need 65534 bytes, far more than a page has.
    rows[middle + 12] = static_cast<char>(0xFF);
    rows[middle + 13] = static_cast<char>(0x7F);
    variant("row count past the page", rows);
    QByteArray cut = good;
    // The first row's variable-offset count, as if the row held far more columns.
    const int firstRowEnd = jetedit::pageSize;
    // Rows fill a page from its end, so the first row ends where the page does. Record's eleven
    // columns need two bytes of null flags there, and the two-byte count lies just before them.
    // This changes its high byte, making it at least 0x7F00, or 32512.
    cut[middle + firstRowEnd - 3] = static_cast<char>(0x7F);
    variant("row layout past its bytes", cut);
    QByteArray retyped = good;
    retyped[middle] = 0; // no longer a data page: its rows are missing from the count
    variant("data page retyped", retyped);
}

void TestJetInPlace::damageRefusedAlike() {
    QFETCH(QString, path);
    // The refusal must come on opening, before any statement runs. The text is checked first,
    // since two files that both opened would also compare equal; the same path is used twice so
    // that a path in the message cannot differ.
    const QString error = openError(path, true);
    QVERIFY2(error.contains(QStringLiteral("damaged")), qPrintable(error));
    QCOMPARE(error, openError(path, false));
}

namespace {

// A copy of path whose last change lies a minute back, as a file opened long after it
// was written: a change made now is seen, however coarse the system's clock for it.
QString agedCopy(const QString& path, const QString& copy) {
    // QFile::copy does not overwrite, so a copy left by an earlier data row has to go first. An
    // empty result tells the caller that a step failed.
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return QString();
    QFile file(copy);
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                          QFileDevice::FileModificationTime))
        return QString();
    return copy;
}

} // namespace

void TestJetInPlace::changedWhileOpen_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("refused");
    // changedWhileOpen switches on the bare numbers 0 to 3 and treats anything else as the
    // replacement, so the order of these names must match its cases.
    enum { overwritten, shortened, emptied, grown, replaced };
    QTest::newRow("a page overwritten") << int(overwritten) << true;
    QTest::newRow("shortened to half") << int(shortened) << true;
    QTest::newRow("emptied") << int(emptied) << true;
    QTest::newRow("grown") << int(grown) << true;
    // A new file moved into its place leaves the open one as it was.
    QTest::newRow("replaced by another file") << int(replaced) << false;
}

void TestJetInPlace::changedWhileOpen() {
    QFETCH(int, change);
    QFETCH(bool, refused);
    const QString path = agedCopy(path_, dir_.filePath(QStringLiteral("changed.mdb")));
    QVERIFY(!path.isEmpty());
    const auto engine = openFile(path, true);
    const QString whole = QStringLiteral("SELECT * FROM Record");
    // Read while the file is still whole, for two reasons: it shows that the engine worked before
    // the change, and it gives the rows to compare with after a replacement.
    const QueryResult before = engine->query(whole);

    QFile file(path);
    // This second handle plays the other program. ReadWrite opens the file without emptying it,
    // which WriteOnly alone would do.
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    switch (change) {
    case 0:
        // The size stays the same here, so it cannot give the change away; this is the case that
        // needs the copy's older modification time.
        QVERIFY(file.seek(size / 2));
        QVERIFY(file.write(QByteArray(jetedit::pageSize, '\x55')) == jetedit::pageSize);
        break;
    case 1:
        QVERIFY(file.resize(size / 2));
        break;
    case 2:
        QVERIFY(file.resize(0));
        break;
    case 3:
        QVERIFY(file.resize(size + jetedit::pageSize));
        break;
    default: {
        const QString other = dir_.filePath(QStringLiteral("other.mdb"));
        jetedit::WriteFile(other, QByteArray(jetedit::pageSize * 4, '\x55'));
        // On POSIX systems std::rename puts the new file over an existing one, which QFile::rename
        // refuses to do. The old file's contents live on for those who already have it open.
        QVERIFY(std::rename(QFile::encodeName(other).constData(),
                            QFile::encodeName(path).constData()) == 0);
    }
    }
    // QFile buffers what is written, so the overwritten page may reach the file only now. Closing
    // must come before the statements below.
    file.close();

    // A full scan, an indexed lookup and another table, each run as a query and through a cursor.
    // After a change all six must be refused: the refusal holds for the file as a whole and does
    // not wear off after the first error.
    for (const QString& statement :
         {whole, QStringLiteral("SELECT id FROM Record WHERE variable_id = 3"),
          QStringLiteral("SELECT name FROM Party")}) {
        for (const QString& error :
             {queryError(*engine, statement), cursorError(*engine, statement)}) {
            if (refused)
                QVERIFY2(error.contains(QStringLiteral("was changed by another program")),
                         qPrintable(error));
            else
                QCOMPARE(error, QStringLiteral("<ran>"));
        }
    }
    if (!refused)
        compareResults(engine->query(whole), before);
}

// The guard under the statements' check: a page past the end of a file shortened by
// another program reads as zeros, which the file's checks refuse, and the image knows.
void TestJetInPlace::cutOffPagesReadAsZeros() {
    const QString path = agedCopy(path_, dir_.filePath(QStringLiteral("cut.mdb")));
    QVERIFY(!path.isEmpty());
    const jet::FileImage image = jet::FileImage::read(path);
    // The same bytes object is read before and after the cut. It shows the file as it is now, not
    // a copy taken on opening, and that is what the checks below rely on.
    const jet::Bytes bytes = image.bytes();
    const std::size_t last = bytes.size() - 1;
    QVERIFY(bytes[0] == 0 && bytes[1] == 1);
    QVERIFY(!image.changed());
    QVERIFY(QFile::resize(path, jetedit::pageSize));
    // For a file mapped into memory, POSIX systems answer a read past its end with a signal that
    // stops the program. Getting beyond this line is thus part of the test. The two offsets are
    // the old end of the file and a place near the cut.
    QCOMPARE(int(bytes[last]), 0);
    QCOMPARE(int(bytes[jetedit::pageSize * 2]), 0);
    QVERIFY(bytes[0] == 0 && bytes[1] == 1); // what is left of the file is still there
    QVERIFY(image.changed());
    QVERIFY_THROWS_EXCEPTION(DatabaseError, image.throwIfChanged());
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestJetInPlace)
#include "tst_jet_inplace.moc"
