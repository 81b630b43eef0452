/*
 * Finds pages in the file and rows in a data page, checking offsets read from the file before
 * using them. A page's offset table has one two-byte entry per row, whose low 13 bits are the
 * row's start. Rows are packed from the page's end downwards, so a row ends where the one before
 * it starts. slot() reports the flags in the entry, while rowAt() follows a pointer and disregards
 * them.
 */
#include "database/jet/PageFile.h"

#include "database/jet/Damaged.h"
#include "database/jet/Header.h"

namespace jet {

namespace {
constexpr std::size_t rowCountOffset = 12;
constexpr std::size_t rowTableOffset = 14;
constexpr std::uint16_t offsetMask = 0x1FFF;
} // namespace

Bytes PageFile::page(std::uint32_t number) const
{
    // pageCount() rounds down, so a partial page at the end of the file counts as beyond it.
    if (number >= pageCount())
        throwDamaged(QStringLiteral("page %1 lies beyond the end of the file").arg(number));
    return file_.subspan(static_cast<std::size_t>(number) * pageSize, pageSize);
}

std::uint16_t PageFile::rowCount(Bytes dataPage)
{
    const std::uint16_t count = readU16(dataPage.data() + rowCountOffset);
    // With pages of 4096 bytes this admits at most 2041 rows, as 14 + 2 * 2041 = 4096.
    if (rowTableOffset + 2u * count > pageSize)
        throwDamaged(QStringLiteral("a data page claims %1 rows").arg(count));
    return count;
}

PageFile::Slot PageFile::slot(Bytes dataPage, std::uint16_t row)
{
    const std::uint16_t count = rowCount(dataPage);
    if (row >= count)
        throwDamaged(QStringLiteral("a row pointer names row %1 of a page with %2 rows").arg(row).arg(count));
    const std::uint16_t raw = readU16(dataPage.data() + rowTableOffset + 2u * row);
    const std::size_t start = raw & offsetMask;
    // With entries 0x0F00 and 0x0E80, row 0 takes bytes 3840 to 4096 and row 1 bytes 3712 to 3840.
    // The mask matters for the neighbour too: a deleted row still bounds the next one.
    const std::size_t end = row == 0 ? pageSize : (readU16(dataPage.data() + rowTableOffset + 2u * (row - 1)) & offsetMask);
    Slot result;
    result.deleted = (raw & 0x8000) != 0;
    result.overflow = !result.deleted && (raw & 0x4000) != 0;
    if (result.deleted)
        return result; // a deleted row's offsets are not used
    // Thirteen bits reach 8191, past the page, so the end needs its own check. A start equal to
    // the end passes and gives an empty row.
    if (start < rowTableOffset + 2u * count || start > end || end > pageSize)
        throwDamaged(QStringLiteral("a row's offsets point outside its page"));
    result.bytes = dataPage.subspan(start, end - start);
    return result;
}

Bytes PageFile::rowAt(std::uint32_t pointer) const
{
    // Pointer 0x1203 names row 3 of page 18.
    const std::uint32_t pageNumber = pointer >> 8;
    const auto row = static_cast<std::uint16_t>(pointer & 0xFF);
    const Bytes target = page(pageNumber);
    // A pointer of zero leads to page 0 and is refused here, whatever that page's first byte is.
    if (pageNumber == 0 || target[0] != DataPage)
        throwDamaged(QStringLiteral("a row pointer names page %1, which holds no rows").arg(pageNumber));
    const std::uint16_t count = rowCount(target);
    if (row >= count)
        throwDamaged(QStringLiteral("a row pointer names row %1 of a page with %2 rows").arg(row).arg(count));
    // The flags are not tested: the moved copy of an overflow row carries 0x8000, and a pointer
    // must still reach it.
    const std::uint16_t raw = readU16(target.data() + rowTableOffset + 2u * row);
    const std::size_t start = raw & offsetMask;
    const std::size_t end = row == 0 ? pageSize : (readU16(target.data() + rowTableOffset + 2u * (row - 1)) & offsetMask);
    if (start < rowTableOffset + 2u * count || start > end || end > pageSize)
        throwDamaged(QStringLiteral("a row's offsets point outside its page"));
    return target.subspan(start, end - start);
}

} // namespace jet
