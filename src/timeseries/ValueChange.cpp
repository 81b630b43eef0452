#include "timeseries/ValueChange.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// Enough for the longest fixed-point text of a double with as many decimals as any
// double carries (308 digits before the point, 1074 at most after it).
using NumberBuffer = std::array<char, 1500>;
constexpr int mostDecimals = 1074;

} // namespace

namespace {

// The decimals of the value's text in scientific form: shortest, or with `precision`
// digits after the first and the trailing zeros dropped.
int decimalsOfText(double value, std::optional<int> precision) {
    std::array<char, 64> text{};
    const auto [end, error] = precision
                                  ? std::to_chars(text.data(), text.data() + text.size(), value,
                                                  std::chars_format::scientific, *precision)
                                  : std::to_chars(text.data(), text.data() + text.size(), value,
                                                  std::chars_format::scientific);
    if (error != std::errc())
        return 0;
    // "d.ddde+XX": the digits after the point, less the exponent.
    const std::string_view shortest(text.data(), static_cast<size_t>(end - text.data()));
    const size_t exponentAt = shortest.find('e');
    size_t lastDigit = exponentAt;
    while (lastDigit > 0 && shortest[lastDigit - 1] == '0')
        --lastDigit;
    const size_t pointAt = shortest.find('.');
    const int fraction = pointAt == std::string_view::npos || pointAt >= lastDigit
                             ? 0
                             : static_cast<int>(lastDigit - pointAt - 1);
    const int exponent = std::atoi(shortest.substr(exponentAt + 1).data());
    return std::clamp(fraction - exponent, 0, mostDecimals);
}

} // namespace

int CarriedDecimals(double value) {
    if (!std::isfinite(value) || value == 0.0)
        return 0;
    // A converted number carries the noise of its product (0.1 x 3 reads back as
    // 0.30000000000000004): 15 significant digits, as the grid shows it, are enough.
    return std::min(decimalsOfText(value, std::nullopt), decimalsOfText(value, 14));
}

double RoundedToDecimals(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    NumberBuffer text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed,
                      std::clamp(decimals, 0, mostDecimals));
    double rounded = value;
    if (error == std::errc())
        std::from_chars(text.data(), end, rounded);
    return rounded == 0.0 ? 0.0 : rounded; // no "-0"
}

ValueChange ChangeBetween(double from, double to) {
    const int decimals = std::max(CarriedDecimals(from), CarriedDecimals(to));
    ValueChange change;
    change.difference = RoundedToDecimals(to - from, decimals);
    if (from != 0.0)
        change.percent =
            RoundedToDecimals(100.0 * change.difference / std::fabs(from), std::max(decimals, 2));
    return change;
}
