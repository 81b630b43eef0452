#pragma once

#include <cstdio>
#include <mutex>

namespace jet {

// libmdb prints its own warnings ("page 14 from map doesn't match", "offset ... is beyond
// EOF") with fprintf to stderr and offers no way to turn them off. While one of these
// lives, the C library's stderr stream points at /dev/null, so those lines never reach
// the user; every damage is reported by our own checks instead. Only the stream is
// swapped, not file descriptor 2, so a sanitizer's or the system's report still shows.
// One lives at a time: opens on several threads wait for each other here, so that none
// restores a stream another has swapped.
class LibmdbQuiet {
public:
    LibmdbQuiet();
    ~LibmdbQuiet();
    LibmdbQuiet(const LibmdbQuiet&) = delete;
    LibmdbQuiet& operator=(const LibmdbQuiet&) = delete;

private:
    std::unique_lock<std::recursive_mutex> alone_;
    std::FILE* saved_ = nullptr;
    std::FILE* null_ = nullptr;
};

} // namespace jet
