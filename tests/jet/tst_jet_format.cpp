// The pieces of the format that our reader decodes itself: the header's encoding and
// password, stored texts, long values, and rows.
#include "core/Error.h"
#include "jet/Header.h"
#include "jet/LongValue.h"
#include "jet/PageFile.h"
#include "jet/PropertyBlobCheck.h"
#include "jet/Rc4.h"
#include "jet/RowCracker.h"
#include "jet/TextDecoding.h"
#include "jet/ValueDecoding.h"

#include <QtTest>

#include <array>
#include <vector>

namespace {

using Page = std::vector<std::uint8_t>;

void putU16(Page& page, std::size_t at, unsigned value) {
    page[at] = static_cast<std::uint8_t>(value & 0xFF);
    page[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void putU32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

constexpr std::uint32_t longValueOwner = 0x4C41564C; // "LVAL"

// A data page holding rows, packed from the end of the page downward; by default a
// page of long values.
Page dataPage(const std::vector<std::vector<std::uint8_t>>& rows,
              std::uint32_t owner = longValueOwner) {
    Page page(jet::pageSize, 0);
    page[0] = 0x01;
    page[1] = 0x01;
    putU32(page.data() + 4, owner);
    putU16(page, 12, static_cast<unsigned>(rows.size()));
    std::size_t end = jet::pageSize;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t start = end - rows[r].size();
        std::copy(rows[r].begin(), rows[r].end(),
                  page.begin() + static_cast<std::ptrdiff_t>(start));
        putU16(page, 14 + 2 * r, static_cast<unsigned>(start));
        end = start;
    }
    return page;
}

// A long-value row of a chain: the pointer to the next row, then data.
std::vector<std::uint8_t> chainRow(std::uint32_t next, const std::string& data) {
    std::vector<std::uint8_t> row(4);
    putU32(row.data(), next);
    row.insert(row.end(), data.begin(), data.end());
    return row;
}

std::vector<std::uint8_t> reference(std::uint32_t header, std::uint32_t pointer,
                                    const std::string& inlineData = {}) {
    std::vector<std::uint8_t> bytes(12, 0);
    putU32(bytes.data(), header);
    putU32(bytes.data() + 4, pointer);
    bytes.insert(bytes.end(), inlineData.begin(), inlineData.end());
    return bytes;
}

// A file of a header page and the given data pages.
std::vector<std::uint8_t> fileOf(const std::vector<Page>& pages) {
    std::vector<std::uint8_t> file(jet::pageSize, 0);
    for (const Page& page : pages)
        file.insert(file.end(), page.begin(), page.end());
    return file;
}

std::uint32_t pointer(std::uint32_t page, std::uint32_t row) {
    return (page << 8) | row;
}

std::string decoded(std::initializer_list<std::uint8_t> bytes) {
    const std::vector<std::uint8_t> stored(bytes);
    std::string out;
    jet::DecodeText(jet::Bytes(stored.data(), stored.size()), out);
    return out;
}

} // namespace

class TestJetFormat : public QObject {
    Q_OBJECT
private slots:
    void headerMaskIsRc4OfTheFixedKey();
    void passwordOfTheWorkedExample();
    void textDecoding();
    void longValues();
    void brokenLongValues_data();
    void brokenLongValues();
    void rowsCrackedByLayout();
    void rowsThatDoNotFit_data();
    void rowsThatDoNotFit();
    void rowsOfOlderLayouts();
    void propertyBlobs_data();
    void propertyBlobs();
    void fixedValues_data();
    void fixedValues();
};

void TestJetFormat::headerMaskIsRc4OfTheFixedKey() {
    std::array<std::uint8_t, 128> zeros{};
    const std::array<std::uint8_t, 4> key{0xC7, 0xDA, 0x39, 0x6B};
    jet::Rc4Apply(key, zeros);
    const std::array<std::uint8_t, 16> start{0xB5, 0x6F, 0x03, 0x62, 0x61, 0x08, 0xC2, 0x55,
                                             0xEB, 0xA9, 0x67, 0x72, 0x43, 0x3F, 0x00, 0x9C};
    const std::array<std::uint8_t, 16> end{0xCF, 0x65, 0xED, 0xFF, 0x07, 0xC7, 0x46, 0xA1,
                                           0x78, 0x16, 0x0C, 0xED, 0xE9, 0x2D, 0x62, 0xD4};
    QVERIFY(std::equal(start.begin(), start.end(), zeros.begin()));
    QVERIFY(std::equal(end.begin(), end.end(), zeros.end() - 16));
}

void TestJetFormat::passwordOfTheWorkedExample() {
    // Creation date 44568.677: mask 18 AE 00 00; "password" masked, then the mask alone.
    jet::Header header;
    header.creationDate = 44568.677;
    const std::array<std::uint8_t, 16> masked{0x68, 0xAE, 0x61, 0x00, 0x6B, 0xAE, 0x73, 0x00,
                                              0x6F, 0xAE, 0x6F, 0x00, 0x6A, 0xAE, 0x64, 0x00};
    std::copy(masked.begin(), masked.end(), header.passwordBytes.begin());
    for (std::size_t i = 16; i < header.passwordBytes.size(); i += 4) {
        header.passwordBytes[i] = 0x18;
        header.passwordBytes[i + 1] = 0xAE;
    }
    QCOMPARE(jet::StoredPassword(header), QStringLiteral("password"));
    jet::CheckPassword(header, QStringLiteral("password"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, jet::CheckPassword(header, QStringLiteral("Password")));

    jet::Header empty;
    empty.creationDate = 38143.55; // the mask alone: no password
    for (std::size_t i = 0; i < empty.passwordBytes.size(); i += 4) {
        empty.passwordBytes[i] = 0xFF;
        empty.passwordBytes[i + 1] = 0x94;
    }
    QCOMPARE(jet::StoredPassword(empty), QString());
}

void TestJetFormat::textDecoding() {
    QCOMPARE(decoded({0x4F, 0x00, 0x6E, 0x00, 0x65, 0x00}), std::string("One"));
    QCOMPARE(decoded({0xFF, 0xFE, 0x4F, 0x6E, 0x65}), std::string("One"));
    QCOMPARE(decoded({}), std::string());
    // Compressed, switching to two bytes for a character beyond Latin-1 and back.
    QCOMPARE(decoded({0xFF, 0xFE, 0x61, 0x00, 0xAC, 0x20, 0x00, 0x62}), std::string("a\u20ACb"));
    QCOMPARE(decoded({0xFF, 0xFE, 0xFC}), std::string("\u00FC"));
    // A pair of surrogates is one character; a lone one becomes U+FFFD.
    QCOMPARE(decoded({0x3D, 0xD8, 0x00, 0xDE}), std::string("\U0001F600"));
    QCOMPARE(decoded({0x3D, 0xD8, 0x41, 0x00}), std::string("\uFFFDA"));
    QCOMPARE(decoded({0x41, 0x00, 0x42}), std::string("A")); // an odd last byte holds nothing
}

void TestJetFormat::longValues() {
    const std::string first(3000, 'x');
    const std::string second = "tail of the value";
    const std::vector<std::uint8_t> file = fileOf({
        dataPage({chainRow(pointer(2, 0), first),
                  std::vector<std::uint8_t>(second.begin(), second.end())}),
        dataPage({chainRow(0, second)}),
    });
    const jet::PageFile pages(jet::Bytes(file.data(), file.size()));
    std::string out;

    const auto inlineRef = reference(0x80000000u | 5, 0, "hello");
    jet::ReadLongValue(jet::Bytes(inlineRef.data(), inlineRef.size()), pages, out);
    QCOMPARE(out, std::string("hello"));
    const auto inlineShorter = reference(0x80000000u | 3, 0, "hello");
    QVERIFY_THROWS_EXCEPTION(
        DatabaseError,
        jet::ReadLongValue(jet::Bytes(inlineShorter.data(), inlineShorter.size()), pages, out));

    const auto single =
        reference(0x40000000u | static_cast<std::uint32_t>(second.size()), pointer(1, 1));
    jet::ReadLongValue(jet::Bytes(single.data(), single.size()), pages, out);
    QCOMPARE(out, second);

    const std::size_t total = first.size() + second.size();
    const auto chain = reference(static_cast<std::uint32_t>(total), pointer(1, 0));
    jet::ReadLongValue(jet::Bytes(chain.data(), chain.size()), pages, out);
    QCOMPARE(out.size(), total);
    QCOMPARE(out, first + second);
    jet::CheckLongValueChain(jet::Bytes(chain.data(), chain.size()), pages);
}

void TestJetFormat::brokenLongValues_data() {
    QTest::addColumn<std::uint32_t>("header");
    QTest::addColumn<std::uint32_t>("start");
    QTest::newRow("chain in a loop") << std::uint32_t(100000) << pointer(1, 0);
    QTest::newRow("chain ends early") << std::uint32_t(100) << pointer(2, 0);
    QTest::newRow("row beyond the file") << std::uint32_t(10) << pointer(9, 0);
    QTest::newRow("row beyond its page") << std::uint32_t(10) << pointer(2, 7);
    QTest::newRow("longer than the file") << std::uint32_t(0x3FFFFFFF) << pointer(1, 0);
    QTest::newRow("single row too short") << (0x40000000u | 500) << pointer(2, 0);
    QTest::newRow("inline too long") << (0x80000000u | 50) << std::uint32_t(0);
    QTest::newRow("single row too long") << (0x40000000u | 10) << pointer(2, 0);
    QTest::newRow("chain holds more") << std::uint32_t(9) << pointer(2, 0);
    QTest::newRow("chain holds less") << std::uint32_t(11) << pointer(2, 0);
    QTest::newRow("page of a table") << (0x40000000u | 4) << pointer(3, 0);
    QTest::newRow("chain into a page of a table") << std::uint32_t(10) << pointer(3, 0);
    QTest::newRow("deleted row") << (0x40000000u | 4) << pointer(2, 1);
}

void TestJetFormat::brokenLongValues() {
    QFETCH(std::uint32_t, header);
    QFETCH(std::uint32_t, start);
    // Page 1 row 0 links to itself; page 2 row 0 ends its chain after 10 bytes, its row
    // 1 (4 bytes) is deleted; page 3 is a page of table 5.
    Page withDeleted = dataPage({chainRow(0, "0123456789"), {1, 2, 3, 4}});
    withDeleted[14 + 2 + 1] = static_cast<std::uint8_t>(withDeleted[14 + 2 + 1] | 0xC0);
    const std::vector<std::uint8_t> file =
        fileOf({dataPage({chainRow(pointer(1, 0), "abc")}), withDeleted,
                dataPage({chainRow(0, "abcd")}, 5)});
    const jet::PageFile pages(jet::Bytes(file.data(), file.size()));
    const auto ref = reference(header, start);
    std::string out;
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             jet::ReadLongValue(jet::Bytes(ref.data(), ref.size()), pages, out));
}

void TestJetFormat::rowsCrackedByLayout() {
    // The worked example of an Access row: ID LONG = 1, Data TEXT = "One" (compressed).
    const std::vector<std::uint8_t> row{0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0x4F,
                                        0x6E, 0x65, 0x0B, 0x00, 0x06, 0x00, 0x01, 0x00, 0x03};
    jet::TableLayout layout;
    layout.varColumnCount = 1;
    layout.columns = {
        jet::ColumnLayout{QStringLiteral("ID"), jet::LongType, 0, 0, 0, 4, true, 0},
        jet::ColumnLayout{QStringLiteral("Data"), jet::TextType, 1, 0, 0, 510, false, 0}};
    std::vector<jet::FieldBytes> fields;
    jet::CrackRow(jet::Bytes(row.data(), row.size()), layout, fields);
    QCOMPARE(fields.size(), std::size_t(2));
    QVERIFY(fields[0].present);
    QCOMPARE(fields[0].bytes.size(), std::size_t(4));
    QCOMPARE(fields[0].bytes[0], std::uint8_t(1));
    std::string text;
    jet::DecodeText(fields[1].bytes, text);
    QCOMPARE(text, std::string("One"));
}

void TestJetFormat::rowsThatDoNotFit_data() {
    QTest::addColumn<std::vector<std::uint8_t>>("row");
    QTest::newRow("empty") << std::vector<std::uint8_t>{};
    QTest::newRow("mask longer than the row") << std::vector<std::uint8_t>{0xFF, 0x00, 0x01};
    QTest::newRow("offset past the row")
        << std::vector<std::uint8_t>{0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0x4F,
                                     0x6E, 0x65, 0x0B, 0x00, 0x60, 0x00, 0x01, 0x00, 0x03};
    QTest::newRow("too many variable columns") << std::vector<std::uint8_t>{
        0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x06, 0x00, 0xFF, 0x00, 0x03};
    QTest::newRow("offset into the fixed area")
        << std::vector<std::uint8_t>{0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0x4F,
                                     0x6E, 0x65, 0x0B, 0x00, 0x04, 0x00, 0x01, 0x00, 0x03};
    QTest::newRow("offset before the one before it")
        << std::vector<std::uint8_t>{0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0x4F,
                                     0x6E, 0x65, 0x07, 0x00, 0x08, 0x00, 0x01, 0x00, 0x03};
    QTest::newRow("more columns than the table")
        << std::vector<std::uint8_t>{0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0x4F,
                                     0x6E, 0x65, 0x0B, 0x00, 0x06, 0x00, 0x01, 0x00, 0x03};
}

void TestJetFormat::rowsThatDoNotFit() {
    QFETCH(std::vector<std::uint8_t>, row);
    jet::TableLayout layout;
    layout.varColumnCount = 1;
    layout.rowColumnCount = 2;
    layout.columns = {
        jet::ColumnLayout{QStringLiteral("ID"), jet::LongType, 0, 0, 0, 4, true, 0},
        jet::ColumnLayout{QStringLiteral("Data"), jet::TextType, 1, 0, 0, 510, false, 0}};
    std::vector<jet::FieldBytes> fields;
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             jet::CrackRow(jet::Bytes(row.data(), row.size()), layout, fields));
}

// Rows written before columns were added carry fewer columns: those read as null, and a
// row whose own columns are all fixed has no variable section at all.
void TestJetFormat::rowsOfOlderLayouts() {
    jet::TableLayout layout;
    layout.varColumnCount = 2;
    layout.rowColumnCount = 3;
    layout.columns = {
        jet::ColumnLayout{QStringLiteral("ID"), jet::LongType, 0, 0, 0, 4, true, 0},
        jet::ColumnLayout{QStringLiteral("Name"), jet::TextType, 1, 0, 0, 510, false, 0},
        jet::ColumnLayout{QStringLiteral("Note"), jet::TextType, 2, 1, 0, 510, false, 0}};
    std::vector<jet::FieldBytes> fields;
    std::string text;

    const std::vector<std::uint8_t> fixedOnly{0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x01};
    jet::CrackRow(jet::Bytes(fixedOnly.data(), fixedOnly.size()), layout, fields);
    QVERIFY(fields[0].present);
    QCOMPARE(fields[0].bytes[0], std::uint8_t(5));
    QVERIFY(!fields[1].present);
    QVERIFY(!fields[2].present);

    const std::vector<std::uint8_t> twoColumns{0x02, 0x00, 0x07, 0x00, 0x00, 0x00, 0x78, 0x00,
                                               0x08, 0x00, 0x06, 0x00, 0x01, 0x00, 0x03};
    jet::CrackRow(jet::Bytes(twoColumns.data(), twoColumns.size()), layout, fields);
    QCOMPARE(fields[0].bytes[0], std::uint8_t(7));
    QVERIFY(fields[1].present);
    jet::DecodeText(fields[1].bytes, text);
    QCOMPARE(text, std::string("x"));
    QVERIFY(!fields[2].present);
}

namespace {

void appendU16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void appendU32(std::string& out, std::uint32_t value) {
    appendU16(out, value & 0xFFFF);
    appendU16(out, value >> 16);
}

std::string chunk(unsigned type, const std::string& content, std::uint32_t length = 0) {
    std::string out;
    appendU32(out, length != 0 ? length : static_cast<std::uint32_t>(6 + content.size()));
    appendU16(out, type);
    return out + content;
}

// Names "A" and "B" (UTF-16), then a block (no name) with one text property per index.
std::string blob(std::initializer_list<unsigned> indexes, std::uint32_t namesLength = 0) {
    std::string names;
    for (const char* name : {"A\0", "B\0"}) {
        appendU16(names, 2);
        names.append(name, 2);
    }
    std::string block;
    appendU32(block, 6);
    appendU16(block, 0);
    for (const unsigned index : indexes) {
        appendU16(block, 10); // record length: header and a 2-byte value
        block.push_back(0);
        block.push_back(static_cast<char>(jet::TextType));
        appendU16(block, index);
        appendU16(block, 2);
        block.append("x\0", 2);
    }
    return std::string("MR2\0", 4) + chunk(0x80, names, namesLength) + chunk(0x00, block);
}

} // namespace

void TestJetFormat::propertyBlobs_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sound");
    const auto bytes = [](const std::string& text) {
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    };
    QTest::newRow("two properties") << bytes(blob({0, 1})) << true;
    QTest::newRow("another format") << bytes("XYZ\0junk") << true;
    QTest::newRow("chunk of length 0")
        << bytes(blob({0}, 0xFFFFFFFF).substr(0, 4) + std::string(6, '\0')) << false;
    QTest::newRow("chunk longer than the blob") << bytes(blob({0}, 5000)) << false;
    QTest::newRow("name given twice") << bytes(blob({1, 1})) << false;
    QTest::newRow("cut inside a chunk header") << bytes(blob({0}) + "ab") << false;
}

void TestJetFormat::propertyBlobs() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sound);
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (sound)
        jet::CheckPropertyBlob(view);
    else
        QVERIFY_THROWS_EXCEPTION(DatabaseError, jet::CheckPropertyBlob(view));
}

void TestJetFormat::fixedValues_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected"); // "i:", "r:" or "t:" and the value
    const auto hex = [](const char* text) { return QByteArray::fromHex(text); };
    QTest::newRow("Currency") << int(jet::CurrencyType) << 0 << hex("0100000000000000")
                              << QStringLiteral("r:0.0001");
    QTest::newRow("negative Currency") << int(jet::CurrencyType) << 0 << hex("2efd69b6ffffffff")
                                       << QStringLiteral("r:-123456.789");
    QTest::newRow("Numeric whole")
        << int(jet::NumericType) << 0 << hex("80000000000000000000000000d2040000")
        << QStringLiteral("i:-1234");
    QTest::newRow("Numeric with scale")
        << int(jet::NumericType) << 2 << hex("00000000000000000000000000d2040000")
        << QStringLiteral("r:12.34");
    QTest::newRow("Numeric beyond 64 bits")
        << int(jet::NumericType) << 0 << hex("0000000000010000000000000000000000")
        << QStringLiteral("r:1.8446744073709552e+19");
    QTest::newRow("Single") << int(jet::SingleType) << 0 << hex("0000c03f")
                            << QStringLiteral("r:1.5");
    QTest::newRow("Byte") << int(jet::ByteType) << 0 << hex("ff") << QStringLiteral("i:255");
    QTest::newRow("GUID") << int(jet::GuidType) << 0 << hex("33221100554477668899aabbccddeeff")
                          << QStringLiteral("t:{00112233-4455-6677-8899-AABBCCDDEEFF}");
    QTest::newRow("date and time") << int(jet::DateTimeType) << 0 << hex("0000000040a7da40")
                                   << QStringLiteral("t:1974-09-21 00:00:00");
    // Before 1899-12-30 the whole part counts back and the time still runs forward.
    QTest::newRow("date before 1900") << int(jet::DateTimeType) << 0 << hex("000000000000f8bf")
                                      << QStringLiteral("t:1899-12-29 12:00:00");
    QTest::newRow("milliseconds") << int(jet::DateTimeType) << 0 << hex("b63374635324e33f")
                                  << QStringLiteral("t:1899-12-30 14:21:23.123");
}

void TestJetFormat::fixedValues() {
    QFETCH(int, type);
    QFETCH(int, scale);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    jet::ColumnLayout column;
    column.type = type;
    column.scale = scale;
    column.fixed = true;
    const std::vector<std::uint8_t> stored(bytes.begin(), bytes.end());
    jet::FieldBytes field{jet::Bytes(stored.data(), stored.size()), true};
    const std::vector<std::uint8_t> noPages(jet::pageSize, 0);
    const jet::PageFile pages(jet::Bytes(noPages.data(), noPages.size()));
    jet::FieldValue value;
    jet::DecodeField(column, field, pages, value);
    QString actual;
    if (value.kind == jet::FieldValue::Integer)
        actual = QStringLiteral("i:%1").arg(value.integer);
    else if (value.kind == jet::FieldValue::Real)
        actual = QStringLiteral("r:") + QString::number(value.real, 'g', 17);
    else if (value.kind == jet::FieldValue::Text)
        actual = QStringLiteral("t:") + QString::fromStdString(value.bytes);
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(TestJetFormat)
#include "tst_jet_format.moc"
