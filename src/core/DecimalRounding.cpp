#include "core/DecimalRounding.h"

#include <array>
#include <cmath>

namespace {

// Every power of ten up to 10^27 is exact in the 64-bit mantissa of a long double.
constexpr int maxExactPower = 27;

constexpr std::array<long double, maxExactPower + 1> powersOfTen = [] {
    std::array<long double, maxExactPower + 1> powers{};
    long double power = 1;
    for (long double& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// 2^53: below it one rounding of the product (at most 2^-64 of it) is less than 2^-11.
constexpr long double productLimit = 9007199254740992.0L;
constexpr long double halfMargin = 1.0L / 1024;

constexpr std::uint64_t fifteenDigitsLow = 100000000000000ULL;
constexpr std::uint64_t fifteenDigitsHigh = 1000000000000000ULL;

} // namespace

std::optional<std::uint64_t> NearestScaledInteger(long double magnitude, int powerOfTen) {
    if (!(magnitude >= 0) || powerOfTen > maxExactPower || powerOfTen < -maxExactPower)
        return std::nullopt;
    // One correctly rounded operation on exact operands.
    const long double product =
        powerOfTen >= 0 ? magnitude * powersOfTen[static_cast<std::size_t>(powerOfTen)]
                        : magnitude / powersOfTen[static_cast<std::size_t>(-powerOfTen)];
    if (!(product < productLimit))
        return std::nullopt;
    const auto whole = static_cast<std::uint64_t>(product);
    const long double fraction = product - static_cast<long double>(whole);
    if (std::fabs(fraction - 0.5L) <= halfMargin)
        return std::nullopt;
    return fraction > 0.5L ? whole + 1 : whole;
}

std::optional<SignificantDigits> FifteenSignificantDigits(long double magnitude,
                                                          std::optional<int> firstDigit) {
    if (!std::isnormal(magnitude) || magnitude < 0)
        return std::nullopt;
    int exponent = firstDigit
                       ? *firstDigit
                       : static_cast<int>(std::floor(std::log10(static_cast<double>(magnitude))));
    // The estimate can be one off either way near a power of ten. The exponent is right
    // when the magnitude in units of its 15th digit lies in [10^14, 10^15).
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<std::uint64_t> rounded = NearestScaledInteger(magnitude, 14 - exponent);
        if (!rounded)
            return std::nullopt;
        if (*rounded < fifteenDigitsLow) {
            --exponent;
        } else if (*rounded > fifteenDigitsHigh) {
            ++exponent;
        } else if (*rounded == fifteenDigitsHigh) {
            return SignificantDigits{fifteenDigitsLow, exponent + 1};
        } else if (*rounded == fifteenDigitsLow) {
            // Just below 10^14 units the digits are those one place further down.
            const std::optional<std::uint64_t> below =
                NearestScaledInteger(magnitude, 15 - exponent);
            if (!below)
                return std::nullopt;
            if (*below < fifteenDigitsHigh)
                return SignificantDigits{*below, exponent - 1};
            return SignificantDigits{fifteenDigitsLow, exponent};
        } else {
            return SignificantDigits{*rounded, exponent};
        }
    }
    return std::nullopt;
}
