#include "jet/LibmdbQuiet.h"

namespace jet {

LibmdbQuiet::LibmdbQuiet() : saved_(stderr), null_(std::fopen("/dev/null", "w")) {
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
