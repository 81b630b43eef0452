#pragma once

#include <optional>

struct sqlite3;

namespace jet {

// Jet's round: to places decimals, a value exactly halfway going to the even
// neighbour (round(2.5, 0) = 2, round(0.125, 2) = 0.12). Decided on the double's
// exact decimal value. nullopt for a negative number of places.
std::optional<double> RoundHalfEven(double value, int places);

// Replaces the engine's round(x) and round(x, n) with Jet's.
void RegisterJetRound(sqlite3* db);

} // namespace jet
