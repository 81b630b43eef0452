#pragma once

#include "Page.h"
#include "Schema.h"

#include <cstdint>

namespace jetwriter {

enum class TableKind : std::uint8_t { User = 0x4E, System = 0x53 };

struct TdefInfo {
    TableKind kind = TableKind::User;
    std::uint32_t rowCount = 0;
    std::uint32_t ownedPagesMap = 0; // row pointer
    std::uint32_t freeSpaceMap = 0;  // row pointer
};

// The one-page table definition (type 0x02): header, 25-byte column descriptors, column
// names, FF FF trailer. No indexes. The table must have passed ValidateTable().
Page MakeTdefPage(const TableDef& table, const TdefInfo& info);

} // namespace jetwriter
