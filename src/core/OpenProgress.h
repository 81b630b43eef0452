#pragma once

#include <atomic>
#include <cstdint>

// How far the opening of a database has come, in pages: written by the threads that
// read the file, read by whoever shows the progress. pageCount is set once, before
// the first page is read; 0 until then.
struct OpenProgress {
    std::atomic<std::uint64_t> pagesRead{0};
    std::atomic<std::uint64_t> pageCount{0};
};
