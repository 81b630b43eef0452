#include "jet/MemoryLimit.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>

namespace jet {

namespace {
constexpr std::int64_t importHeapLimit = std::int64_t{16} << 30;
constexpr std::int64_t statementHeapAllowance = std::int64_t{512} << 20;
} // namespace

void AllowImportMemory() {
    sqlite3_hard_heap_limit64(importHeapLimit);
}

void LimitToStatementMemory() {
    sqlite3_hard_heap_limit64(
        std::min<sqlite3_int64>(importHeapLimit, sqlite3_memory_used() + statementHeapAllowance));
}

} // namespace jet
