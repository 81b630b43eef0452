#pragma once

#include <stdexcept>
#include <string>

namespace jetwriter {

// Everything the writer refuses or fails at; the message names the table and column
// where there is one.
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace jetwriter
