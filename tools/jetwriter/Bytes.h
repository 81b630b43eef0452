#pragma once

#include <cstdint>
#include <cstring>

// Little-endian stores into a page or row buffer; every integer in a Jet file is little-endian.
namespace jetwriter {

inline void Put16(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void Put32(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
    at[2] = static_cast<std::uint8_t>(value >> 16);
    at[3] = static_cast<std::uint8_t>(value >> 24);
}

inline void PutDouble(std::uint8_t* at, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Put32(at, static_cast<std::uint32_t>(bits));
    Put32(at + 4, static_cast<std::uint32_t>(bits >> 32));
}

} // namespace jetwriter
