/*
 * Assembles numbers from single bytes with shifts, so the result depends neither on the byte order
 * of the machine nor on the alignment of the pointer. The wider reads are built on the narrower
 * ones.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

namespace jet {

using Bytes = std::span<const std::uint8_t>;

// Little-endian reads; the caller has checked that the bytes are there.
inline std::uint16_t ReadU16(const std::uint8_t* p) {
    // The bytes 0x34 0x12 give 0x1234.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t ReadU32(const std::uint8_t* p) {
    // Widened before shifting, because a top byte of 0x80 or more would reach the sign bit of an
    // int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::uint64_t ReadU64(const std::uint8_t* p) {
    return static_cast<std::uint64_t>(ReadU32(p)) |
           (static_cast<std::uint64_t>(ReadU32(p + 4)) << 32);
}

inline double ReadDouble(const std::uint8_t* p) {
    const std::uint64_t bits = ReadU64(p);
    double value;
    // Copying the bits keeps the exact value, NaN included, without breaking the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline float ReadFloat(const std::uint8_t* p) {
    const std::uint32_t bits = ReadU32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace jet
