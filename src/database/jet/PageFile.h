#pragma once

#include "database/jet/Bytes.h"

#include <cstdint>

namespace jet {

enum PageType : std::uint8_t { DataPage = 0x01, TableDefinitionPage = 0x02 };

// Bounds-checked access to the 4096-byte pages of a Jet 4 file and to the rows of its
// data pages. Every accessor throws the "damaged" DatabaseError instead of reading
// outside the file or the page.
class PageFile {
public:
    explicit PageFile(Bytes file) : file_(file) {}

    std::uint32_t pageCount() const { return static_cast<std::uint32_t>(file_.size() / 4096); }
    Bytes page(std::uint32_t number) const;

    // A data page's rows; rowCount() checks that the offset table fits in the page.
    struct Slot {
        Bytes bytes;
        bool deleted = false;  // 0x8000: deleted, or the moved copy of an overflow row
        bool overflow = false; // 0x4000 alone: the row holds a pointer to the row's real place
    };
    static std::uint16_t rowCount(Bytes dataPage);
    static Slot slot(Bytes dataPage, std::uint16_t row);

    // The row a row pointer (page << 8 | row) names, on a data page of this file.
    Bytes rowAt(std::uint32_t pointer) const;

private:
    Bytes file_;
};

} // namespace jet
