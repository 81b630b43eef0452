#pragma once

#include <cstdint>
#include <optional>

// A positive finite number times a power of ten, rounded to the nearest whole number, worked
// out in long double: exact where the C library's correctly rounded conversion would give
// the same digits, and nullopt where it cannot be sure (the product not below 2^53, the
// power outside 10^-27..10^27, or the product so near a half that a rounding of the product
// itself could tip it). The callers then take the slow exact path.
std::optional<std::uint64_t> NearestScaledInteger(long double magnitude, int powerOfTen);

// The digits of a positive finite number rounded correctly to 15 significant digits: the
// whole number of 15 digits and the decimal exponent of its first digit; nullopt where
// NearestScaledInteger cannot be sure. The exponent of the number's first digit may be
// given when known (it is then not worked out again); one off is still found.
struct SignificantDigits {
    std::uint64_t digits = 0; // 10^14 <= digits < 10^15
    int exponent = 0;
};
std::optional<SignificantDigits> FifteenSignificantDigits(long double magnitude,
                                                          std::optional<int> firstDigit = {});
