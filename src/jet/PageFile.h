#pragma once

#include "jet/Bytes.h"
#include "jet/Header.h"

#include <cstdint>

namespace jet {

enum PageType : std::uint8_t {
    DataPage = 0x01,
    TableDefinitionPage = 0x02,
    UsageBitmapPage = 0x05
};

// Bounds-checked access to the 4096-byte pages of a Jet 4 file and to the rows of its
// data pages. Every accessor throws the "damaged" DatabaseError instead of reading
// outside the file or the page.
class PageFile {
public:
    explicit PageFile(Bytes file) : file_(file) {}

    std::uint32_t pageCount() const { return static_cast<std::uint32_t>(file_.size() / pageSize); }
    Bytes page(std::uint32_t number) const;

    // Where a row lies on its page, with its flag bits, before any check of the bounds.
    struct RowPlace {
        std::uint16_t flags = 0; // 0x8000 deleted or moved copy, 0x4000 overflow pointer
        std::size_t start = 0;
        std::size_t end = 0;
        bool inPage = false; // start <= end <= page size, past the row-offset table
    };
    static std::uint16_t rowCount(Bytes dataPage); // checks that the offset table fits
    // The rows of a data page not flagged deleted, counted from its offset table alone;
    // none for a page whose offset table does not fit (the walk refuses that page).
    static std::uint16_t liveRowCount(Bytes dataPage);
    static RowPlace rowPlace(Bytes dataPage, std::uint16_t row);

    struct Slot {
        Bytes bytes;
        bool deleted = false;  // 0x8000: deleted, or the moved copy of an overflow row
        bool overflow = false; // 0x4000 alone: the row holds a pointer to the row's real place
    };
    static Slot slot(Bytes dataPage, std::uint16_t row);

    // The row a row pointer (page << 8 | row) names, on a data page of this file,
    // whatever its flags.
    Bytes rowAt(std::uint32_t pointer) const;

private:
    Bytes file_;
};

} // namespace jet
