#pragma once

#include <cstddef>

namespace jet {

// A file mapped into memory can be shortened by another program while it is mapped;
// reading a page past its new end then raises SIGBUS, which would end the program.
// While a range is watched, the pages from the one that faulted to the end of the
// range are replaced by zeros instead (which every check of the file's structures
// refuses), and the range is marked as having lost pages. A fault outside every
// watched range goes to the handler that was there before.
class WatchedRange {
public:
    WatchedRange(const void* start, std::size_t size);
    ~WatchedRange();
    WatchedRange(const WatchedRange&) = delete;
    WatchedRange& operator=(const WatchedRange&) = delete;

    // False when no more ranges can be watched (the caller must not map then).
    bool watched() const { return slot_ != noSlot; }
    bool lostPages() const;

private:
    static constexpr std::size_t noSlot = ~std::size_t{0};
    std::size_t slot_ = noSlot;
};

} // namespace jet
