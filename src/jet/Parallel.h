#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace jet {

// How many threads to share work of this many units among, a few hundred units at
// least to each, and no more than eight.
inline std::size_t ThreadsFor(std::size_t units, std::size_t unitsPerThread) {
    const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(units / std::max<std::size_t>(1, unitsPerThread), 1,
                                   std::min<std::size_t>(hardware, 8));
}

// Runs work(0) .. work(count - 1), each on a thread of its own (the last on the
// calling thread), and returns when all have ended. work must not throw.
template <typename Work> void RunInParallel(std::size_t count, const Work& work) {
    if (count == 0)
        return;
    std::vector<std::jthread> threads;
    threads.reserve(count - 1);
    for (std::size_t i = 0; i + 1 < count; ++i)
        threads.emplace_back([&work, i] { work(i); });
    work(count - 1);
}

} // namespace jet
