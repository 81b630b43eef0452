/*
 * Rounds through decimal text: the double is printed with the wanted number of places, then parsed
 * back, so the printing decides ties. The SQL function screens nulls, negative places and integers
 * before it calls the rounding.
 */
#include "jet/JetRound.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>

namespace jet {

std::optional<double> RoundHalfEven(double value, int places) {
    if (places < 0)
        return std::nullopt;
    // With 2.675 and 2 places, the stored double lies just below the tie, so the text is "2.67".
    if (!std::isfinite(value) || places > 340)
        return value;
    // to_chars with a precision rounds the exact binary value, ties to even.
    char text[400];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, places);
    // Text too long for the buffer means a number so large that it has no fraction to round.
    if (written.ec != std::errc())
        return value;
    double rounded = 0;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

namespace {

void jetRound(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL ||
        (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_NULL)) {
        sqlite3_result_null(context);
        return;
    }
    const int places = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    if (places < 0) {
        sqlite3_result_error(context, "Invalid procedure call or argument.", -1);
        return;
    }
    // Integers skip the double, which would lose digits above 2^53.
    if (sqlite3_value_numeric_type(argv[0]) == SQLITE_INTEGER) {
        sqlite3_result_int64(context, sqlite3_value_int64(argv[0]));
        return;
    }
    sqlite3_result_double(context, *RoundHalfEven(sqlite3_value_double(argv[0]), places));
}

} // namespace

void RegisterJetRound(sqlite3* db) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function(db, "round", 1, flags, nullptr, jetRound, nullptr, nullptr);
    sqlite3_create_function(db, "round", 2, flags, nullptr, jetRound, nullptr, nullptr);
}

} // namespace jet
