/*
 * Turns the decimal-places text into a checked number by matching it against each permitted text.
 */
#include "search/DecimalPlaces.h"

#include "database/Error.h"

std::optional<int> ParseDecimalPlaces(const QString& text)
{
    if (text == asIsDecimalPlaces())
        return std::nullopt;
    // Compared with the allowed texts themselves, so that "+2", " 2" or "02" are refused.
    for (int places = 0; places <= maxDecimalPlaces; ++places) {
        if (text == QString::number(places))
            return places;
    }
    // Empty text and "11" end here too, as neither equals "As is" or one of "0" to "10".
    throw Error(QStringLiteral("Decimal places must be \"As is\" or a whole number from 0 to %1, "
                               "not \"%2\".")
                    .arg(maxDecimalPlaces)
                    .arg(text));
}
