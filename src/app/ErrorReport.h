#pragma once

#include <QString>

#include <exception>
#include <utility>

// The general error report: shows an error's text in an error box; the program goes on.
void ReportError(const QString& text);
// The text the report shows for the exception in flight (call inside a catch block).
QString CurrentErrorText();

// Runs `work` and reports whatever it throws, so that no exception leaves it.
// True when `work` ran to its end.
template <typename Work> bool RunGuarded(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        try {
            ReportError(CurrentErrorText());
        } catch (...) {
            // Showing the box failed as well; there is nobody left to tell.
        }
        return false;
    }
}

// Wraps a handler of no arguments so that it runs inside the guard: connect signals
// to Guarded(...), so that no exception crosses the event loop.
template <typename Handler> auto Guarded(Handler handler) {
    return [handler] { RunGuarded(handler); };
}
