#include "jet/MemoryLimit.h"

#include <sqlite3.h>

#include <algorithm>

namespace jet {

void allowImportMemory() {
    sqlite3_hard_heap_limit64(importHeapLimit);
}

void limitToStatementMemory() {
    sqlite3_hard_heap_limit64(
        std::min<sqlite3_int64>(importHeapLimit, sqlite3_memory_used() + statementHeapAllowance));
}

} // namespace jet
