#pragma once

#include "jet/ColumnLayout.h"

#include <cstdint>

namespace jet {

class PageFile;

// A table definition (TDEF) as the file holds it, read and checked by our own code
// before libmdb is given it: its chain of pages stays inside the file and ends, its
// counts are within Jet's limits, its columns, names and index sections fit in the
// definition, its column descriptors agree with each other and with its counts
// (columnsProblem), and its usage maps are rows of existing data pages.
struct TableDefinition {
    TableLayout layout;              // without the table's name, which lives in the catalog
    std::uint32_t ownedPagesMap = 0; // row pointers
    std::uint32_t freePagesMap = 0;
    std::uint32_t rowCount = 0; // live rows, as the file keeps the count
};

TableDefinition ReadTableDefinition(const PageFile& pages, std::uint32_t firstPage);

// Checks a usage map row the way libmdb will walk it; throws the "damaged" error.
void CheckUsageMap(const PageFile& pages, std::uint32_t pointer);

} // namespace jet
