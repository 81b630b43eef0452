#pragma once

#include <optional>

// The decimals a stored number carries: those of the shortest text that reads back as
// it, at most 15 significant digits (12.5: 1, 776043.495743: 6, 1E20: 0, 5E-5: 5,
// 0.1 x 3: 1).
int CarriedDecimals(double value);

// The value rounded to so many decimals, as the nearest double to the rounded text.
double RoundedToDecimals(double value, int decimals);

// How a number changed from `from` to `to`: the difference and the change in percent
// (none when from is 0), rounded to the decimals the two numbers carry, so that they
// read as a person subtracting them would write them (-13848.39842, not
// -13848.3984200001). The percentage keeps at least two decimals.
struct ValueChange {
    double difference = 0.0;
    std::optional<double> percent;
};
ValueChange ChangeBetween(double from, double to);
