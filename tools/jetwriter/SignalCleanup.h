#pragma once

// Removing the unfinished output file when the writer is stopped by SIGINT, SIGTERM or
// SIGHUP. The writer names the one file to remove while it writes; the handler removes
// it and then ends the program with the signal, as it would have ended without one.
namespace jetwriter {

void InstallSignalCleanup();
void RemoveOnSignal(const char* path); // nullptr: nothing to remove

} // namespace jetwriter
