#pragma once

#include "Schema.h"

#include <cstdint>
#include <string>
#include <vector>

// The system catalog MSysObjects: always the TDEF at page 2. Six columns are enough for
// every reader (Id, ParentId, Name, Type as a 16-bit integer, Flags, LvProp).
namespace jetwriter {

inline constexpr std::uint32_t catalogTdefPage = 2;
inline constexpr std::int32_t tablesFolderId = 0x0F000001;

TableDef CatalogTable();

struct CatalogEntry {
    std::string name;
    std::int32_t id = 0;
    std::int32_t parentId = 0;
    std::int16_t type = 0;
    std::int32_t flags = 0;
};

// The "Tables", "Databases" and "MSysObjects" rows, then one row per user table (Id = its
// TDEF page, parent "Tables", type 1, flags 0).
struct UserTableEntry {
    std::string name;
    std::uint32_t tdefPage = 0;
};
std::vector<CatalogEntry> CatalogEntries(const std::vector<UserTableEntry>& tables);

} // namespace jetwriter
