#pragma once

#include "jet/FileImage.h"
#include "jet/MdbDatabase.h"
#include "jet/PageFile.h"
#include "jet/RowIndex.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct OpenProgress;

namespace jet {

// A table read where it lies in the file's image: the place of every live row, in the
// table's order, and an index of each of its indexed columns. Values are decoded when
// a statement reads them. Holds the image for as long as it lives.
struct InPlaceTable {
    std::shared_ptr<const FileImage> image;
    PageFile pages;
    TableLayout layout;
    std::vector<std::uint32_t> rows;              // row pointers for PageFile::rowAt
    std::vector<std::optional<RowIndex>> indexes; // per column; set for the indexed ones
};

// Whether a table can be read in place with these indexed columns: each must hold
// whole numbers of at most 32 bits, which is what the index keeps.
bool canIndexInPlace(const std::vector<const ColumnLayout*>& indexedColumns);

// Walks the table's pages on several threads: every live row is cracked and every
// value decoded once, so that a damaged row is refused here as the import refuses it,
// and the keys of the indexed columns (pointers into table.layout) are collected. Adds
// each page read to progress (may be null). Throws the "damaged" DatabaseError naming
// the table, also when the live rows are not as many as the table's definition counts.
std::unique_ptr<InPlaceTable> readInPlace(std::shared_ptr<const FileImage> image,
                                          const UserTable& table,
                                          const std::vector<const ColumnLayout*>& indexedColumns,
                                          OpenProgress* progress);

} // namespace jet
