#pragma once

#include <cstdint>
#include <string_view>

namespace jetwriter {

// One cell handed to the writer. Text is UTF-8 and is only viewed: it must stay alive until
// addRow() returns. Which kinds a column accepts depends on its type (RowEncoder).
struct Value {
    enum class Kind { Null, Integer, Real, Text };

    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;

    static Value null() { return {}; }
    static Value ofInteger(std::int64_t v) { return {Kind::Integer, v, 0, {}}; }
    static Value ofReal(double v) { return {Kind::Real, 0, v, {}}; }
    static Value ofText(std::string_view v) { return {Kind::Text, 0, 0, v}; }
    static Value ofBool(bool v) { return ofInteger(v ? 1 : 0); }
};

} // namespace jetwriter
