/*
 * Provides the entries of the decimal places choice and checks what is typed there. Accepted text
 * is returned in the same spelling as the list's entries, so the two can be compared as text.
 */
#include "app/DecimalPlaces.h"

namespace {

bool allDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return !text.isEmpty();
}

} // namespace

QStringList decimalPlacesChoices()
{
    QStringList choices{asIsDecimalPlaces()};
    for (int places = 0; places <= maxDecimalPlaces; ++places) choices.append(QString::number(places));
    return choices;
}

std::optional<QString> acceptedDecimalPlaces(const QString& entry)
{
    // With surrounding blanks and leading zeros dropped, " 02 " becomes "2" as long as 2 is within
    // maxDecimalPlaces.
    const QString text = entry.trimmed();
    if (text.compare(asIsDecimalPlaces(), Qt::CaseInsensitive) == 0) return asIsDecimalPlaces();
    // Only ASCII digits: toInt alone would also take a sign or other scripts' digits.
    if (!allDigits(text)) return std::nullopt;
    // A row of digits too long for an int, such as "99999999999", fails here rather than wrapping
    // round.
    bool fits = false;
    const int places = text.toInt(&fits);
    if (!fits || places > maxDecimalPlaces) return std::nullopt;
    return QString::number(places);
}
