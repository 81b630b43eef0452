#include "LongValuePages.h"

#include "Bytes.h"

#include <algorithm>
#include <vector>

namespace jetwriter {

namespace {
constexpr std::uint32_t longValueOwner = 0x4C41564C; // "LVAL" as the owner of the page
}

std::uint32_t LongValuePages::addRow(const std::uint8_t* bytes, std::size_t length) {
    if (pageNumber_ == 0 || !page_.fits(length)) {
        finish();
        page_.reset(longValueOwner);
        pageNumber_ = file_.appendEmpty(); // filled in by finish()
    }
    return RowPointer(pageNumber_, page_.add(bytes, length));
}

std::uint32_t LongValuePages::addChain(const std::uint8_t* bytes, std::size_t length) {
    // The pages of a chain are appended one after another, so each row knows the next.
    const std::size_t parts = (length + chainPart - 1) / chainPart;
    const std::uint32_t first = file_.pageCount();
    std::vector<std::uint8_t> row(largestRow);
    DataPage page;
    for (std::size_t i = 0; i < parts; ++i) {
        const std::size_t size = std::min(chainPart, length - i * chainPart);
        const bool last = i + 1 == parts;
        Put32(row.data(), last ? 0 : RowPointer(first + static_cast<std::uint32_t>(i) + 1, 0));
        std::copy(bytes + i * chainPart, bytes + i * chainPart + size, row.begin() + 4);
        page.reset(longValueOwner);
        page.add(row.data(), 4 + size);
        file_.append(page.page());
    }
    return RowPointer(first, 0);
}

void LongValuePages::finish() {
    if (pageNumber_ != 0)
        file_.writeAt(pageNumber_, page_.page());
    pageNumber_ = 0;
}

} // namespace jetwriter
