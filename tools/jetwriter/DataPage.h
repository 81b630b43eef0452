#pragma once

#include "Page.h"

#include <cstddef>
#include <cstdint>

namespace jetwriter {

// Fills one data page (type 0x01): rows packed from the page end downward, the row offset
// table after the 14-byte header.
class DataPage {
public:
    static constexpr std::size_t maxRows = 255; // row numbers in row pointers are one byte

    explicit DataPage(std::uint32_t owner = 0);

    void reset(std::uint32_t owner);
    bool fits(std::size_t rowLength) const;
    // Returns the new row's number. The row must fit.
    std::uint32_t add(const std::uint8_t* row, std::size_t rowLength);
    std::size_t rowCount() const { return rows_; }
    bool empty() const { return rows_ == 0; }
    const Page& page() const { return page_; }

private:
    Page page_{};
    std::size_t rows_ = 0;
    std::size_t top_ = pageSize; // start of the lowest row
};

} // namespace jetwriter
