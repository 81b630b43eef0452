#pragma once

#include <QString>

#include <exception>
#include <utility>

// The general error report: shows an error's text in an error box; the program goes on.
void reportError(const QString& text);
// The text the report shows for the exception in flight (call inside a catch block).
QString currentErrorText();

// Runs `work` and reports whatever it throws, so that no exception leaves it.
// True when `work` ran to its end.
template <typename Work> bool runGuarded(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        try {
            reportError(currentErrorText());
        } catch (...) {
            // Showing the box failed as well; there is nobody left to tell.
        }
        return false;
    }
}

// Wraps a handler of no arguments so that it runs inside the guard: connect signals
// to guarded(...), so that no exception crosses the event loop.
template <typename Handler> auto guarded(Handler handler) {
    return [handler] { runGuarded(handler); };
}
