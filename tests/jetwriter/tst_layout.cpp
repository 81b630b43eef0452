// The writer's building blocks against the byte layouts of real Jet 4 files.
#include "TestRegistry.h"

#include "jetwriter/DataPage.h"
#include "jetwriter/DateTime.h"
#include "jetwriter/RowEncoder.h"
#include "jetwriter/UsageMap.h"

#include <QTest>

#include <cmath>
#include <vector>

using namespace jetwriter;

namespace {

// Copies the bytes, so the result stays valid after the source buffer is gone, as encode needs for
// its local vector.
QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Encodes one row into a buffer of the encoder's full size and keeps just the length it reports,
// so unused buffer bytes never enter a comparison.
QByteArray encode(const TableDef& table, const std::vector<Value>& values) {
    const RowEncoder encoder(table);
    std::vector<std::uint8_t> buffer(RowEncoder::bufferSize);
    const std::size_t length = encoder.encode(values, buffer.data(), 1);
    return bytes(buffer.data(), length);
}

// Bits count from the low end of each byte: index 30000 is bit 0 of byte 3750, and 29999 is bit 7
// of byte 3749.
bool bitSet(const std::uint8_t* bitmap, std::uint32_t index) {
    return (bitmap[index / 8] >> (index % 8)) & 1;
}

} // namespace

// Checks rows, usage maps, data pages and dates in memory against literal bytes, without creating
// a file, so a failure points at one building block.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void rowWithTextAsAccessLaysItOut();
    void rowWithoutVariableColumns();
    void textStartingWithByteOrderMark();
    void inlineMapInSmallFile();
    void inlineMapFurtherOn();
    void referenceMapOverBitmapPages();
    void mapOfPagesWithGaps();
    void dataPageLimits();
    void isoDates_data();
    void isoDates();
};

void LayoutTest::rowWithTextAsAccessLaysItOut() {
    // ID LONG + Data TEXT, row (1, "One"); Access compresses the text, the writer does not.
    const TableDef table{"T", {{"ID", ColumnType::Long, 0}, {"Data", ColumnType::Text, 50}}};
    // In order: column count 2, the fixed ID, "One" as UTF-16LE, then the trailer. That holds the
    // end of the data at 12 (2 + 4 + 6), the start of the text at 6, one variable column, and mask
    // 03 with both columns present.
    QCOMPARE(encode(table, {Value::ofInteger(1), Value::ofText("One")}),
             QByteArray::fromHex("0200"
                                 "01000000"
                                 "4f006e006500"
                                 "0c00"
                                 "0600"
                                 "0100"
                                 "03"));
    // NULL text: offset at the end of the data, bit clear.
    QCOMPARE(encode(table, {Value::ofInteger(2), Value::null()}), QByteArray::fromHex("0200"
                                                                                      "02000000"
                                                                                      "0600"
                                                                                      "0600"
                                                                                      "0100"
                                                                                      "01"));
}

void LayoutTest::rowWithoutVariableColumns() {
    // No variable section at all; booleans only in the mask; NULL fixed values zeroed.
    const TableDef table{"T",
                         {{"a", ColumnType::Byte, 0},
                          {"b", ColumnType::Integer, 0},
                          {"f", ColumnType::Boolean, 0},
                          {"c", ColumnType::Long, 0},
                          {"d", ColumnType::Double, 0}}};
    // The mask 1d is binary 11101: bit 1 is clear for the NULL in b, yet its two bytes are still
    // written as zeros so that later fixed offsets do not move. The true in f shows up as bit 2
    // alone and takes no bytes in the row.
    QCOMPARE(encode(table, {Value::ofInteger(7), Value::null(), Value::ofBool(true),
                            Value::ofInteger(-2), Value::ofReal(1.0)}),
             QByteArray::fromHex("0500"
                                 "07"
                                 "0000"
                                 "feffffff"
                                 "000000000000f03f"
                                 "1d"));
}

void LayoutTest::textStartingWithByteOrderMark() {
    // U+FEFF in UTF-16LE is FF FE, the very marker of compressed text, so stored plainly this
    // value would be read back as compressed. The writer therefore uses the compressed form here.
    // Its eight bytes start at offset 2 and end at 10, as the trailer says.
    const TableDef table{"T", {{"t", ColumnType::Text, 20}}};
    // FF FE marker, switch to 2-byte mode, U+FEFF, back to 1-byte mode for "ab".
    QCOMPARE(encode(table, {Value::ofText("\xEF\xBB\xBF"
                                          "ab")}),
             QByteArray::fromHex("0100"
                                 "fffe00fffe006162"
                                 "0a00"
                                 "0200"
                                 "0100"
                                 "01"));
}

void LayoutTest::inlineMapInSmallFile() {
    const UsageMapRow map = PageRangeMap(5, 3, 0);
    // The inline form is a type byte 0, a four-byte first page and 64 bitmap bytes, which cover
    // 512 pages. Pages 5 to 7 fit a map starting at page 0, so they are bits 5 to 7 of the first
    // byte.
    QCOMPARE(map.row.size(), 69u);
    QCOMPARE(map.row[0], 0);
    QCOMPARE(bytes(&map.row[1], 4), QByteArray(4, '\0'));
    QCOMPARE(map.row[5], 0xE0); // pages 5, 6, 7
    QVERIFY(map.bitmapPages.empty());
    QCOMPARE(BitmapPagesNeeded(5, 3), 0u);
}

void LayoutTest::inlineMapFurtherOn() {
    // Pages 1000 to 1511 lie beyond a map that starts at 0. The start moves to 1000 (0x3E8), and
    // the 512 pages then fill all 64 bitmap bytes exactly, the largest range the inline form can
    // hold.
    const UsageMapRow map = PageRangeMap(1000, 512, 0);
    QCOMPARE(map.row.size(), 69u);
    QCOMPARE(bytes(&map.row[1], 4), QByteArray::fromHex("e8030000"));
    for (std::size_t i = 5; i < map.row.size(); ++i)
        QCOMPARE(map.row[i], 0xFF);
}

void LayoutTest::referenceMapOverBitmapPages() {
    // Pages 30000..39999 span the first two bitmap pages (32736 pages each).
    QCOMPARE(BitmapPagesNeeded(30000, 10000), 2u);
    const UsageMapRow map = PageRangeMap(30000, 10000, 50000);
    // The reference form is a type byte 1 and a four-byte page number for each bitmap page: 1 + 2
    // * 4 = 9. The bitmap pages are numbered upwards from the third argument, so 50000 and 50001
    // appear as 50 C3 and 51 C3.
    QCOMPARE(map.row.size(), 9u);
    QCOMPARE(map.row[0], 1);
    QCOMPARE(bytes(&map.row[1], 8), QByteArray::fromHex("50c30000"
                                                        "51c30000"));
    QCOMPARE(map.bitmapPages.size(), 2u);
    const Page& first = map.bitmapPages[0];
    const Page& second = map.bitmapPages[1];
    // Four header bytes come before the bitmap, which leaves 4092 * 8 = 32736 bits on a page;
    // hence the &first[4] below.
    QCOMPARE(bytes(first.data(), 4), QByteArray::fromHex("05010000"));
    QVERIFY(!bitSet(&first[4], 29999));
    QVERIFY(bitSet(&first[4], 30000));
    QVERIFY(bitSet(&first[4], 32735));
    QVERIFY(bitSet(&second[4], 0));
    // Numbering starts again on the second page: 39999 is its bit 7263, the last one of the range.
    QVERIFY(bitSet(&second[4], 39999 - 32736));
    QVERIFY(!bitSet(&second[4], 40000 - 32736));

    // Starting past the first bitmap page's range: entry 0 stays empty.
    const UsageMapRow later = PageRangeMap(70000, 600, 80000);
    // 600 pages exceed the 512 of the inline form. Page 70000 falls into the third group of 32736,
    // so entries 0 and 1 are zero and entry 2 names page 80000 (0x13880), the one bitmap page
    // needed. The row still grows to 1 + 3 * 4 = 13 bytes.
    QCOMPARE(later.row.size(), 13u);
    QCOMPARE(bytes(&later.row[1], 12), QByteArray::fromHex("00000000"
                                                           "00000000"
                                                           "80380100"));
}

// Long-value pages lie between a table's data pages: the map names only the data pages.
void LayoutTest::mapOfPagesWithGaps() {
    const UsageMapRow small = PageListMap({5, 7, 12}, 0);
    QCOMPARE(small.row.size(), 69u);
    // Bits 5 and 7 give A0, with bit 6 left clear for the page in between; page 12 is bit 4 of the
    // next byte.
    QCOMPARE(small.row[5], 0xA0); // pages 5 and 7
    QCOMPARE(small.row[6], 0x10); // page 12
    QVERIFY(small.bitmapPages.empty());

    // Two pages alone, but they lie further apart than 512, so the span and not the number of
    // pages decides the form.
    const UsageMapRow wide = PageListMap({100, 40000}, 50000);
    QCOMPARE(wide.row[0], 1);
    QCOMPARE(wide.bitmapPages.size(), 2u);
    QVERIFY(bitSet(&wide.bitmapPages[0][4], 100));
    QVERIFY(!bitSet(&wide.bitmapPages[0][4], 101));
    QVERIFY(bitSet(&wide.bitmapPages[1][4], 40000 - 32736));
}

void LayoutTest::dataPageLimits() {
    DataPage page(7);
    const std::uint8_t row[3] = {1, 0, 0};
    while (page.fits(sizeof row))
        page.add(row, sizeof row);
    // The loop ends on the row limit and not for lack of room: 255 rows of 3 bytes with 2-byte
    // offsets leave 2807 bytes free.
    QCOMPARE(page.rowCount(), DataPage::maxRows);
    const Page& bytesOfPage = page.page();
    QCOMPARE(bytesOfPage[0], 0x01);
    QCOMPARE(bytesOfPage[4], 7);
    const int freeSpace = bytesOfPage[2] | (bytesOfPage[3] << 8);
    QCOMPARE(freeSpace, 4096 - 14 - 255 * 2 - 255 * 3);
    // Rows are stacked from the end of the page downwards while their offsets grow up from byte
    // 14, so the first 3-byte row starts at 4096 - 3.
    QCOMPARE(bytesOfPage[14] | (bytesOfPage[15] << 8), 4093); // row 0 at the very end

    DataPage big(3);
    std::vector<std::uint8_t> large(4080, 0);
    // 14 header bytes, a 2-byte offset and a 4080-byte row make exactly 4096; one byte more cannot
    // fit.
    QVERIFY(big.fits(4080));
    QVERIFY(!big.fits(4081));
}

void LayoutTest::isoDates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("days"); // NaN: refused
    const double refused = std::nan("");
    QTest::newRow("epoch") << "1899-12-30" << 0.0;
    QTest::newRow("Access example") << "1974-09-21" << 27293.0;
    QTest::newRow("leap day with time") << "2024-02-29 06:00:00" << 45351.25;
    QTest::newRow("T separator, minutes only") << "2024-02-29T18:00" << 45351.75;
    // Day 0 is 1899-12-30, so 1900-01-01 is day 2, and half a second adds 0.5 / 86400 of a day.
    QTest::newRow("fractional seconds") << "1900-01-01 00:00:00.5" << 2.0 + 0.5 / 86400;
    // The fraction counts away from zero for negative dates: day -1 at 06:00 is -1 - 0.25 = -1.25,
    // where plain addition would give -0.75.
    QTest::newRow("before the epoch keeps a positive time") << "1899-12-29 06:00:00" << -1.25;
    QTest::newRow("not a leap year") << "2023-02-29" << refused;
    QTest::newRow("month 13") << "2023-13-01" << refused;
    QTest::newRow("hour 24") << "2023-01-01 24:00:00" << refused;
    QTest::newRow("trailing text") << "2023-01-01 12:00:00Z" << refused;
    QTest::newRow("year only") << "1988" << refused;
    QTest::newRow("empty") << "" << refused;
}

void LayoutTest::isoDates() {
    QFETCH(QString, text);
    QFETCH(double, days);
    const std::optional<double> parsed = ParseIsoDateTime(text.toStdString());
    // NaN compares unequal even to itself, so the refused rows are recognised with isnan and
    // expect an empty optional.
    if (std::isnan(days)) {
        QVERIFY(!parsed);
    } else {
        QVERIFY(parsed);
        QCOMPARE(*parsed, days);
    }
}

TALVENOR_REGISTER_TEST(LayoutTest)

#include "tst_layout.moc"
