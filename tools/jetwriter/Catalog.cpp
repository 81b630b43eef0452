/*
 * Supplies the column layout of MSysObjects and the rows that fill it, as plain data for the
 * writer to encode. Three fixed rows come first, then the user tables in the order given, each
 * identified by its definition page.
 */
#include "Catalog.h"

namespace jetwriter {

namespace {
// The top bit alone, which as a signed 32-bit value is -2147483648.
constexpr std::int32_t systemFlag = static_cast<std::int32_t>(0x80000000u);
constexpr std::int32_t rootId = 0x0F000000;
constexpr std::int32_t databasesFolderId = 0x0F000002;
} // namespace

TableDef CatalogTable() {
    // DatabaseWriter lists the values of a catalog row in this column order, so both change
    // together.
    return TableDef{"MSysObjects",
                    {{"Id", ColumnType::Long, 0},
                     {"ParentId", ColumnType::Long, 0},
                     {"Name", ColumnType::Text, 255},
                     {"Type", ColumnType::Integer, 0},
                     {"Flags", ColumnType::Long, 0},
                     {"LvProp", ColumnType::Ole, 0}}};
}

std::vector<CatalogEntry> CatalogEntries(const std::vector<UserTableEntry>& tables) {
    std::vector<CatalogEntry> entries = {
        {"Tables", tablesFolderId, rootId, 3, systemFlag},
        {"Databases", databasesFolderId, rootId, 3, systemFlag},
        {"MSysObjects", static_cast<std::int32_t>(catalogTdefPage), tablesFolderId, 1, systemFlag},
    };
    for (const UserTableEntry& table : tables)
        entries.push_back(
            {table.name, static_cast<std::int32_t>(table.tdefPage), tablesFolderId, 1, 0});
    return entries;
}

} // namespace jetwriter
