#include "core/DecimalPlaces.h"

#include "core/Error.h"

std::optional<int> ParseDecimalPlaces(const QString& text) {
    if (text == asIsDecimalPlaces())
        return std::nullopt;
    // Compared with the allowed texts themselves, so that "+2", " 2" or "02" are refused.
    for (int places = 0; places <= maxDecimalPlaces; ++places) {
        if (text == QString::number(places))
            return places;
    }
    throw Error(QStringLiteral("Decimal places must be \"As is\" or a whole number from 0 to %1, "
                               "not \"%2\".")
                    .arg(maxDecimalPlaces)
                    .arg(text));
}

namespace {

bool allDigits(const QString& text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

} // namespace

QStringList decimalPlacesChoices() {
    QStringList choices{asIsDecimalPlaces()};
    for (int places = 0; places <= maxDecimalPlaces; ++places)
        choices.append(QString::number(places));
    return choices;
}

std::optional<QString> acceptedDecimalPlaces(const QString& entry) {
    const QString text = entry.trimmed();
    if (text.compare(asIsDecimalPlaces(), Qt::CaseInsensitive) == 0)
        return asIsDecimalPlaces();
    // Only ASCII digits: toInt alone would also take a sign or other scripts' digits.
    if (!allDigits(text))
        return std::nullopt;
    bool fits = false;
    const int places = text.toInt(&fits);
    if (!fits || places > maxDecimalPlaces)
        return std::nullopt;
    return QString::number(places);
}
