/*
 * Fills one page with a table definition from front to back: header, descriptors, names, trailer.
 * The offset pos runs through all the parts, and its final value goes back into the header as the
 * length and the remaining space. Variable indexes and fixed offsets are taken from ComputeLayout,
 * not worked out here.
 */
#include "Tdef.h"

#include "Bytes.h"
#include "RowLayout.h"
#include "Utf.h"

namespace jetwriter {

namespace {
constexpr std::uint32_t magicNumber = 1625; // found in every Access-made TDEF and descriptor
constexpr std::size_t descriptorSize = 25;
} // namespace

Page MakeTdefPage(const TableDef& table, const TdefInfo& info) {
    const TableLayout layout = ComputeLayout(table);
    const auto columnCount = static_cast<std::uint32_t>(table.columns.size());

    // Starts all zero, so every field not set below reads as 0.
    Page page{};
    page[0] = 0x02;
    page[1] = 0x01;
    Put32(&page[0x0C], magicNumber);
    Put32(&page[0x10], info.rowCount);
    page[0x18] = 0x01;
    page[0x28] = static_cast<std::uint8_t>(info.kind);
    Put16(&page[0x29], columnCount);
    Put16(&page[0x2B], static_cast<std::uint32_t>(layout.varColumnCount));
    Put16(&page[0x2D], columnCount);
    Put32(&page[0x37], info.ownedPagesMap);
    Put32(&page[0x3B], info.freeSpaceMap);

    // Nothing below checks pos against the page end; ValidateTable has to have ensured that the
    // definition fits.
    std::size_t pos = 0x3F;
    for (std::uint32_t c = 0; c < columnCount; ++c) {
        const ColumnDef& column = table.columns[c];
        const ColumnSlot& slot = layout.columnSlots[c];
        std::uint8_t* d = &page[pos];
        d[0] = JetTypeCode(column.type);
        Put32(d + 1, magicNumber);
        Put16(d + 5, c);
        Put16(d + 7, IsVariable(column.type) ? static_cast<std::uint32_t>(slot.varIndex) : 0);
        Put16(d + 9, c);
        if (column.type == ColumnType::Text || column.type == ColumnType::Memo) {
            d[11] = 0x09; // sort order 1033, "General"
            d[12] = 0x04;
        }
        d[15] = IsVariable(column.type) ? 0x02 : 0x03; // 0x01 fixed length, 0x02 always
        Put16(d + 21, static_cast<std::uint32_t>(slot.fixedOffset));
        // The length is in bytes, so a text column of 50 characters gets 100. Memo and Ole get 0
        // from FixedSize.
        const int length = column.type == ColumnType::Text      ? 2 * column.textLength
                           : column.type == ColumnType::Boolean ? 1
                                                                : FixedSize(column.type);
        Put16(d + 23, static_cast<std::uint32_t>(length));
        pos += descriptorSize;
    }
    // Names follow in descriptor order, each after its length in bytes: 4 for "Id".
    for (const ColumnDef& column : table.columns) {
        const std::u16string name = Utf8ToUtf16(column.name);
        Put16(&page[pos], static_cast<std::uint32_t>(2 * name.size()));
        pos += 2;
        for (char16_t unit : name) {
            Put16(&page[pos], unit);
            pos += 2;
        }
    }
    page[pos++] = 0xFF;
    page[pos++] = 0xFF;
    Put32(&page[0x08], static_cast<std::uint32_t>(pos));
    // The test keeps the unsigned subtraction from wrapping when fewer than 8 bytes are left. For
    // pos 96 the result is 4096 - 96 - 8 = 3992.
    Put16(&page[0x02], static_cast<std::uint32_t>(pos + 8 <= pageSize ? pageSize - pos - 8 : 0));
    return page;
}

} // namespace jetwriter
