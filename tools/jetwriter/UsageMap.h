#pragma once

#include "Page.h"

#include <cstdint>
#include <vector>

// Usage maps: rows that list a table's pages. Type 0 holds a bitmap inline (64 bytes,
// 512 pages, as Access writes it); type 1 lists type-0x05 bitmap pages of 32736 pages each.
namespace jetwriter {

struct UsageMapRow {
    std::vector<std::uint8_t> row;
    std::vector<Page> bitmapPages; // type 1 only: to be stored at the pages the row names
};

// Pages one 0x05 bitmap page covers.
inline constexpr std::uint32_t pagesPerBitmapPage = (pageSize - 4) * 8;

// The map of the contiguous pages [first, first + count). A type-1 map needs
// BitmapPagesNeeded() bitmap pages, stored from firstBitmapPage on.
std::uint32_t BitmapPagesNeeded(std::uint32_t first, std::uint32_t count);
UsageMapRow PageRangeMap(std::uint32_t first, std::uint32_t count, std::uint32_t firstBitmapPage);
// The map of the given pages, in ascending order, which need not follow each other; a
// type-1 map needs a bitmap page for every 32736 pages from the first to the last.
UsageMapRow PageListMap(const std::vector<std::uint32_t>& pages, std::uint32_t firstBitmapPage);

// A type-0 map with no page in it.
std::vector<std::uint8_t> EmptyMap();

} // namespace jetwriter
