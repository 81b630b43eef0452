/*
 * Swaps standard error for a file in memory during the object's life, then puts it back and
 * replays the held lines through a filter.
 */
#include "export/LibraryMessages.h"

#include <QByteArray>
#include <QList>

#include <cstdio>

#include <sys/mman.h>
#include <unistd.h>

LibraryMessagesHeld::LibraryMessagesHeld() {
    // Text buffered earlier must go out before the swap, or it would land among the held lines.
    std::fflush(stderr);
    holding_ = ::memfd_create("talvenor-stderr", MFD_CLOEXEC);
    saved_ = holding_ < 0 ? -1 : ::dup(STDERR_FILENO);
    if (saved_ < 0 || ::dup2(holding_, STDERR_FILENO) < 0) {
        // Without a place to hold them, the messages go where they always went.
        if (saved_ >= 0)
            ::close(saved_);
        if (holding_ >= 0)
            ::close(holding_);
        saved_ = holding_ = -1;
    }
}

LibraryMessagesHeld::~LibraryMessagesHeld() {
    if (saved_ < 0)
        return;
    // Flushed while the descriptor still leads to the holding file, so that late library messages
    // are filtered too.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    QByteArray held;
    char chunk[4096];
    ssize_t read = 0;
    ::lseek(holding_, 0, SEEK_SET);
    while ((read = ::read(holding_, chunk, sizeof chunk)) > 0)
        held.append(chunk, read);
    ::close(holding_);
    for (const QByteArray& line : held.split('\n')) {
        if (line.isEmpty() || line.startsWith("[ERROR]") || line.startsWith("[WARNING]"))
            continue;
        const QByteArray passed = line + '\n';
        if (::write(STDERR_FILENO, passed.constData(), static_cast<size_t>(passed.size())) < 0)
            break;
    }
}
