/*
 * Resolves a slot to its row's bytes, following a moved row's pointer one step and checking the
 * owner of the page it names.
 */
#include "jet/LiveRow.h"

#include "jet/Damaged.h"

namespace jet {

LiveRow FindLiveRow(const PageFile::Slot& slot, std::uint32_t pageNumber, std::uint16_t row,
                    const PageFile& pages, std::uint32_t definitionPage) {
    if (!slot.overflow)
        return {slot.bytes, pageNumber << 8 | row};
    if (slot.bytes.size() < 4)
        ThrowDamaged(QStringLiteral("a moved row's pointer is cut short"));
    // A pointer of 0x1203 names page 0x12, row 3.
    const std::uint32_t pointer = ReadU32(slot.bytes.data());
    const Bytes targetPage = pages.page(pointer >> 8);
    if (ReadU32(targetPage.data() + 4) != definitionPage)
        ThrowDamaged(QStringLiteral("a moved row points into another table"));
    return {pages.rowAt(pointer), pointer};
}

} // namespace jet
