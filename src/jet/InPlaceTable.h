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

// A table read where it lies in the file's image: its pages, where each page's live
// rows begin in the table's order, and an index of each of its indexed columns. A row
// is found on its page, and its values decoded, when a statement reads it. Holds the
// image for as long as it lives.
struct InPlaceTable {
    std::shared_ptr<const FileImage> image;
    PageFile pages;
    TableLayout layout;
    std::uint32_t definitionPage = 0;
    std::vector<std::uint32_t> dataPages;
    std::vector<std::uint32_t> firstRows;         // per page, and the row count last
    std::vector<std::optional<RowIndex>> indexes; // per column; set for the indexed ones

    std::size_t rowCount() const { return firstRows.back(); }
};

// Finds the rows of a table read in place by their number in the table's order (from
// 0), quickest when they come in that order, as a scan of the whole table asks them.
class RowFinder {
public:
    explicit RowFinder(const InPlaceTable& table) : table_(table) {}

    // The bytes of the row, read where it lies, a moved row where its pointer leads.
    // Throws the "damaged" DatabaseError, as the walk at opening does.
    Bytes find(std::size_t row);

private:
    const InPlaceTable& table_;
    bool found_ = false;   // whether the members below tell of the last row found
    std::size_t page_ = 0; // its page, in dataPages
    Bytes pageBytes_;
    std::uint16_t slotCount_ = 0;
    std::size_t lastRow_ = 0;
    std::uint16_t lastSlot_ = 0;
};

// Whether a table can be read in place with these indexed columns: each must hold
// whole numbers of at most 32 bits, which is what the index keeps.
bool CanIndexInPlace(const std::vector<const ColumnLayout*>& indexedColumns);

// Walks the table's pages on several threads: every live row is cracked and every
// value decoded once, so that a damaged row is refused here as the import refuses it,
// and the keys of the indexed columns (pointers into table.layout) are collected. Adds
// each page read to progress (may be null). Throws the "damaged" DatabaseError naming
// the table, also when the live rows are not as many as the table's definition counts.
std::unique_ptr<InPlaceTable> ReadInPlace(std::shared_ptr<const FileImage> image,
                                          const UserTable& table,
                                          const std::vector<const ColumnLayout*>& indexedColumns,
                                          OpenProgress* progress);

} // namespace jet
