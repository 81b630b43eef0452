/*
 * Packs rows into a page from both ends: row bytes grow down from the page end while their
 * two-byte offsets grow up from the header. Callers ask fits() before each add(), and start a new
 * page with reset().
 */
#include "DataPage.h"

#include "Bytes.h"

#include <cstring>

namespace jetwriter {

namespace {
constexpr std::size_t headerSize = 14;
}

DataPage::DataPage(std::uint32_t owner) {
    reset(owner);
}

void DataPage::reset(std::uint32_t owner) {
    page_.fill(0);
    page_[0] = 0x01;
    page_[1] = 0x01;
    Put32(&page_[4], owner);
    rows_ = 0;
    top_ = pageSize;
    Put16(&page_[2], static_cast<std::uint32_t>(pageSize - headerSize));
}

bool DataPage::fits(std::size_t rowLength) const {
    const std::size_t freeSpace = top_ - headerSize - 2 * rows_;
    return rows_ < maxRows && rowLength + 2 <= freeSpace;
}

std::uint32_t DataPage::add(const std::uint8_t* row, std::size_t rowLength) {
    top_ -= rowLength;
    std::memcpy(&page_[top_], row, rowLength);
    Put16(&page_[headerSize + 2 * rows_], static_cast<std::uint32_t>(top_));
    const auto number = static_cast<std::uint32_t>(rows_++);
    Put16(&page_[12], static_cast<std::uint32_t>(rows_));
    // The new row's offset entry counts as used: after a first row of 100 bytes this is pageSize -
    // 100 - 14 - 2.
    Put16(&page_[2], static_cast<std::uint32_t>(top_ - headerSize - 2 * rows_));
    return number;
}

} // namespace jetwriter
