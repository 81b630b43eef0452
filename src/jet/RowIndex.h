#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace jet {

// The keys of one whole-number column, in the table's row order, as a list of chunks
// that follow each other; a row without a key (null) is left out of the index.
struct KeyChunk {
    std::span<const std::int32_t> keys;  // one per row, 0 for a row without a key
    std::vector<std::uint32_t> nullRows; // the rows of the chunk without a key, ascending
};

// Which rows hold each value of one whole-number column: the distinct keys in
// ascending order, and for each the numbers of its rows in ascending order, all in
// three flat arrays (the row lists of all keys one after another).
class RowIndex {
public:
    static RowIndex build(const std::vector<KeyChunk>& chunks);

    // The rows whose key lies in [lowest, highest], ordered by key and then by row, as
    // an index scan gives them; empty when there are none.
    std::span<const std::uint32_t> rowsBetween(std::int64_t lowest, std::int64_t highest) const;
    std::size_t distinctKeys() const { return keys_.size(); }

private:
    std::vector<std::int32_t> keys_;
    std::vector<std::uint32_t> starts_; // keys_.size() + 1 positions in rows_
    std::vector<std::uint32_t> rows_;
};

} // namespace jet
