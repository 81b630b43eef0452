#pragma once

namespace jet {

// The query engine's heap is bounded, so that one statement cannot take all of the
// machine's memory (printf('%.*c', 1000000000, 'x') would take a gigabyte). While a file
// is imported the bound is far above what the largest Jet file (2 GB) needs; once the
// rows are in, it is what the imported tables hold plus an allowance for statements.
// SQLite's limit is one for the whole process: every engine shares it.
void AllowImportMemory();
void LimitToStatementMemory();

} // namespace jet
