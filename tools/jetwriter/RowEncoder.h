#pragma once

#include "RowLayout.h"
#include "Schema.h"
#include "Value.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace jetwriter {

class LongValuePages;

// Turns one row of values into the bytes of a Jet 4 row: column count, fixed area,
// variable data, end offset, reversed variable offsets, variable count, null mask.
class RowEncoder {
public:
    // Jackcess's maximum row size; every row must also fit one data page.
    static constexpr std::size_t maxRowLength = 4060;
    // Room the output buffer must have.
    static constexpr std::size_t bufferSize = 8192;

    explicit RowEncoder(const TableDef& table);

    // A memo value of at most this many bytes stays in its row (when the row has room).
    static constexpr std::size_t inlineMemoBytes = 64;

    // Writes the row into out (bufferSize bytes) and returns its length; memo values too
    // long for the row go to longValues (needed only for a table with memo columns).
    // Throws WriteError naming the table, the column and the row (1-based) for a value
    // the column cannot hold.
    std::size_t encode(std::span<const Value> values, std::uint8_t* out, std::uint64_t rowNumber,
                       LongValuePages* longValues = nullptr) const;

    const TableLayout& layout() const { return layout_; }

private:
    // Writes a memo value's reference (and the value, when short) at pos; returns the
    // position after it.
    std::size_t encodeMemo(std::size_t column, std::string_view text, std::uint8_t* out,
                           std::size_t pos, std::uint64_t rowNumber,
                           LongValuePages* longValues) const;
    [[noreturn]] void fail(std::size_t column, std::uint64_t rowNumber,
                           const std::string& problem) const;

    TableDef table_;
    TableLayout layout_;
};

} // namespace jetwriter
