#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The decimal-places option: "As is" (nullopt) or a whole number from 0 to 10, written in
// decimal digits without sign or blanks. Any other text raises Error, so that only a
// checked number ever reaches a statement or a format.
std::optional<int> ParseDecimalPlaces(const QString& text);

// The option's text for numbers as stored.
inline QString asIsDecimalPlaces() {
    return QStringLiteral("As is");
}

inline constexpr int maxDecimalPlaces = 10;

// The decimal-places option as the options dialog lists and takes it: "As is" (numbers
// as stored) or a whole number of digits after the decimal point from 0 to 10.

// The entries of the decimal-places list: "As is", "0" ... "10".
QStringList decimalPlacesChoices();

// The option value an entry stands for, written as the readers expect it ("As is", or
// decimal digits without sign or blanks); nullopt when the entry is none of these.
// Blanks around the entry, leading zeros and the letter case of "As is" are forgiven.
std::optional<QString> acceptedDecimalPlaces(const QString& entry);
