// The index of a whole-number column gives, for a range of keys, every row that holds
// one, ordered by key and then by row, however the keys lie and the rows are chunked.
#include "jet/RowIndex.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

using KeyOf = std::function<std::int64_t(std::uint32_t)>; // a row's key, or none (below 32 bits)
constexpr std::int64_t none = std::numeric_limits<std::int64_t>::min();

// The chunk starts hold one entry more than there are chunks, the last being the row count, so
// chunk c spans the rows from entry c up to entry c + 1. Null rows are counted from the start of
// their own chunk.
struct Table {
    std::vector<std::int32_t> keys;
    std::vector<std::vector<std::uint32_t>> nullRows; // per chunk
    std::vector<std::size_t> chunkStarts;
};

Table makeTable(std::uint32_t rows, std::size_t chunks, const KeyOf& keyOf) {
    Table table;
    // With 300000 rows in 7 chunks the starts are 0, 42857, 85714 and so on up to 300000. The loop
    // includes c == chunks to add the closing entry.
    for (std::size_t c = 0; c <= chunks; ++c)
        table.chunkStarts.push_back(rows * c / chunks);
    table.nullRows.resize(chunks);
    for (std::uint32_t row = 0; row < rows; ++row) {
        const std::int64_t key = keyOf(row);
        // A null row still takes a place in the column, so that positions stay row numbers. Its
        // placeholder 0 lies inside some queried ranges, so an index that ignored the null lists
        // would return extra rows.
        table.keys.push_back(key == none ? 0 : static_cast<std::int32_t>(key));
        if (key == none) {
            // The first start greater than the row belongs to the next chunk, hence the step back.
            // Row 42857 of 7 chunks finds 85714 at position 2, which gives chunk 1 and relative
            // row 0.
            const auto chunk = static_cast<std::size_t>(
                std::upper_bound(table.chunkStarts.begin(), table.chunkStarts.end(), row) -
                table.chunkStarts.begin() - 1);
            table.nullRows[chunk].push_back(
                static_cast<std::uint32_t>(row - table.chunkStarts[chunk]));
        }
    }
    return table;
}

// The chunks only view the table's keys. The test passes a temporary table that is gone before the
// first query, so it relies on an index that doesn't point back into it.
jet::RowIndex buildIndex(const Table& table) {
    std::vector<jet::KeyChunk> chunks;
    for (std::size_t c = 0; c + 1 < table.chunkStarts.size(); ++c)
        chunks.push_back(
            {std::span<const std::int32_t>(table.keys)
                 .subspan(table.chunkStarts[c], table.chunkStarts[c + 1] - table.chunkStarts[c]),
             table.nullRows[c]});
    return jet::RowIndex::build(chunks);
}

std::vector<std::uint32_t> expectedRows(std::uint32_t rows, const KeyOf& keyOf, std::int64_t lowest,
                                        std::int64_t highest) {
    std::vector<std::pair<std::int64_t, std::uint32_t>> pairs;
    // The check against none is needed because the widest range starts at that very value and
    // would otherwise take in the null rows.
    for (std::uint32_t row = 0; row < rows; ++row)
        if (const std::int64_t key = keyOf(row); key != none && key >= lowest && key <= highest)
            pairs.emplace_back(key, row);
    std::sort(pairs.begin(), pairs.end());
    std::vector<std::uint32_t> result;
    for (const auto& pair : pairs)
        result.push_back(pair.second);
    return result;
}

std::vector<std::uint32_t> indexRows(const jet::RowIndex& index, std::int64_t lowest,
                                     std::int64_t highest) {
    std::vector<std::uint32_t> result;
    for (auto rows = index.rowsBetween(lowest, highest); !rows.atEnd(); rows.next())
        result.push_back(rows.row());
    return result;
}

} // namespace

class TestJetRowIndex : public QObject {
    Q_OBJECT
private slots:
    void rowsOfKeys_data();
    void rowsOfKeys();
};

void TestJetRowIndex::rowsOfKeys_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<KeyOf>("keyOf");
    QTest::addColumn<qint64>("distinct");
    // Enough rows that the index is written by several threads.
    constexpr int many = 300000;
    QTest::newRow("dense, one chunk")
        << many << 1 << KeyOf([](std::uint32_t r) { return 1 + r % 40; }) << qint64(40);
    // The product stays below 2^32 for 300000 rows, and 7919 and 13 share no factor with 5000, so
    // all 5000 keys still occur among the rows that aren't null.
    QTest::newRow("dense, chunks, nulls") << many << 7 << KeyOf([](std::uint32_t r) {
        return r % 13 == 0 ? none : std::int64_t(1 + (r * 7919) % 5000);
    }) << qint64(5000);
    QTest::newRow("runs of one key")
        << many << 5 << KeyOf([](std::uint32_t r) { return 1 + (r / 40) % 35; }) << qint64(35);
    // Rows far apart take the most bytes: one key at both ends of the table.
    QTest::newRow("rows far apart") << many << 3 << KeyOf([](std::uint32_t r) {
        // Rows 0 and 299999 share key 9 and the rest alternate between 0 and 1, which makes three
        // distinct keys.
        return r == 0 || r == many - 1 ? std::int64_t(9) : std::int64_t(r % 2);
    }) << qint64(3);
    // The distance between the smallest and largest key is 4294967295, more than a signed 32-bit
    // number holds.
    QTest::newRow("scattered, to the limits") << 20000 << 4 << KeyOf([](std::uint32_t r) {
        const std::int64_t keys[] = {-2147483648LL, 7, 2147483647, 1000000, -5};
        return keys[r % 5];
    }) << qint64(5);
    QTest::newRow("no key at all")
        << 1000 << 2 << KeyOf([](std::uint32_t) { return none; }) << qint64(0);
}

void TestJetRowIndex::rowsOfKeys() {
    QFETCH(int, rows);
    QFETCH(int, chunks);
    QFETCH(KeyOf, keyOf);
    QFETCH(qint64, distinct);
    const auto count = static_cast<std::uint32_t>(rows);
    const jet::RowIndex index =
        buildIndex(makeTable(count, static_cast<std::size_t>(chunks), keyOf));
    QCOMPARE(qint64(index.distinctKeys()), distinct);
    // Besides ordinary ranges there are an inverted one (100 to 99), which must give nothing, one
    // past the largest key, and one whose bounds don't fit in 32 bits.
    const std::pair<std::int64_t, std::int64_t> ranges[] = {
        {1, 1},
        {9, 9},
        {7, 7},
        {3, 20},
        {-2147483648LL, -1},
        {0, 1000000},
        {4990, 1 << 30},
        {100, 99},
        {-10, -10},
        {2147483647, 2147483647},
        {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}};
    for (const auto& [lowest, highest] : ranges)
        QVERIFY2(indexRows(index, lowest, highest) == expectedRows(count, keyOf, lowest, highest),
                 qPrintable(QStringLiteral("keys %1 to %2").arg(lowest).arg(highest)));
}

QTEST_GUILESS_MAIN(TestJetRowIndex)
#include "tst_jet_rowindex.moc"
