#pragma once

#include "jet/PageFile.h"

#include <atomic>
#include <cstdint>

namespace jet {

// Where a live row's bytes are: its own slot, or for a moved (overflow) row the place
// its pointer names, which must lie on a page of the same table. pointer is
// page << 8 | row of those bytes, for PageFile::rowAt. Throws the "damaged" error.
struct LiveRow {
    Bytes bytes;
    std::uint32_t pointer = 0;
};

LiveRow FindLiveRow(const PageFile::Slot& slot, std::uint32_t pageNumber, std::uint16_t row,
                    const PageFile& pages, std::uint32_t definitionPage);

// Calls visit(row) for every live row of the pages, in their order (deleted rows left
// out, a moved row read where its pointer leads), and adds each page walked to
// pagesRead when given. Throws the "damaged" error as the page and row accessors do.
template <typename Pages, typename Visit>
void ForEachLiveRow(const PageFile& pages, const Pages& pageNumbers, std::uint32_t definitionPage,
                    std::atomic<std::uint64_t>* pagesRead, Visit&& visit) {
    for (const std::uint32_t pageNumber : pageNumbers) {
        const Bytes page = pages.page(pageNumber);
        const std::uint16_t count = PageFile::rowCount(page);
        for (std::uint16_t row = 0; row < count; ++row) {
            const PageFile::Slot slot = PageFile::slot(page, row);
            if (!slot.deleted)
                visit(FindLiveRow(slot, pageNumber, row, pages, definitionPage));
        }
        if (pagesRead != nullptr)
            pagesRead->fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace jet
