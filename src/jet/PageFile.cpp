#include "jet/PageFile.h"

#include "jet/Damaged.h"
#include "jet/Header.h"

namespace jet {

namespace {

constexpr std::size_t rowCountOffset = 12;
constexpr std::size_t rowTableOffset = 14;
constexpr std::uint16_t offsetMask = 0x1FFF;

[[noreturn]] void rowOutsidePage() {
    ThrowDamaged(QStringLiteral("a row's offsets point outside its page"));
}

} // namespace

Bytes PageFile::page(std::uint32_t number) const {
    if (number >= pageCount())
        ThrowDamaged(QStringLiteral("page %1 lies beyond the end of the file").arg(number));
    return file_.subspan(static_cast<std::size_t>(number) * pageSize, pageSize);
}

std::uint16_t PageFile::rowCount(Bytes dataPage) {
    const std::uint16_t count = ReadU16(dataPage.data() + rowCountOffset);
    if (rowTableOffset + 2u * count > pageSize)
        ThrowDamaged(QStringLiteral("a data page claims %1 rows").arg(count));
    return count;
}

std::uint16_t PageFile::liveRowCount(Bytes dataPage) {
    const std::uint16_t count = ReadU16(dataPage.data() + rowCountOffset);
    if (rowTableOffset + 2u * count > pageSize)
        return 0;
    std::uint16_t live = 0;
    for (std::uint16_t row = 0; row < count; ++row)
        if ((ReadU16(dataPage.data() + rowTableOffset + 2u * row) & 0x8000) == 0)
            ++live;
    return live;
}

PageFile::RowPlace PageFile::rowPlace(Bytes dataPage, std::uint16_t row) {
    const std::uint16_t count = rowCount(dataPage);
    if (row >= count)
        ThrowDamaged(QStringLiteral("a row pointer names row %1 of a page with %2 rows")
                         .arg(row)
                         .arg(count));
    const std::uint16_t raw = ReadU16(dataPage.data() + rowTableOffset + 2u * row);
    RowPlace place;
    place.flags = raw & 0xC000;
    place.start = raw & offsetMask;
    place.end = row == 0
                    ? pageSize
                    : (ReadU16(dataPage.data() + rowTableOffset + 2u * (row - 1)) & offsetMask);
    place.inPage = place.start >= rowTableOffset + 2u * count && place.start <= place.end &&
                   place.end <= pageSize;
    return place;
}

PageFile::Slot PageFile::slot(Bytes dataPage, std::uint16_t row) {
    const RowPlace place = rowPlace(dataPage, row);
    Slot result;
    result.deleted = (place.flags & 0x8000) != 0;
    result.overflow = place.flags == 0x4000;
    if (result.deleted)
        return result; // a deleted row's offsets are not used
    if (!place.inPage)
        rowOutsidePage();
    result.bytes = dataPage.subspan(place.start, place.end - place.start);
    return result;
}

Bytes PageFile::rowAt(std::uint32_t pointer) const {
    const std::uint32_t pageNumber = pointer >> 8;
    const Bytes target = page(pageNumber);
    if (pageNumber == 0 || target[0] != DataPage)
        ThrowDamaged(
            QStringLiteral("a row pointer names page %1, which holds no rows").arg(pageNumber));
    const RowPlace place = rowPlace(target, static_cast<std::uint16_t>(pointer & 0xFF));
    if (!place.inPage)
        rowOutsidePage();
    return target.subspan(place.start, place.end - place.start);
}

} // namespace jet
