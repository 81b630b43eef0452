#pragma once

#include <cstdint>
#include <string>

namespace jet {

// One decoded value, as it goes into the engine. Reused row after row, so that the
// text buffer keeps its capacity.
struct FieldValue {
    enum Kind { Null, Integer, Real, Text, Blob };
    Kind kind = Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;  // UTF-8 for Text, raw for Blob
    std::string stored; // a Memo's stored bytes, before they are decoded into bytes
};

} // namespace jet
