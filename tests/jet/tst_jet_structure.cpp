// The structures of a file must agree with each other: a table definition with its
// column descriptors, the catalog with the definitions, moved rows with their pointers,
// a row's offsets with its fixed area, a long value with its pages. A file where they
// disagree is refused as damaged, both when its tables are imported and when they are
// read in place; what the format allows (rows of older layouts, memo values in each of
// their places, a table named as the engine names its own) is read exactly.
#include "JetFileEdit.h"
#include "MdbFixture.h"

#include "core/Error.h"
#include "jet/OpenDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace jetedit;

namespace {

// The page threshold selects the way of reading: 1 has the file read in place, while the largest
// size_t is a count no file reaches, so its tables are imported.
std::unique_ptr<jet::Engine> openFile(const QString& path, bool inPlace) {
    jet::OpenOptions options;
    options.inPlaceFromPages = inPlace ? 1 : std::size_t(-1);
    return jet::OpenDatabaseImage(jet::FileImage::fromBytes(ReadFile(path)), QString(),
                                  QDir::toNativeSeparators(path), options);
}

// A successful open gives a marker that can't be confused with an error text. Only DatabaseError
// is turned into text; another exception leaves the function and fails the test.
QString openError(const QString& path, bool inPlace) {
    try {
        openFile(path, inPlace);
    } catch (const DatabaseError& error) {
        return error.text();
    }
    return QStringLiteral("<opened>");
}

// The directory macro must expand to a string literal, because it is joined with the slash at
// compile time.
QString realFile(const char* name) {
    return QStringLiteral(TALVENOR_ACCESS2000_DIR "/") + QLatin1StringView(name);
}

// Replaces the first place that holds `from` with `to` (of the same length).
QByteArray replaced(QByteArray bytes, QByteArrayView from, QByteArrayView to, qsizetype after = 0) {
    // Equal lengths keep every later offset in the file valid. A missing pattern throws, so that a
    // changed fixture can't turn a damage test into a test of an undamaged file.
    const qsizetype at = bytes.indexOf(from, after);
    if (at < 0 || from.size() != to.size())
        throw std::runtime_error("the bytes to replace are not in the file");
    bytes.replace(at, to.size(), to.toByteArray());
    return bytes;
}

// This gives little-endian UTF-16 for ASCII text only: "T1" becomes 54 00 31 00. A character
// outside ASCII would come out wrong.
QByteArray utf16(const char* text) {
    QByteArray bytes;
    for (const char* c = text; *c != '\0'; ++c)
        bytes.append(*c).append('\0');
    return bytes;
}

// Every row of a statement as "a|b|c", nulls as <null>.
QStringList rowsOf(const jet::Engine& engine, const QString& statement) {
    const QueryResult result = engine.query(statement);
    QStringList rows;
    for (qsizetype r = 0; r < result.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < result.columnCount(); ++c)
            cells << (result.at(r, c).isNull() ? QStringLiteral("<null>")
                                               : result.at(r, c).toString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

// The data functions write edited copies of whole files into one temporary directory, and the
// tests then open these by path, both imported and in place.
class TestJetStructure : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void damageRefused_data();
    void damageRefused();
    void memoValuesReadExactly_data();
    void memoValuesReadExactly();
    void tableNamedAsTheEngineNamesItsOwn_data();
    void tableNamedAsTheEngineNamesItsOwn();
    void twoTablesOfOneName();

private:
    // Each variant needs a name of its own. A data function writes all its files before the first
    // of its rows is tested, so a repeated name would replace a file that is still to be opened.
    QString variant(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name + QStringLiteral(".mdb"));
        WriteFile(path, bytes);
        return path;
    }

    // The directory and the files in it are removed when the test object is destroyed, so the
    // paths stay usable across all the tests.
    QTemporaryDir dir_;
    QString damage_; // Party (3 rows, one page) and Record (2,000 rows)
    QString memo_;
};

// Both unedited files must open in both ways. Without this a refusal further down could come from
// the fixture rather than from the edit made to it.
void TestJetStructure::initTestCase() {
    damage_ = MakeMdbFromFixture(dir_.path(), QStringLiteral("damage"));
    memo_ = MakeMdbFromFixture(dir_.path(), QStringLiteral("memo"));
    for (const bool inPlace : {false, true}) {
        QCOMPARE(openError(damage_, inPlace), QStringLiteral("<opened>"));
        QCOMPARE(openError(memo_, inPlace), QStringLiteral("<opened>"));
    }
}

// Each row makes one small edit to a good file and names the start of the message that edit must
// cause. Where only part of a message is given, the rest is left open.
void TestJetStructure::damageRefused_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message"); // after "The database file is damaged: "

    // Our writer's file: Party (id Long @0, isocode Text var 0, name Text var 1) and
    // Record (id @0, variable_id @4, num_value Double @8, NK Text var 0).
    const QByteArray ours = ReadFile(damage_);
    // The definitions are expected in the order Party, Record. With fewer than two tables, at()
    // throws instead of giving a wrong page.
    const std::vector<int> definitions = UserTableDefinitions(ours);
    const int party = definitions.at(0);
    const int record = definitions.at(1);
    const qsizetype partyAt = qsizetype{party} * pageSize;
    const auto descriptor = [&](const QByteArray& file, int definition, int column) {
        return ColumnDescriptor(file, definition, column);
    };
    // The file is taken by value here and in the two helpers below, so each edit changes its own
    // copy and the original bytes serve every row.
    const auto withByte = [](QByteArray file, qsizetype at, int value) {
        file[at] = static_cast<char>(value);
        return file;
    };
    const auto with16 = [](QByteArray file, qsizetype at, int value) {
        WriteU16(file, at, static_cast<std::uint16_t>(value));
        return file;
    };
    const auto with32 = [](QByteArray file, qsizetype at, std::uint32_t value) {
        WriteU32(file, at, value);
        return file;
    };
    const QString partyDefinition = QStringLiteral("the table definition on page %1 ").arg(party);
    const QString recordDefinition = QStringLiteral("the table definition on page %1 ").arg(record);

    // Only the count at 0x2B of the definition changes. The descriptors of the two text columns
    // stay, so the count and the descriptions disagree.
    QTest::newRow("ours: no variable columns counted")
        << variant(QStringLiteral("var-count-0"), withByte(ours, partyAt + 0x2B, 0))
        << partyDefinition + QStringLiteral("counts 0 variable columns but describes 2");
    QTest::newRow("ours: a variable column too many counted")
        << variant(QStringLiteral("var-count-3"), withByte(ours, partyAt + 0x2B, 3))
        << partyDefinition + QStringLiteral("counts 3 variable columns but describes 2");
    // The fixed offset lies 21 bytes into a descriptor. The column id fills bytes 0 to 3, so
    // moving variable_id from 4 to 2 makes them share bytes 2 and 3.
    QTest::newRow("ours: fixed columns over each other")
        << variant(QStringLiteral("overlap"), with16(ours, descriptor(ours, record, 1) + 21, 2))
        << recordDefinition + QStringLiteral("places the columns \"id\" and \"variable_id\" "
                                             "over each other");
    // The Double takes 8 bytes, so at 4075 it would end at 4083, which must count as more than a
    // row can hold.
    QTest::newRow("ours: a fixed column past any row")
        << variant(QStringLiteral("past-row"), with16(ours, descriptor(ours, record, 2) + 21, 4075))
        << recordDefinition + QStringLiteral("places the column \"num_value\" past the end of any "
                                             "row");
    // An end at 20 + 8 = 28 is possible for a row, so the definition alone passes. The stored rows
    // have only 16 fixed bytes, and their first variable offset now falls inside the larger area,
    // which is why the message names the table and not the definition.
    QTest::newRow("ours: a fixed column past the fixed area")
        << variant(QStringLiteral("past-fixed"), with16(ours, descriptor(ours, record, 2) + 21, 20))
        << QStringLiteral("table \"Record\": a variable column's offset points back into the "
                          "fixed area");
    // The first byte of a descriptor is the column type. Changing it alone leaves the old length
    // of 4 behind, and that is what gives the wrong type away in this row and the next two.
    QTest::newRow("ours: Long read as Yes/No")
        << variant(QStringLiteral("long-bool"), withByte(ours, descriptor(ours, party, 0), 0x01))
        << partyDefinition + QStringLiteral("gives the Yes/No column \"id\" 4 bytes of fixed "
                                            "length");
    QTest::newRow("ours: Long read as GUID")
        << variant(QStringLiteral("long-guid"), withByte(ours, descriptor(ours, party, 0), 0x0F))
        << partyDefinition + QStringLiteral("gives the GUID column \"id\" 4 bytes of fixed length");
    QTest::newRow("ours: Long read as Double")
        << variant(QStringLiteral("long-double"), withByte(ours, descriptor(ours, party, 0), 0x07))
        << partyDefinition + QStringLiteral("gives the Double column \"id\" 4 bytes of fixed "
                                            "length");
    // The column keeps its variable storage and its length of 6, neither of which suits a Long.
    QTest::newRow("ours: Text read as Long")
        << variant(QStringLiteral("text-long"), withByte(ours, descriptor(ours, party, 1), 0x04))
        << partyDefinition + QStringLiteral("gives the Long column \"isocode\" 6 bytes of "
                                            "variable length");
    // The variable place is stored 7 bytes into the descriptor. Place 0 already belongs to
    // isocode.
    QTest::newRow("ours: a variable place twice")
        << variant(QStringLiteral("var-twice"), with16(ours, descriptor(ours, party, 2) + 7, 0))
        << partyDefinition + QStringLiteral("gives two columns variable place 0");
    // Places count from 0, so with two variable columns 2 is the first number that is out of
    // range.
    QTest::newRow("ours: a variable place beyond the count")
        << variant(QStringLiteral("var-beyond"), with16(ours, descriptor(ours, party, 2) + 7, 2))
        << partyDefinition + QStringLiteral("gives the column \"name\" variable place 2, beyond "
                                            "its 2 variable columns");
    // The column number is stored 5 bytes into the descriptor and also counts from 0: three
    // columns may use 0 to 2.
    QTest::newRow("ours: a column number beyond the count")
        << variant(QStringLiteral("number-beyond"), with16(ours, descriptor(ours, party, 2) + 5, 3))
        << partyDefinition + QStringLiteral("gives the column \"name\" the number 3, beyond its "
                                            "3 columns");
    QTest::newRow("ours: a column number twice")
        << variant(QStringLiteral("number-twice"), with16(ours, descriptor(ours, party, 2) + 5, 1))
        << partyDefinition + QStringLiteral("gives two columns the number 1");

    // This is the position in the file of the id in Party's catalog row. The id is the page number
    // of the table's definition, so writing another number there redirects the table.
    const qsizetype partyId = CatalogIdOf(ours, party);
    QTest::newRow("ours: catalog row at the catalog's definition")
        << variant(QStringLiteral("catalog-own"), with32(ours, partyId, 2))
        << QStringLiteral("the table \"Party\" points at the catalog's own definition (page 2)");
    // Record's own catalog row still names that page, so two rows now claim one definition.
    QTest::newRow("ours: catalog row at another table's definition")
        << variant(QStringLiteral("catalog-other"),
                   with32(ours, partyId, static_cast<std::uint32_t>(record)))
        << QStringLiteral("the table \"Party\" points at the definition on page %1, which another "
                          "catalog row names")
               .arg(record);
    // Here the catalog stays as it was and the table's own definition changes: the byte at 0x28
    // holds the kind of table, and the new value makes it a system table.
    QTest::newRow("ours: catalog row at a system table's definition")
        << variant(QStringLiteral("catalog-system"), withByte(ours, partyAt + 0x28, 0x53))
        << QStringLiteral("the table \"Party\" points at the definition of a system table "
                          "(page %1)")
               .arg(party);

    // Party's rows: 2 + 4 fixed bytes, then the texts; from the row's end: the null mask
    // (1 byte), the variable count, offset 0, offset 1, the end of the data.
    const std::uint32_t partyRow = static_cast<std::uint32_t>(DataPagesOf(ours, party).at(0)) << 8;
    // A row pointer holds the page above the low 8 bits and the row number in them, so shifting
    // the page by 8 means its row 0. The offsets at the row's end are found by counting back from
    // here.
    const qsizetype partyRowEnd = RowEnd(ours, partyRow);
    // Counting back past the null mask (1 byte) and the variable count (2 bytes), offset 0 starts
    // 5 bytes before the end. The fixed area ends at 2 + 4 = 6, so an offset of 4 lies within it.
    QTest::newRow("ours: a variable offset into the fixed area")
        << variant(QStringLiteral("offset-fixed"), with16(ours, partyRowEnd - 5, 4))
        << QStringLiteral("table \"Party\": a variable column's offset points back into the "
                          "fixed area");
    // Offset 1 lies 7 bytes before the end, as the offsets are stored backwards. Setting offset 0
    // to one more than offset 1 breaks only their order, since it still lies behind the fixed
    // area.
    QTest::newRow("ours: a variable offset before the one before it")
        << variant(QStringLiteral("offset-back"),
                   with16(ours, partyRowEnd - 5, ReadU16(ours, partyRowEnd - 7) + 1))
        << QStringLiteral("table \"Party\": a variable column's offset points before the one "
                          "before it");
    // The bit 0x8000 in a row's entry marks it as moved here from elsewhere. Row 0 gets the mark
    // while no other row holds a pointer to it.
    QTest::newRow("ours: a row marked as moved that no pointer reaches")
        << variant(QStringLiteral("moved-unreached"),
                   with16(ours, RowEntry(partyRow), ReadU16(ours, RowEntry(partyRow)) | 0x8000))
        << QStringLiteral("table \"Party\": row 0 of page %1 is marked as a moved row, but no "
                          "pointer leads to it")
               .arg(partyRow >> 8);

    // Our writer's memo file: a value of one row on page 4, a chain from page 5.
    const QByteArray memo = ReadFile(memo_);
    // A reference starts with a little-endian length whose top byte tells where the value lies,
    // then the row pointer. Here 0x07D0 is 2000 bytes, 0x40 means a single row, and the pointer is
    // row 0 of page 4. The explicit size is needed because of the zero bytes inside.
    const QByteArray singleRef("\xD0\x07\x00\x40\x00\x04\x00\x00", 8);
    // The length is 0x2730 = 10032, a top byte of 0 means a chain, and the pointer is row 0 of
    // page 5. That is the memo of 5016 characters at two bytes each.
    const QByteArray chainRef("\x30\x27\x00\x00\x00\x05\x00\x00", 8);
    // The length drops from 0x07D0 to 0x07CE, that is from 2000 to 1998, while the stored row
    // keeps its 2000 bytes.
    QTest::newRow("ours: memo shorter than its row")
        << variant(QStringLiteral("memo-single-short"),
                   replaced(memo, singleRef, QByteArray("\xCE\x07\x00\x40\x00\x04\x00\x00", 8)))
        << QStringLiteral("table \"Note\": a long value of 1998 bytes has 2000 bytes in its "
                          "long-value row");
    // With 10034 bytes promised, the chain ends 2 bytes too early.
    QTest::newRow("ours: memo longer than its chain")
        << variant(QStringLiteral("memo-chain-long"),
                   replaced(memo, chainRef, QByteArray("\x32\x27\x00\x00\x00\x05\x00\x00", 8)))
        << QStringLiteral("table \"Note\": a long value of 10034 bytes has 10032 bytes in its "
                          "chain of rows");
    // The expected text stops before the number of bytes found, so the test doesn't fix how much
    // of the chain is counted before the refusal.
    QTest::newRow("ours: memo shorter than its chain")
        << variant(QStringLiteral("memo-chain-short"),
                   replaced(memo, chainRef, QByteArray("\x2E\x27\x00\x00\x00\x05\x00\x00", 8)))
        << QStringLiteral("table \"Note\": a long value of 10030 bytes has");
    // A top byte of 0x80 means that the value follows in the row itself. The 24 bytes are the 12
    // characters of "a short note", and the edit claims 22.
    QTest::newRow("ours: inline memo of another length")
        << variant(QStringLiteral("memo-inline"), replaced(memo, QByteArray("\x18\x00\x00\x80", 4),
                                                           QByteArray("\x16\x00\x00\x80", 4)))
        << QStringLiteral("table \"Note\": a long value of 22 bytes has 24 bytes in its row");
    // Only the page in the pointer changes, from 4 to 0x0C = 12. The length stays right, so the
    // kind of page is the only thing wrong.
    QTest::newRow("ours: memo pointing into a table's page")
        << variant(QStringLiteral("memo-table-page"),
                   replaced(memo, singleRef, QByteArray("\xD0\x07\x00\x40\x00\x0C\x00\x00", 8)))
        << QStringLiteral("table \"Note\": a long value points into page 12, which holds no long "
                          "values");
    // The owner of a page is stored at its byte 4. The reference and the value's bytes are
    // untouched, but with another owner the page no longer counts as a long-value page.
    QTest::newRow("ours: long-value page of another owner")
        << variant(QStringLiteral("memo-owner"), with32(memo, 4 * pageSize + 4, 3))
        << QStringLiteral("table \"Note\": a long value points into page 4, which holds no long "
                          "values");

    // The real engine's files.
    const QByteArray all = ReadFile(realFile("testV2000.mdb"));
    // Table1 (page 24): A Text var 0, B Text var 1, C Byte @0, D Integer @1, E Long @3,
    // F Double @7, G Date @15, H Currency @23, I Yes/No; Table2 continues on page 708.
    QTest::newRow("real: no variable columns counted")
        << variant(QStringLiteral("real-var-count"), withByte(all, 24 * pageSize + 0x2B, 0))
        << QStringLiteral("the table definition on page 24 counts 0 variable columns but "
                          "describes 2");
    QTest::newRow("real: Long read as Yes/No")
        << variant(QStringLiteral("real-long-bool"), withByte(all, descriptor(all, 24, 4), 0x01))
        << QStringLiteral("the table definition on page 24 gives the Yes/No column \"E\" 4 bytes "
                          "of fixed length");
    QTest::newRow("real: Long read as GUID")
        << variant(QStringLiteral("real-long-guid"), withByte(all, descriptor(all, 24, 4), 0x0F))
        << QStringLiteral("the table definition on page 24 gives the GUID column \"E\" 4 bytes "
                          "of fixed length");
    QTest::newRow("real: Long read as Double")
        << variant(QStringLiteral("real-long-double"), withByte(all, descriptor(all, 24, 4), 0x07))
        << QStringLiteral("the table definition on page 24 gives the Double column \"E\" 4 bytes "
                          "of fixed length");
    // As with our own file, the variable length survives the change of type: 100 bytes are too
    // many for a Long.
    QTest::newRow("real: Text read as Long")
        << variant(QStringLiteral("real-text-long"), withByte(all, descriptor(all, 24, 0), 0x04))
        << QStringLiteral("the table definition on page 24 gives the Long column \"A\" 100 bytes "
                          "of variable length");
    // D moves from offset 1 to 0, where the Byte column C lies. The expected text ends before the
    // column names, so it doesn't depend on their order.
    QTest::newRow("real: fixed columns over each other")
        << variant(QStringLiteral("real-overlap"), with16(all, descriptor(all, 24, 3) + 21, 0))
        << QStringLiteral("the table definition on page 24 places the columns");
    // H takes 8 bytes, so its end moves from 31 to 38. The rows still start their variable data at
    // 33, which is 2 + 31, and that is now inside the fixed area.
    QTest::newRow("real: a fixed column past the fixed area")
        << variant(QStringLiteral("real-past-fixed"), with16(all, descriptor(all, 24, 7) + 21, 30))
        << QStringLiteral("table \"Table1\": a variable column's offset points back into the "
                          "fixed area");
    QTest::newRow("real: a variable place twice")
        << variant(QStringLiteral("real-var-twice"), with16(all, descriptor(all, 24, 1) + 7, 0))
        << QStringLiteral("the table definition on page 24 gives two columns variable place 0");
    // Nine columns use the numbers 0 to 8, so 9 is the first one beyond them.
    QTest::newRow("real: a column number beyond the count")
        << variant(QStringLiteral("real-number"), with16(all, descriptor(all, 24, 8) + 5, 9))
        << QStringLiteral("the table definition on page 24 gives the column \"I\" the number 9, "
                          "beyond its 9 columns");
    const qsizetype table1Id = CatalogIdOf(all, 24);
    // Page 708 does belong to a definition, but only as the second part of Table2's, so no table
    // may start there.
    QTest::newRow("real: catalog row at a continued definition")
        << variant(QStringLiteral("real-catalog-continued"), with32(all, table1Id, 708))
        << QStringLiteral("the table \"Table1\" points at page 708, which continues another "
                          "table's definition");
    QTest::newRow("real: catalog row at the catalog's definition")
        << variant(QStringLiteral("real-catalog-own"), with32(all, table1Id, 2))
        << QStringLiteral("the table \"Table1\" points at the catalog's own definition (page 2)");
    QTest::newRow("real: catalog row at another table's definition")
        << variant(QStringLiteral("real-catalog-other"), with32(all, table1Id, 32))
        << QStringLiteral("the table \"Table1\" points at the definition on page 32, which "
                          "another catalog row names");
    // The new name differs from Table1 in case only, so the refusal also shows that names are
    // compared without regard to case.
    QTest::newRow("real: two tables of one name")
        << variant(QStringLiteral("real-same-name"),
                   replaced(all, utf16("Table2"), utf16("TABLE1")))
        << QStringLiteral("the catalog holds two tables named");
    // Table1's first row (page 27): two bytes of null mask, the variable count, offset 0
    // (33, after the 31 fixed bytes), offset 1 (42).
    const qsizetype table1RowEnd = RowEnd(all, 27u << 8);
    // The null mask takes 2 bytes here, so offset 0 starts 6 bytes before the row's end. The value
    // 32 is just one below the end of the fixed area at 33.
    QTest::newRow("real: a variable offset into the fixed area")
        << variant(QStringLiteral("real-offset-fixed"), with16(all, table1RowEnd - 6, 32))
        << QStringLiteral("table \"Table1\": a variable column's offset points back into the "
                          "fixed area");
    // The two offsets trade values, 42 before 33. Both still lie at or behind the end of the fixed
    // area, so only their order is wrong.
    QTest::newRow("real: a variable offset before the one before it")
        << variant(QStringLiteral("real-offset-back"),
                   with16(with16(all, table1RowEnd - 6, 42), table1RowEnd - 8, 33))
        << QStringLiteral("table \"Table1\": a variable column's offset points before the one "
                          "before it");
    // The catalog's table properties lie on the long-value page 22.
    QTest::newRow("real: long-value page of another owner")
        << variant(QStringLiteral("real-lval-owner"), with32(all, 22 * pageSize + 4, 24))
        << QStringLiteral("a long value points into page 22, which holds no long values");

    // Rows 2 and 4 of page 27 were moved to row 0 of pages 28 and 31.
    const QByteArray moved = ReadFile(realFile("overflowTestV2000.mdb"));
    // The bits to clear are taken away after the others are set, so a bit named in both arguments
    // ends up cleared. Each call edits a fresh copy of the file.
    const auto flags = [&](std::uint32_t pointer, int set, int cleared) {
        QByteArray file = moved;
        WriteU16(file, RowEntry(pointer),
                 static_cast<std::uint16_t>((ReadU16(file, RowEntry(pointer)) | set) & ~cleared));
        return file;
    };
    // The target row already carries 0x8000 as a moved row. With 0x4000 added, the two bits
    // together mean a deleted row.
    QTest::newRow("real: moved row to a deleted row")
        << variant(QStringLiteral("real-moved-deleted"), flags(28u << 8, 0x4000, 0))
        << QStringLiteral("table \"Table1\": a moved row points to row 0 of page 28, which is "
                          "deleted");
    QTest::newRow("real: moved row to a row of its page's own")
        << variant(QStringLiteral("real-moved-unmarked"), flags(28u << 8, 0, 0x8000))
        << QStringLiteral("table \"Table1\": a moved row points to row 0 of page 28, which is not "
                          "marked as a moved row");
    // A row that was moved away begins with the pointer to its new place, so the first 4 bytes of
    // row 4 are overwritten with the target of row 2. Row 0 of page 31 loses its pointer too, but
    // the shared target is what must be reported.
    QTest::newRow("real: two moved rows to one place")
        << variant(QStringLiteral("real-moved-twice"),
                   with32(moved, RowStart(moved, 27u << 8 | 4), 28u << 8))
        << QStringLiteral("table \"Table1\": two moved rows point to row 0 of page 28");
    // On the row left behind, 0x4000 says that it holds a pointer. Without that bit row 2 reads as
    // an ordinary row, and nothing leads to its target any more.
    QTest::newRow("real: a moved row no pointer reaches")
        << variant(QStringLiteral("real-moved-unreached"), flags(27u << 8 | 2, 0, 0x4000))
        << QStringLiteral("table \"Table1\": row 0 of page 28 is marked as a moved row, but no "
                          "pointer leads to it");

    // The memo "some data" is held in its row: 11 bytes in Jet's compressed form.
    const QByteArray numeric = ReadFile(realFile("fixedNumericTestV2000.mdb"));
    // The length byte goes from 0x0B to 0x0A, so 10 bytes are claimed where the row holds 11.
    QTest::newRow("real: inline memo of another length")
        << variant(QStringLiteral("real-memo-inline"),
                   replaced(numeric, QByteArray("\x0B\x00\x00\x80", 4),
                            QByteArray("\x0A\x00\x00\x80", 4)))
        << QStringLiteral("table \"test\": a long value of 10 bytes has 11 bytes in its row");
}

void TestJetStructure::damageRefused() {
    QFETCH(QString, path);
    QFETCH(QString, message);
    // The hash is compared again after both attempts, because a refused open must leave the file
    // exactly as it was.
    const QByteArray before = QCryptographicHash::hash(ReadFile(path), QCryptographicHash::Sha256);
    for (const bool inPlace : {false, true}) {
        const QString error = openError(path, inPlace);
        QVERIFY2(error.startsWith(QStringLiteral("The database file is damaged: ") + message),
                 qPrintable(error));
    }
    QCOMPARE(QCryptographicHash::hash(ReadFile(path), QCryptographicHash::Sha256), before);
}

void TestJetStructure::memoValuesReadExactly_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("imported") << false;
    QTest::newRow("in place") << true;
}

// Each memo as the script wrote it: in its row, in one row of a long-value page (two
// sharing a page), in chains over pages, null and empty.
void TestJetStructure::memoValuesReadExactly() {
    QFETCH(bool, inPlace);
    const auto engine = openFile(memo_, inPlace);
    const QueryResult result =
        engine->query(QStringLiteral("SELECT id, body, remark FROM Note ORDER BY id"));
    // The string is 6000 characters long and none of them is Latin, so the value is a long one
    // that can't be held at one byte per character.
    const QString nonLatin = QString::fromUtf8("Ж€").repeated(3000);
    // Entry r belongs to the row with id r + 1, which the ORDER BY in the query guarantees. The
    // empty string and the null QVariant are different expectations.
    const QList<QVariant> bodies = {QStringLiteral("a short note"),
                                    QStringLiteral(""),
                                    QString(1000, QLatin1Char('m')),
                                    QString(700, QLatin1Char('n')),
                                    QString(5000, QLatin1Char('c')) +
                                        QStringLiteral("end of the chain"),
                                    QVariant(),
                                    nonLatin};
    const QList<QVariant> remarks = {QVariant(),
                                     QString::fromUtf8("Ümlaut and € in a short memo"),
                                     QStringLiteral("beside a long one"),
                                     QVariant(),
                                     QVariant(),
                                     QVariant(),
                                     QString(65, QLatin1Char('r'))};
    // The row count is checked first because the loop uses the row number as an index into both
    // lists.
    QCOMPARE(result.rowCount(), bodies.size());
    for (qsizetype r = 0; r < result.rowCount(); ++r) {
        QCOMPARE(result.at(r, 0).toLongLong(), r + 1);
        // Null is compared apart from the text, since a null value also converts to an empty
        // string and would otherwise pass for an empty memo.
        QCOMPARE(result.at(r, 1).isNull(), bodies[r].isNull());
        QCOMPARE(result.at(r, 1).toString(), bodies[r].toString());
        QCOMPARE(result.at(r, 2).isNull(), remarks[r].isNull());
        QCOMPARE(result.at(r, 2).toString(), remarks[r].toString());
    }
    QCOMPARE(rowsOf(*engine, QStringLiteral("SELECT * FROM After")),
             QStringList{QStringLiteral("1|next")});
}

void TestJetStructure::tableNamedAsTheEngineNamesItsOwn_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("imported") << false;
    QTest::newRow("in place") << true;
}

// "sqlite_..." is a legal Jet name, which the engine keeps for its own tables.
void TestJetStructure::tableNamedAsTheEngineNamesItsOwn() {
    QFETCH(bool, inPlace);
    // The table is created with an x where the underscore will be. Both names have 11 characters,
    // so the name can be exchanged in the finished file without moving anything.
    const QString made =
        MakeMdbFromSql(dir_.path(), QStringLiteral("sqlite-name.mdb"),
                       QStringLiteral("CREATE TABLE sqlitexdata (id INTEGER, name VARCHAR(9));"
                                      "INSERT INTO sqlitexdata VALUES (1, 'one'), (2, 'two');"));
    const QString path =
        variant(QStringLiteral("sqlite-named"),
                replaced(ReadFile(made), utf16("sqlitexdata"), utf16("sqlite_data")));
    const auto engine = openFile(path, inPlace);
    QCOMPARE(rowsOf(*engine, QStringLiteral("SELECT * FROM sqlite_data ORDER BY id")),
             (QStringList{QStringLiteral("1|one"), QStringLiteral("2|two")}));
    QVERIFY(engine->tableNames().contains(QStringLiteral("sqlite_data")));
    // The table can be read and is listed like the others, but a statement that changes it must be
    // refused.
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             engine->query(QStringLiteral("DELETE FROM sqlite_data")));

    // The name of the engine's own catalog is the one such name that no table can have.
    const QString master =
        MakeMdbFromSql(dir_.path(), QStringLiteral("sqlite-master.mdb"),
                       QStringLiteral("CREATE TABLE sqlitexmaster (id INTEGER);"));
    // The capitals show that the reserved name is recognised in any case, while the message
    // repeats it as the file spells it.
    const QString catalogNamed =
        variant(QStringLiteral("sqlite-master-named"),
                replaced(ReadFile(master), utf16("sqlitexmaster"), utf16("SQLITE_MASTER")));
    // The whole message is compared, and it doesn't call the file damaged: the format allows the
    // name, only the query engine can't take it.
    QCOMPARE(openError(catalogNamed, inPlace),
             QStringLiteral("The table \"SQLITE_MASTER\" cannot be read: the query engine keeps "
                            "that name for its own catalog."));
}

void TestJetStructure::twoTablesOfOneName() {
    const QString made = MakeMdbFromSql(
        dir_.path(), QStringLiteral("names.mdb"),
        QStringLiteral("CREATE TABLE Alpha (id INTEGER); CREATE TABLE Alphb (id INTEGER);"));
    // The second table starts as Alphb, so creating it doesn't clash, and becomes ALPHA by an edit
    // of equal length. It then differs from Alpha in case only, and the message must quote this
    // second spelling.
    const QString path = variant(QStringLiteral("same-name"),
                                 replaced(ReadFile(made), utf16("Alphb"), utf16("ALPHA")));
    for (const bool inPlace : {false, true})
        QCOMPARE(openError(path, inPlace),
                 QStringLiteral("The database file is damaged: the catalog holds two tables "
                                "named \"ALPHA\"."));
}

QTEST_GUILESS_MAIN(TestJetStructure)
#include "tst_jet_structure.moc"
