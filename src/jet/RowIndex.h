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
// ascending order, and for each the numbers of its rows in ascending order. The row
// lists of all keys lie one after another, each row as its distance from the one
// before in a variable number of bytes (seven bits a byte, the first from 0): rows of
// one key lie close together in an inventory, so most take one or two bytes, not four.
class RowIndex {
public:
    static RowIndex build(const std::vector<KeyChunk>& chunks);

    // The rows of a run of keys, by key and then by row, read one after another.
    class Rows {
    public:
        bool atEnd() const { return atEnd_; }
        std::uint32_t row() const { return row_; }
        void next();

    private:
        friend class RowIndex;
        const std::uint8_t* bytes_ = nullptr;
        const std::uint32_t* nextKeyStart_ = nullptr; // where the next key's rows begin
        std::size_t at_ = 0;
        std::size_t end_ = 0;
        std::uint32_t row_ = 0;
        bool atEnd_ = true;
    };

    // The rows whose key lies in [lowest, highest], ordered by key and then by row, as
    // an index scan gives them; at their end at once when there are none.
    Rows rowsBetween(std::int64_t lowest, std::int64_t highest) const;
    std::size_t distinctKeys() const { return keys_.size(); }

private:
    void encode(const std::vector<std::uint32_t>& rows, const std::vector<std::uint32_t>& starts);

    std::vector<std::int32_t> keys_;
    std::vector<std::uint32_t> starts_; // keys_.size() + 1 positions in bytes_
    std::vector<std::uint8_t> bytes_;
};

} // namespace jet
