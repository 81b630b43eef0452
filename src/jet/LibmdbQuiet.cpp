/*
 * Holds a process-wide lock from before the stream is swapped until after the destructor has put
 * it back.
 */
#include "jet/LibmdbQuiet.h"

namespace jet {

namespace {
std::recursive_mutex swapping;
} // namespace

LibmdbQuiet::LibmdbQuiet() : alone_(swapping), saved_(stderr), null_(std::fopen("/dev/null", "w")) {
    if (null_ != nullptr)
        stderr = null_;
}

LibmdbQuiet::~LibmdbQuiet() {
    if (null_ == nullptr)
        return;
    stderr = saved_;
    std::fclose(null_);
}

} // namespace jet
