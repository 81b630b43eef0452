#pragma once

#include <QString>

#include <optional>

// The decimal-places option: "As is" (nullopt) or a whole number from 0 to 10, written in
// decimal digits without sign or blanks. Any other text raises Error, so that only a
// checked number ever reaches a statement or a format.
std::optional<int> ParseDecimalPlaces(const QString& text);

// The option's text for numbers as stored.
inline QString asIsDecimalPlaces()
{
    return QStringLiteral("As is");
}

inline constexpr int maxDecimalPlaces = 10;
