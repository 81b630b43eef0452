#pragma once

#include <array>
#include <cstdint>

namespace jetwriter {

inline constexpr std::size_t pageSize = 4096;
// A Jet 4 file holds at most 2 GB.
inline constexpr std::uint32_t maxPages = 0x80000000u / pageSize;
using Page = std::array<std::uint8_t, pageSize>;

// A row pointer names row `row` of page `page`.
inline std::uint32_t RowPointer(std::uint32_t page, std::uint32_t row) {
    return (page << 8) | row;
}

} // namespace jetwriter
