/*
 * Reads a table's definition from its chain of pages and refuses one that is inconsistent or
 * reaches outside the file. ReadTableDefinition joins the pages into one buffer, takes the counts
 * from fixed offsets, then walks the variable part with a running offset: column descriptors,
 * column names, index sections and index names. Each stretch is checked against the buffer's end
 * before it is read, and counts are checked before sizes are computed from them. Both usage maps
 * are checked last. Failures go through ThrowDamaged.
 */
#include "jet/TableDefinition.h"

#include "jet/ColumnCheck.h"
#include "jet/Damaged.h"
#include "jet/Header.h"
#include "jet/PageFile.h"
#include "jet/TextDecoding.h"

#include <set>
#include <string>
#include <vector>

namespace jet {

namespace {

// Jet's own limits; a definition beyond them is damaged.
constexpr unsigned maxColumns = 255;
constexpr unsigned maxIndexes = 64;
constexpr std::size_t maxDefinitionPages = 64;

constexpr std::size_t columnsStart = 0x3F;
constexpr std::size_t realIndexEntrySize = 12;
constexpr std::size_t columnDescriptorSize = 25;
constexpr std::size_t realIndexSectionSize = 52;
constexpr std::size_t logicalIndexSectionSize = 28;

// Callers pass the first page of the definition, so the message names that one even when the
// trouble is on a continuation page.
[[noreturn]] void badDefinition(std::uint32_t page, const QString& what) {
    ThrowDamaged(QStringLiteral("the table definition on page %1 %2").arg(page).arg(what));
}

// The definition's bytes: the first page whole, each continuation page from offset 8.
std::vector<std::uint8_t> definitionBytes(const PageFile& pages, std::uint32_t firstPage) {
    std::vector<std::uint8_t> bytes;
    std::set<std::uint32_t> seen;
    std::uint32_t number = firstPage;
    std::size_t from = 0;
    while (number != 0) {
        // A page seen before would make the chain endless. A chain that reaches a 65th page is
        // refused with the same message.
        if (!seen.insert(number).second || seen.size() > maxDefinitionPages)
            badDefinition(firstPage, QStringLiteral("continues in a loop"));
        if (number >= pages.pageCount())
            badDefinition(firstPage, QStringLiteral("continues beyond the end of the file"));
        const Bytes page = pages.page(number);
        if (page[0] != TableDefinitionPage)
            badDefinition(firstPage, QStringLiteral("continues on a page of another kind"));
        bytes.insert(bytes.end(), page.begin() + static_cast<std::ptrdiff_t>(from), page.end());
        // Bytes 4 to 7 hold the number of the next page; 0 ends the chain.
        number = ReadU32(page.data() + 4);
        from = 8;
    }
    return bytes;
}

} // namespace

void CheckUsageMap(const PageFile& pages, std::uint32_t pointer) {
    // The map is a row found through a row pointer; its first byte tells its kind.
    const Bytes map = pages.rowAt(pointer);
    if (map.empty())
        ThrowDamaged(QStringLiteral("a usage map is empty"));
    if (map[0] == 0) {
        // Kind 0 needs at least four bytes after the kind byte.
        if (map.size() < 5)
            ThrowDamaged(QStringLiteral("a usage map is cut short"));
    } else if (map[0] == 1) {
        // Pages of bitmaps: each entry names one, or is 0.
        for (std::size_t at = 1; at + 4 <= map.size(); at += 4) {
            // Entries are four bytes each, starting after the kind byte: a row of 9 bytes has
            // entries at 1 and 5. Leftover bytes too few for an entry are ignored. The page number
            // is compared with the page count before the page is fetched.
            const std::uint32_t bitmapPage = ReadU32(map.data() + at);
            if (bitmapPage != 0 &&
                (bitmapPage >= pages.pageCount() || pages.page(bitmapPage)[0] != UsageBitmapPage))
                ThrowDamaged(QStringLiteral("a usage map names page %1, which holds no bitmap")
                                 .arg(bitmapPage));
        }
    } else {
        ThrowDamaged(QStringLiteral("a usage map has the unknown kind %1").arg(map[0]));
    }
}

TableDefinition ReadTableDefinition(const PageFile& pages, std::uint32_t firstPage) {
    if (firstPage == 0 || firstPage >= pages.pageCount())
        ThrowDamaged(QStringLiteral("a table's definition lies outside the file"));
    // definitionBytes would refuse this page too, but would speak of a continuation; the first
    // page gets its own message.
    if (pages.page(firstPage)[0] != TableDefinitionPage)
        badDefinition(firstPage, QStringLiteral("is not on a definition page"));
    const std::vector<std::uint8_t> bytes = definitionBytes(pages, firstPage);
    const std::uint8_t* d = bytes.data();

    TableDefinition definition;
    // The first page is joined whole, so these offsets count from its start.
    const unsigned columnCount = ReadU16(d + 0x2D);
    const std::uint32_t logicalIndexes = ReadU32(d + 0x2F);
    const std::uint32_t realIndexes = ReadU32(d + 0x33);
    definition.layout.varColumnCount = ReadU16(d + 0x2B);
    definition.layout.rowColumnCount = ReadU16(d + 0x29);
    definition.ownedPagesMap = ReadU32(d + 0x37);
    definition.freePagesMap = ReadU32(d + 0x3B);
    definition.rowCount = ReadU32(d + 0x10);
    // Limiting the counts first keeps the sizes computed from them small. The count of columns in
    // a row may exceed the column count, but not 510.
    if (columnCount == 0 || columnCount > maxColumns || ReadU16(d + 0x29) > maxColumns + maxColumns)
        badDefinition(firstPage, QStringLiteral("has %1 columns").arg(columnCount));
    if (logicalIndexes > maxIndexes || realIndexes > maxIndexes)
        badDefinition(firstPage,
                      QStringLiteral("has %1 indexes").arg(std::max(logicalIndexes, realIndexes)));

    // Everything libmdb reads must be inside the definition.
    std::size_t at = columnsStart + realIndexEntrySize * realIndexes;
    // Checks that count more bytes lie in the buffer from the running offset on. With 2 real
    // indexes the descriptors start at 63 + 2 * 12 = 87, and 3 columns then need 87 + 3 * 25 = 162
    // bytes.
    const auto need = [&](std::size_t count) {
        if (at + count > bytes.size())
            badDefinition(firstPage, QStringLiteral("is longer than its pages"));
    };
    need(columnDescriptorSize * columnCount);
    for (unsigned i = 0; i < columnCount; ++i) {
        // The last field read below ends at byte 25 of the descriptor, its full size, so the check
        // before the loop covers the reads in it.
        const std::uint8_t* c = d + at + columnDescriptorSize * i;
        ColumnLayout column;
        column.type = c[0];
        column.number = c[5];
        column.varIndex = ReadU16(c + 7);
        column.fixed = (c[15] & 0x01) != 0;
        column.scale = c[12];
        column.fixedOffset = ReadU16(c + 21);
        column.size = ReadU16(c + 23);
        definition.layout.columns.push_back(column);
    }
    at += columnDescriptorSize * columnCount;
    std::string name;
    // Names follow in the order of the descriptors, each after a two-byte length that counts
    // bytes, not characters. The length is checked before it is read, and the name before it is
    // decoded.
    for (ColumnLayout& column : definition.layout.columns) {
        need(2);
        const std::size_t length = ReadU16(d + at);
        at += 2;
        need(length);
        DecodeText(Bytes(d + at, length), name);
        column.name = QString::fromUtf8(name);
        at += length;
    }
    // An empty text means that no problem was found.
    if (const QString problem = ColumnsProblem(definition.layout, columnCount); !problem.isEmpty())
        badDefinition(firstPage, problem);
    need(realIndexSectionSize * realIndexes + logicalIndexSectionSize * logicalIndexes);
    at += realIndexSectionSize * realIndexes + logicalIndexSectionSize * logicalIndexes;
    // Index names are stepped over, not kept. need(0) checks that the offset has not passed the
    // end, before the next length is read from it.
    for (std::uint32_t i = 0; i < logicalIndexes; ++i) {
        need(2);
        const std::size_t length = ReadU16(d + at);
        at += 2 + length;
        need(0);
    }

    CheckUsageMap(pages, definition.ownedPagesMap);
    CheckUsageMap(pages, definition.freePagesMap);
    return definition;
}

} // namespace jet
