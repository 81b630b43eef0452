#pragma once

#include "DataPage.h"
#include "PageFile.h"

#include <cstddef>
#include <cstdint>

namespace jetwriter {

// Where the rows of a table put their long values (memo texts too long for the row):
// rows of pages that the long-value marker owns. A value that fits one row shares a
// page with others; a longer one is a chain of rows, one page each, every row starting
// with the pointer to the next (0 after the last).
class LongValuePages {
public:
    // The most a value in one row holds, and each row of a chain after its pointer.
    static constexpr std::size_t largestRow = 4000;
    static constexpr std::size_t chainPart = largestRow - 4;

    explicit LongValuePages(PageFile& file) : file_(file) {}
    ~LongValuePages() = default;
    LongValuePages(const LongValuePages&) = delete;
    LongValuePages& operator=(const LongValuePages&) = delete;

    // Each returns the row pointer of the value's (first) row.
    std::uint32_t addRow(const std::uint8_t* bytes, std::size_t length); // length <= largestRow
    std::uint32_t addChain(const std::uint8_t* bytes, std::size_t length);

    // Writes the page that values are added to; the next value starts another.
    void finish();

private:
    PageFile& file_;
    DataPage page_;
    std::uint32_t pageNumber_ = 0; // the page's place in the file, reserved; 0 for none
};

} // namespace jetwriter
