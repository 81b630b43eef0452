#include "jet/LostPages.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>

#include <sys/mman.h>
#include <unistd.h>

namespace jet {

namespace {

// Fixed slots of plain atomics: the handler may read them at any moment, on any thread.
constexpr std::size_t slotCount = 64;
struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<std::uintptr_t> start{0}; // 0 while the slot watches nothing
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> lost{false};
};
std::array<Slot, slotCount> watchedSlots;
struct sigaction previous {};

void onBusError(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    const auto pageMask = ~(static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE)) - 1);
    for (Slot& slot : watchedSlots) {
        const std::uintptr_t start = slot.start.load(std::memory_order_acquire);
        const std::uintptr_t end = slot.end.load(std::memory_order_acquire);
        if (start == 0 || address < start || address >= end)
            continue;
        // mmap is a plain system call here, safe in a handler. The faulting read is
        // done again on return and finds zeros.
        const std::uintptr_t page = address & pageMask;
        if (::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
            break;
        slot.lost.store(true, std::memory_order_release);
        return;
    }
    // Not ours: what was there before handles it.
    if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
        previous.sa_sigaction(signal, info, context);
        return;
    }
    if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
        return;
    }
    ::sigaction(SIGBUS, &previous, nullptr);
    if (info->si_code <= 0) // sent by a program, not a fault that happens again on return
        ::raise(signal);
}

void installHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &previous);
    });
}

} // namespace

WatchedRange::WatchedRange(const void* start, std::size_t size) {
    installHandler();
    for (std::size_t i = 0; i < slotCount; ++i) {
        bool free = false;
        if (watchedSlots[i].taken.compare_exchange_strong(free, true)) {
            const auto first = reinterpret_cast<std::uintptr_t>(start);
            watchedSlots[i].lost.store(false);
            watchedSlots[i].end.store(first + size, std::memory_order_release);
            watchedSlots[i].start.store(first, std::memory_order_release);
            slot_ = i;
            return;
        }
    }
}

WatchedRange::~WatchedRange() {
    if (slot_ == noSlot)
        return;
    watchedSlots[slot_].start.store(0, std::memory_order_release);
    watchedSlots[slot_].end.store(0, std::memory_order_release);
    watchedSlots[slot_].taken.store(false, std::memory_order_release);
}

bool WatchedRange::lostPages() const {
    return slot_ != noSlot && watchedSlots[slot_].lost.load(std::memory_order_acquire);
}

} // namespace jet
