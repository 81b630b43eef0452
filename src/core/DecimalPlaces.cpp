/*
 * Makes decimal-places values from a number, a stored text or a typed entry, and turns them back
 * into text. parse throws Error on a text it does not know, while accept returns nullopt. Both
 * pass a number through digits, the one place that sets it, after its range check.
 */
#include "core/DecimalPlaces.h"

#include "core/Error.h"

namespace {

QString asIsText() {
    return QStringLiteral("As is");
}

bool allDigits(const QString& text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    // Empty text passes the loop, so it is refused here.
    return !text.isEmpty();
}

} // namespace

DecimalPlaces DecimalPlaces::digits(int n) {
    if (n < 0 || n > maximum)
        throw Error(QStringLiteral("%1 decimal places cannot be shown.").arg(n));
    DecimalPlaces places;
    places.digits_ = n;
    return places;
}

DecimalPlaces DecimalPlaces::parse(const QString& text) {
    if (text == asIsText())
        return asIs();
    // Compared with the allowed texts themselves, so that "+2", " 2" or "02" are refused.
    for (int n = 0; n <= maximum; ++n) {
        if (text == QString::number(n))
            return digits(n);
    }
    // The text goes in last, so that a "%1" inside it is not taken for a placeholder.
    throw Error(QStringLiteral("Decimal places must be \"As is\" or a whole number from 0 to %1, "
                               "not \"%2\".")
                    .arg(maximum)
                    .arg(text));
}

std::optional<DecimalPlaces> DecimalPlaces::accept(const QString& entry) {
    const QString text = entry.trimmed();
    if (text.compare(asIsText(), Qt::CaseInsensitive) == 0)
        return asIs();
    // Only ASCII digits: toInt alone would also take a sign or other scripts' digits.
    if (!allDigits(text))
        return std::nullopt;
    bool fits = false;
    const int n = text.toInt(&fits);
    // A run of digits too long for an int clears fits; "007" gives 7 and "11" is refused.
    if (!fits || n > maximum)
        return std::nullopt;
    return digits(n);
}

QStringList DecimalPlaces::choices() {
    QStringList choices{asIsText()};
    for (int n = 0; n <= maximum; ++n)
        choices.append(QString::number(n));
    return choices;
}

QString DecimalPlaces::text() const {
    // Tests whether a number is set, not its value: 0 places gives "0", not "As is".
    return digits_ ? QString::number(*digits_) : asIsText();
}
