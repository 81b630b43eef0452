/*
 * Keeps the path in static storage so that the handler can unlink it without allocating.
 * RemoveOnSignal sets or clears that path, and removeAndDie reads it.
 */
#include "SignalCleanup.h"

#include <climits>
#include <csignal>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

namespace jetwriter {

namespace {

// Only what a signal handler may touch: a fixed buffer and a flag.
char pendingPath[PATH_MAX + 1];
volatile std::sig_atomic_t armed = 0;

extern "C" void removeAndDie(int signal) {
    if (armed)
        ::unlink(pendingPath);
    // The signal is blocked while its own handler runs, so the raised one ends the process as the
    // handler returns.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void InstallSignalCleanup() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        action.sa_handler = removeAndDie;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

void RemoveOnSignal(const char* path) {
    // The flag stays down while the path is replaced, and a null or overlong path leaves it down.
    armed = 0;
    if (path == nullptr || std::strlen(path) > PATH_MAX)
        return;
    std::strcpy(pendingPath, path);
    armed = 1;
}

} // namespace jetwriter
