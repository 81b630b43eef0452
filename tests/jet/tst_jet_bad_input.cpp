// Bad files give a clear error, never a crash or a hang, and are left unchanged.
#include "JetFileEdit.h"
#include "MdbFixture.h"

#include "core/Error.h"
#include "jet/Engine.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace jetedit;

namespace {

// A table over several data pages: the corruption tests damage one in the middle.
QString recordSql() {
    QString sql = QStringLiteral("CREATE TABLE Record (id INTEGER, variable_id INTEGER, num_value "
                                 "DOUBLE, NK VARCHAR(20));\n");
    // The 2,000 rows are the count that the statement tests below expect. Row 17, for example,
    // gets variable_id 0 and num_value 8.5.
    for (int i = 1; i <= 2000; ++i)
        sql += QStringLiteral("INSERT INTO Record VALUES (%1, %2, %3, 'NO');\n")
                   .arg(i)
                   .arg(i % 17)
                   .arg(i * 0.5);
    return sql;
}

// Gives an empty digest for what cannot be opened, such as a missing file or a folder. Both
// digests of such a case are then empty and compare equal, so clearError needs no special case.
QByteArray digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Turns the outcome of an open into text, so that tests can compare it. The engine is dropped at
// once. Only DatabaseError is caught: another exception leaves the function and fails the test
// instead of passing as a refusal.
QString openError(const QString& path) {
    try {
        jet::Engine::open(path, QString());
    } catch (const DatabaseError& error) {
        return error.text();
    }
    return QStringLiteral("<opened>");
}

} // namespace

// Builds one good file, then opens damaged copies of it and expects particular messages. The _data
// functions write their variants into dir_ before the first of their rows runs, and dir_ removes
// them at the end. The file at good_ must stay as built, because later tests copy it or query it.
class TestJetBadInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void clearError_data();
    void clearError();
    void damageRefused_data();
    void damageRefused();
    void realEngineFilesOpen_data();
    void realEngineFilesOpen();
    void unreadableFile();
    void fifoDoesNotBlock();
    void unknownColumnTypeNamed();
    void missingTableFailsOnlyItsStatement();
    void untrustedStatementsRefused_data();
    void untrustedStatementsRefused();
    void noNativeAddressFromFts3Tokenizer();

private:
    QTemporaryDir dir_;
    QString good_;
};

void TestJetBadInput::initTestCase() {
    good_ = MakeMdbFromSql(dir_.path(), QStringLiteral("good.mdb"), recordSql());
    // Shows that the undamaged file opens, so an error on a variant comes from the change made to
    // it.
    QCOMPARE(openError(good_), QStringLiteral("<opened>"));
}

void TestJetBadInput::clearError_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");

    const QByteArray good = ReadFile(good_);
    // The names must differ within the folder: the files are all written before the first is
    // opened, so a repeated name would replace the file of an earlier row.
    const auto variant = [this](const char* name, const QByteArray& bytes) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        WriteFile(path, bytes);
        return path;
    };
    const int definition = FirstUserTableDefinition(good);
    const std::vector<int> dataPages = DataPagesOf(good, definition);
    // With three pages or more the middle one is neither the first nor the last: of 3 pages it is
    // index 1.
    QVERIFY(dataPages.size() >= 3);
    const int middle = dataPages[dataPages.size() / 2];

    QTest::newRow("no file") << dir_.filePath(QStringLiteral("missing.mdb"))
                             << QStringLiteral("does not exist");
    QDir(dir_.path()).mkdir(QStringLiteral("Talvenor.mdb"));
    QTest::newRow("folder") << dir_.filePath(QStringLiteral("Talvenor.mdb"))
                            << QStringLiteral("is a folder");
    QTest::newRow("empty") << variant("empty.mdb", QByteArray()) << QStringLiteral("is empty");
    QTest::newRow("truncated mid-page")
        << variant("truncated.mdb", good.left(good.size() - 1000)) << QStringLiteral("truncated");
    // Two whole pages are gone, so the size is still a multiple of 4096 and the length alone does
    // not give the cut away.
    QTest::newRow("truncated at a page")
        << variant("short.mdb", good.left(good.size() - 2 * pageSize)) << QStringLiteral("damaged");
    QTest::newRow("header only") << variant("header.mdb", good.left(pageSize))
                                 << QStringLiteral("truncated");

    QByteArray random(16 * pageSize, Qt::Uninitialized);
    // The fixed seed makes the bytes the same on each run. The corrupted page below draws from the
    // same generator, so another draw in between would change its content.
    QRandomGenerator generator(20261231);
    for (char& byte : random)
        byte = static_cast<char>(generator.bounded(256));
    QTest::newRow("random bytes") << variant("random.mdb", random) << QStringLiteral("not a Jet 4");
    // The intact header gets past the format checks, so the refusal has to come from the pages
    // behind it.
    QTest::newRow("header and random pages")
        << variant("random-pages.mdb", good.left(pageSize) + random) << QStringLiteral("damaged");

    QByteArray jet3 = good;
    // The byte at 0x14 picks the message: 0 is reported as Jet 3, and 2, set below, as a later
    // format.
    jet3[0x14] = 0;
    QTest::newRow("Jet 3") << variant("jet3.mdb", jet3) << QStringLiteral("Jet 3 (Access 97)");
    QByteArray ace = good;
    ace[0x14] = 2;
    QTest::newRow("Access 2007") << variant("ace.mdb", ace)
                                 << QStringLiteral("later Access format");
    QByteArray encrypted = good;
    // Flips one bit instead of setting a value, so the byte differs from the good file whatever it
    // held.
    encrypted[0x3E] = static_cast<char>(encrypted[0x3E] ^ 0x01);
    QTest::newRow("encrypted pages")
        << variant("encrypted.mdb", encrypted) << QStringLiteral("encrypted");

    QByteArray corrupted = good;
    // The first 8 bytes stay: the page type and the owner in bytes 4 to 7. The page still counts
    // as one of the table's data pages, and the damage is met while its rows are read.
    for (int i = 8; i < pageSize; ++i)
        corrupted[middle * pageSize + i] = static_cast<char>(generator.bounded(256));
    QTest::newRow("corrupted page mid-table")
        << variant("corrupted.mdb", corrupted) << QStringLiteral("damaged");

    QByteArray badOffsets = good;
    for (int i = 14; i < 14 + 40; i += 2)
        badOffsets[middle * pageSize + i] = static_cast<char>(0xF0);
    QTest::newRow("row offsets past the page")
        << variant("offsets.mdb", badOffsets) << QStringLiteral("damaged");

    QByteArray manyRows = good;
    // Low byte first, FF 7F is a count of 32,767 rows. Their two-byte entries alone would take
    // 65,534 bytes, far more than a page.
    manyRows[middle * pageSize + 12] = static_cast<char>(0xFF);
    manyRows[middle * pageSize + 13] = static_cast<char>(0x7F);
    QTest::newRow("row count past the page")
        << variant("rows.mdb", manyRows) << QStringLiteral("damaged");

    // Structures libmdb would follow forever or out of the file.
    QByteArray loop = good;
    // Bytes 4 to 7 of a definition page name the page that continues it; here the page names
    // itself.
    WriteU32(loop, definition * pageSize + 4, static_cast<std::uint32_t>(definition));
    QTest::newRow("definition pages in a loop")
        << variant("loop.mdb", loop) << QStringLiteral("loop");
    QByteArray catalogLoop = good;
    WriteU32(catalogLoop, 2 * pageSize + 4, 2);
    QTest::newRow("catalog definition in a loop")
        << variant("catalog-loop.mdb", catalogLoop) << QStringLiteral("loop");
    QByteArray farMap = good;
    // Read as a row pointer, this is row 0 of page 0x7FFFFF, or 8,388,607, far behind the last
    // page.
    WriteU32(farMap, definition * pageSize + 0x37, 0x7FFFFF00);
    QTest::newRow("usage map beyond the file")
        << variant("map.mdb", farMap) << QStringLiteral("beyond the end");
    QByteArray columns = good;
    columns[definition * pageSize + 0x2D] = static_cast<char>(0xFF);
    columns[definition * pageSize + 0x2E] = static_cast<char>(0x7F);
    QTest::newRow("column count") << variant("columns.mdb", columns) << QStringLiteral("columns");
    QByteArray indexes = good;
    // At 12 bytes per index this count does not fit a 32-bit product: it wraps round to
    // 0xFFFFFF40. The count therefore has to be refused before a position is worked out from it.
    WriteU32(indexes, definition * pageSize + 0x33, 0xFFFFFFF0);
    QTest::newRow("index count") << variant("indexes.mdb", indexes) << QStringLiteral("indexes");

    // Found by the fuzzer: a table's property list (in the catalog, on a file of a real
    // engine) with a chunk of length 0, on which libmdb's parser never returns.
    QByteArray properties = ReadFile(QStringLiteral(TALVENOR_ACCESS2000_DIR "/delTestV2000.mdb"));
    // The explicit length 4 makes the NUL part of the search. A result of -1 would mean that the
    // marker is missing, and the check below stops the test before anything is written.
    const qsizetype blob = properties.indexOf(QByteArrayView("MR2\0", 4));
    QVERIFY(blob > 0);
    // The chunk's length follows the four marker bytes. A parser that moves on by the length stays
    // on the same chunk when it is 0.
    WriteU32(properties, blob + 4, 0);
    QTest::newRow("property chunk of length 0")
        << variant("properties.mdb", properties) << QStringLiteral("property list");
}

void TestJetBadInput::clearError() {
    QFETCH(QString, path);
    QFETCH(QString, message);
    const QByteArray before = digest(path);
    const QString error = openError(path);
    // Looks for a part of the message only, and prints the whole of it on failure.
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(digest(path), before);
}

// Damage that leaves every structure readable but loses or changes rows: each is refused
// by the count the table's definition keeps, or by a page listed beyond the file's end.
void TestJetBadInput::damageRefused_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");

    MDB_FIXTURE(fixture, MakeMdbFromFixture(dir_.path(), QStringLiteral("damage")));
    QCOMPARE(openError(fixture), QStringLiteral("<opened>"));
    const QByteArray good = ReadFile(fixture);
    const std::vector<int> definitions = UserTableDefinitions(good);
    // The indexes below rely on page order, Party before Record. The expected messages name the
    // tables, so a changed order would not go unnoticed.
    QCOMPARE(definitions.size(), 2u);
    const int party = definitions[0];
    const int record = definitions[1];
    const std::vector<int> recordPages = DataPagesOf(good, record);
    QVERIFY(recordPages.size() >= 3);
    const int middle = recordPages[recordPages.size() / 2];
    const qsizetype middleAt = qsizetype{middle} * pageSize;
    // Takes the low byte of the two-byte row count, which is enough while a page holds fewer than
    // 256 rows. The "data page row count" case writes the same byte back, less one.
    const int rowsOnMiddle = static_cast<std::uint8_t>(good[middleAt + 12]);
    const int partyPage = DataPagesOf(good, party).at(0);
    // The English locale puts in the thousands comma that the message has: with 60 rows on the
    // page, 2000 - 60 becomes "1,940".
    const QString lessMiddle = QLocale(QLocale::English).toString(2000 - rowsOnMiddle);
    const QString recordShort = QStringLiteral(
        "The database file is damaged: table \"Record\" holds %1 of its 2,000 rows.");

    const auto variant = [this](const char* name, const QByteArray& bytes) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        WriteFile(path, bytes);
        return path;
    };

    // The usage maps come last in our files: the cut loses them first.
    QTest::newRow("cut at a page inside a table")
        << variant("cut.mdb", good.left(middleAt))
        << QStringLiteral("The database file is damaged: page %1 lies beyond the end of the file.")
               .arg(good.size() / pageSize - 1);

    QByteArray zeroed = good;
    // The type byte becomes 0 along with the rest, so the page is no longer a data page. All three
    // rows of Party are on it, hence "0 of its 3".
    zeroed.replace(qsizetype{partyPage} * pageSize, pageSize, QByteArray(pageSize, '\0'));
    QTest::newRow("zeroed data page")
        << variant("zeroed.mdb", zeroed)
        << QStringLiteral("The database file is damaged: table \"Party\" holds 0 of its 3 rows.");

    QByteArray filled = good;
    filled.replace(middleAt, pageSize, QByteArray(pageSize, '\xFF'));
    QTest::newRow("data page filled with 0xFF")
        << variant("filled.mdb", filled) << recordShort.arg(lessMiddle);

    QByteArray retyped = good;
    // Only the type changes and the rows stay intact, yet they must be missed: a page that is not
    // marked as data adds nothing to the count.
    retyped[middleAt] = 0x02;
    QTest::newRow("data page type byte")
        << variant("retyped.mdb", retyped) << recordShort.arg(lessMiddle);

    QByteArray fewerRows = good;
    // One less in the count hides the last row of the page, so a single lost row out of 2,000 is
    // enough for a refusal.
    fewerRows[middleAt + 12] = static_cast<char>(rowsOnMiddle - 1);
    QTest::newRow("data page row count")
        << variant("fewer-rows.mdb", fewerRows) << recordShort.arg(QStringLiteral("1,999"));

    QByteArray owner = good;
    // The page now names Party as its owner. Its rows must not be counted for Record, although
    // they are still there.
    WriteU32(owner, middleAt + 4, static_cast<std::uint32_t>(party));
    QTest::newRow("data page owner") << variant("owner.mdb", owner) << recordShort.arg(lessMiddle);

    const qsizetype catalogCount = 2 * pageSize + 0x10;
    QByteArray catalogLowered = good;
    // The opposite of a lost row: all catalog rows are still there, and the count says one fewer.
    // The check has to work in both directions.
    WriteU32(catalogLowered, catalogCount, ReadU32(good, catalogCount) - 1);
    QTest::newRow("catalog row count lowered")
        << variant("catalog-lowered.mdb", catalogLowered)
        << QStringLiteral("The database file is damaged: the catalog holds %1 rows, more than the "
                          "%2 it counts.")
               .arg(ReadU32(good, catalogCount))
               .arg(ReadU32(good, catalogCount) - 1);

    QByteArray countRaised = good;
    // The same field as in the catalog's definition, at 0x10 of the definition page. No row is
    // touched; the definition merely promises one more than exists.
    WriteU32(countRaised, qsizetype{record} * pageSize + 0x10, 2001);
    QTest::newRow("table row count raised")
        << variant("count.mdb", countRaised)
        << QStringLiteral(
               "The database file is damaged: table \"Record\" holds 2,000 of its 2,001 rows.");

    // The owned-pages map of Party is an inline bitmap from page 0: mark a page past the end.
    QByteArray farPage = good;
    // The definition holds a row pointer to the map at 0x37, which RowStart turns into a place in
    // the file.
    const qsizetype map = RowStart(good, ReadU32(good, qsizetype{party} * pageSize + 0x37));
    // The bit arithmetic below rests on these two checks: with map type 0 and first page 0, bit n
    // of the bitmap stands for page n. The bitmap itself starts at byte 5, behind the type and the
    // first page.
    QCOMPARE(static_cast<int>(good[map]), 0);
    QCOMPARE(ReadU32(good, map + 1), 0u);
    // Pages count from 0, so a file of 100 pages ends with page 99 and this gives 102. Its mark is
    // bit 6 of bitmap byte 12; the OR below keeps the marks of the other pages in that byte.
    const int beyond = static_cast<int>(good.size() / pageSize) + 2;
    farPage[map + 5 + beyond / 8] =
        static_cast<char>(farPage[map + 5 + beyond / 8] | 1 << (beyond % 8));
    QTest::newRow("usage map page beyond the end")
        << variant("far-page.mdb", farPage)
        << QStringLiteral("The database file is damaged: table \"Party\" has page %1, beyond the "
                          "end of the file.")
               .arg(beyond);
}

void TestJetBadInput::damageRefused() {
    QFETCH(QString, path);
    QFETCH(QString, message);
    const QByteArray before = digest(path);
    // Compares the whole message, unlike clearError, because the row counts and page numbers in it
    // are what is being tested.
    QCOMPARE(openError(path), message);
    QCOMPARE(digest(path), before);
}

// The files of a real engine keep their counts as we count: deleted rows left out, moved
// rows once.
void TestJetBadInput::realEngineFilesOpen_data() {
    QTest::addColumn<QString>("file");
    for (const char* name : {"testV2000.mdb", "delTestV2000.mdb", "overflowTestV2000.mdb",
                             "fixedNumericTestV2000.mdb", "fixedTextTestV2000.mdb"})
        QTest::newRow(name)
            << QStringLiteral(TALVENOR_ACCESS2000_DIR "/%1").arg(QLatin1StringView(name));
}

void TestJetBadInput::realEngineFilesOpen() {
    QFETCH(QString, file);
    QCOMPARE(openError(file), QStringLiteral("<opened>"));
}

void TestJetBadInput::unreadableFile() {
    // A file nobody may read, in a folder everybody may list.
    const QString folder = dir_.filePath(QStringLiteral("locked"));
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("locked")));
    const QFileDevice::Permissions everybody = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther;
    // QTemporaryDir creates its folder for the owner alone. Without this, another user could not
    // even reach the file, and the error would be about the path and not about the file.
    QVERIFY(QFile::setPermissions(dir_.path(), everybody));
    QVERIFY(QFile::setPermissions(folder, everybody));
    const QString path = folder + QStringLiteral("/Talvenor.mdb");
    QVERIFY(QFile::copy(good_, path));
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    // The super-user reads every file: check the permissions as another user would.
    const bool superUser = geteuid() == 0;
    // On Linux this changes only the user id for file access, and leaving 0 also takes away the
    // right to pass over file permissions. The process otherwise stays super-user and can switch
    // back.
    if (superUser)
        setfsuid(65534);
    const QString error = openError(path);
    // Switched back before the check, since a failing QVERIFY2 returns at once and would leave the
    // following tests running as the other user.
    if (superUser)
        setfsuid(0);
    QVERIFY2(error.contains(QStringLiteral("cannot be read")), qPrintable(error));
}

void TestJetBadInput::fifoDoesNotBlock() {
    const QString path = dir_.filePath(QStringLiteral("fifo.mdb"));
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does here. The file type has to be checked first, or this test would hang.
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QVERIFY2(openError(path).contains(QStringLiteral("not a regular file")),
             qPrintable(openError(path)));
}

void TestJetBadInput::unknownColumnTypeNamed() {
    QByteArray bytes = ReadFile(good_);
    // Column 3 in descriptor order is NK, the fourth one, and its type is the first byte of its
    // descriptor. The byte set below, 0x11, is the code 17 of the message.
    const int definition = FirstUserTableDefinition(bytes);
    // The descriptors follow the header (and no index entries, which our writer never makes).
    bytes[definition * pageSize + 0x3F + 25 * 3] = 0x11;
    const QString path = dir_.filePath(QStringLiteral("type.mdb"));
    WriteFile(path, bytes);
    QCOMPARE(
        openError(path),
        QStringLiteral(
            "The column \"NK\" of table \"Record\" has a type (code 17) that cannot be read."));
}

void TestJetBadInput::missingTableFailsOnlyItsStatement() {
    // One engine serves all three statements: after an unknown table and an unknown column it must
    // still answer the count.
    const auto engine = jet::Engine::open(good_, QString());
    QVERIFY_THROWS_EXCEPTION(DatabaseError, engine->query(QStringLiteral("SELECT * FROM Party")));
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             engine->query(QStringLiteral("SELECT unit_id FROM Record")));
    QCOMPARE(engine->query(QStringLiteral("SELECT count(*) FROM Record")).at(0, 0).toLongLong(),
             2000);
}

// Statements come from outside (talvenor-query): what could write, reach files, change
// settings or take all memory is refused with a message.
void TestJetBadInput::untrustedStatementsRefused_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("message");
    // The precision makes printf repeat the character a billion times, and the text has to be
    // built before length() can measure it. The statement is short, so only a limit on memory
    // stops it.
    QTest::newRow("a gigabyte string")
        << QStringLiteral("SELECT length(printf('%.*c', 1000000000, 'x'))")
        << QStringLiteral(
               "The statement needs more memory than the query engine may use; it was stopped.");
    QTest::newRow("trusted schema")
        << QStringLiteral("PRAGMA trusted_schema = 1") << QStringLiteral("not authorized");
    QTest::newRow("attach") << QStringLiteral("ATTACH 'x.db' AS x")
                            << QStringLiteral("not authorized");
    QTest::newRow("write") << QStringLiteral("DELETE FROM Record")
                           << QStringLiteral("not authorized");
}

void TestJetBadInput::untrustedStatementsRefused() {
    QFETCH(QString, statement);
    QFETCH(QString, message);
    const auto engine = jet::Engine::open(good_, QString());
    try {
        engine->query(statement);
        // QFAIL returns from the function, so a statement that gets through is reported here and
        // the count below is not reached.
        QFAIL("the statement ran");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.text().contains(message), qPrintable(error.text()));
    }
    // Asked of the same engine, so a refusal must leave it working and the 2,000 rows in place.
    QCOMPARE(engine->query(QStringLiteral("SELECT count(*) FROM Record")).at(0, 0).toLongLong(),
             2000);
}

// In SQLite this function, called with a name alone, returns a pointer to the tokenizer as a blob,
// and hex() would print that address. An empty result or an error passes; digits in the cell fail.
void TestJetBadInput::noNativeAddressFromFts3Tokenizer() {
    const auto engine = jet::Engine::open(good_, QString());
    try {
        const QueryResult result =
            engine->query(QStringLiteral("SELECT hex(fts3_tokenizer('simple'))"));
        QCOMPARE(result.at(0, 0).toString(), QString());
    } catch (const DatabaseError&) {
        // refused outright: as good
    }
}

QTEST_GUILESS_MAIN(TestJetBadInput)
#include "tst_jet_bad_input.moc"
