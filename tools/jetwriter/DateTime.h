#pragma once

#include <optional>
#include <string_view>

// Jet dates: a double counting days since 1899-12-30 00:00, the fraction being the time of day.
namespace jetwriter {

// Parses 'YYYY-MM-DD', 'YYYY-MM-DD HH:MM', 'YYYY-MM-DD HH:MM:SS' (also with 'T' and
// fractional seconds). Returns nothing for anything else or an impossible date.
std::optional<double> ParseIsoDateTime(std::string_view text);

// Days since 1899-12-30 for a civil date and a time of day. Before 1899-12-30 Jet keeps
// the time as a positive fraction on a negative day count (-1.25 = 1899-12-29 06:00).
double JetDate(int year, int month, int day, double secondsOfDay);

// The dates Jet holds: 100-01-01 to 9999-12-31 23:59:59.
inline constexpr double minJetDate = -657434.0;
inline constexpr double maxJetDate = 2958465.999988426;
inline bool IsJetDate(double days) {
    return days >= minJetDate && days <= maxJetDate; // false for NaN
}

// The current time as a Jet date (UTC).
double CurrentJetDate();

} // namespace jetwriter
