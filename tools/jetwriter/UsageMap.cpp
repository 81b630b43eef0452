/*
 * Turns ascending page numbers into a usage-map row, with separate bitmap pages when they lie too
 * far apart for the inline bitmap. The span from first to last page decides, not how many pages
 * there are. PageRangeMap expands its range and goes through PageListMap, so both follow the same
 * rules. The row already names the bitmap pages by number, so the caller must store them in order
 * from firstBitmapPage on.
 */
#include "UsageMap.h"

#include "Bytes.h"

#include <algorithm>

namespace jetwriter {

namespace {

constexpr std::uint32_t inlineBitmapBytes = 64;
constexpr std::uint32_t inlinePages = inlineBitmapBytes * 8;

bool fitsInline(std::uint32_t count) {
    return count <= inlinePages;
}

// Lowest bit first: index 10 sets bit 2 of byte 1.
void setBit(std::uint8_t* bitmap, std::uint32_t index) {
    bitmap[index / 8] |= static_cast<std::uint8_t>(1u << (index % 8));
}

} // namespace

std::vector<std::uint8_t> EmptyMap() {
    return std::vector<std::uint8_t>(5 + inlineBitmapBytes, 0);
}

std::uint32_t BitmapPagesNeeded(std::uint32_t first, std::uint32_t count) {
    if (count == 0 || fitsInline(count))
        return 0;
    const std::uint32_t last = first + count - 1;
    // Counts the bitmap pages touched, so a short range across a boundary needs two: pages 32000
    // to 32999 give 1 - 0 + 1 = 2.
    return last / pagesPerBitmapPage - first / pagesPerBitmapPage + 1;
}

UsageMapRow PageListMap(const std::vector<std::uint32_t>& pages, std::uint32_t firstBitmapPage) {
    UsageMapRow map;
    if (pages.empty()) {
        map.row = EmptyMap();
        return map;
    }
    // Relies on ascending order; otherwise the unsigned difference below could wrap.
    const std::uint32_t first = pages.front();
    const std::uint32_t last = pages.back();
    if (fitsInline(last - first + 1)) {
        // Start at page 0 while the file is small, as Access does; otherwise at the first page.
        const std::uint32_t start = last < inlinePages ? 0 : first;
        map.row = EmptyMap();
        Put32(&map.row[1], start);
        for (const std::uint32_t page : pages)
            setBit(&map.row[5], page - start);
        return map;
    }
    const std::uint32_t firstEntry = first / pagesPerBitmapPage;
    const std::uint32_t lastEntry = last / pagesPerBitmapPage;
    // Entries are indexed by absolute page number, so those before firstEntry exist but stay 0.
    map.row.assign(1 + 4 * (lastEntry + 1), 0);
    map.row[0] = 0x01;
    auto next = pages.begin();
    for (std::uint32_t entry = firstEntry; entry <= lastEntry; ++entry) {
        Put32(&map.row[1 + 4 * entry], firstBitmapPage + (entry - firstEntry));
        Page bitmap{};
        bitmap[0] = 0x05;
        bitmap[1] = 0x01;
        const std::uint32_t base = entry * pagesPerBitmapPage;
        // The iterator carries on from one bitmap to the next. An entry with no listed page still
        // gets an empty bitmap page, which keeps the numbering without gaps.
        for (; next != pages.end() && *next < base + pagesPerBitmapPage; ++next)
            setBit(&bitmap[4], *next - base);
        map.bitmapPages.push_back(bitmap);
    }
    return map;
}

UsageMapRow PageRangeMap(std::uint32_t first, std::uint32_t count, std::uint32_t firstBitmapPage) {
    std::vector<std::uint32_t> pages(count);
    for (std::uint32_t i = 0; i < count; ++i)
        pages[i] = first + i;
    return PageListMap(pages, firstBitmapPage);
}

} // namespace jetwriter
