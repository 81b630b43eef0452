#include "jet/MovedRows.h"

#include "jet/Damaged.h"

#include <algorithm>

namespace jet {

namespace {

constexpr std::uint16_t deletedFlag = 0x8000; // alone: the place of a moved row
constexpr std::uint16_t overflowFlag = 0x4000;
constexpr std::uint16_t flagBits = deletedFlag | overflowFlag;

QString place(std::uint32_t pointer) {
    return QStringLiteral("row %1 of page %2").arg(pointer & 0xFF).arg(pointer >> 8);
}

std::uint16_t flagsOf(Bytes page, std::uint16_t row) {
    return ReadU16(page.data() + 14 + 2u * row) & flagBits;
}

} // namespace

void CheckMovedRows(const PageFile& pages, const std::vector<std::uint32_t>& dataPages,
                    std::uint32_t definitionPage) {
    std::vector<std::uint32_t> reached;
    std::vector<std::uint32_t> places;
    for (const std::uint32_t number : dataPages) {
        const Bytes page = pages.page(number);
        const std::uint16_t rows = PageFile::rowCount(page);
        for (std::uint16_t row = 0; row < rows; ++row) {
            const std::uint16_t flags = flagsOf(page, row);
            if (flags == deletedFlag)
                places.push_back(number << 8 | row);
            if (flags != overflowFlag)
                continue;
            const PageFile::Slot slot = PageFile::slot(page, row);
            if (slot.bytes.size() < 4)
                ThrowDamaged(QStringLiteral("a moved row's pointer is cut short"));
            const std::uint32_t pointer = ReadU32(slot.bytes.data());
            const Bytes target = pages.page(pointer >> 8);
            if (target[0] != DataPage || ReadU32(target.data() + 4) != definitionPage)
                ThrowDamaged(QStringLiteral("a moved row points into another table"));
            const auto targetRow = static_cast<std::uint16_t>(pointer & 0xFF);
            if (targetRow >= PageFile::rowCount(target))
                ThrowDamaged(QStringLiteral("a moved row points to %1, which does not exist")
                                 .arg(place(pointer)));
            const std::uint16_t targetFlags = flagsOf(target, targetRow);
            if (targetFlags == flagBits)
                ThrowDamaged(QStringLiteral("a moved row points to %1, which is deleted")
                                 .arg(place(pointer)));
            if (targetFlags != deletedFlag)
                ThrowDamaged(
                    QStringLiteral("a moved row points to %1, which is not marked as a moved row")
                        .arg(place(pointer)));
            reached.push_back(pointer);
        }
    }
    std::sort(reached.begin(), reached.end());
    if (const auto twice = std::adjacent_find(reached.begin(), reached.end());
        twice != reached.end())
        ThrowDamaged(QStringLiteral("two moved rows point to %1").arg(place(*twice)));
    for (const std::uint32_t marked : places)
        if (!std::binary_search(reached.begin(), reached.end(), marked))
            ThrowDamaged(QStringLiteral("%1 is marked as a moved row, but no pointer leads to it")
                             .arg(place(marked)));
}

} // namespace jet
