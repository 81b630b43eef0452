#pragma once

#include "jet/PageFile.h"

#include <cstdint>

namespace jet {

// Where a live row's bytes are: its own slot, or for a moved (overflow) row the place
// its pointer names, which must lie on a page of the same table. pointer is
// page << 8 | row of those bytes, for PageFile::rowAt. Throws the "damaged" error.
struct LiveRow {
    Bytes bytes;
    std::uint32_t pointer = 0;
};

LiveRow liveRow(const PageFile::Slot& slot, std::uint32_t pageNumber, std::uint16_t row,
                const PageFile& pages, std::uint32_t definitionPage);

} // namespace jet
