/*
 * Writes a number with up to 15 significant digits, plain for decimal exponents from -4 to 14 and
 * with an E beyond; the double overload only widens its value and calls the other.
 */
#include "widgets/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

QString generalNumberText(long double value, const QLocale& locale)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Catches negative zero too, which would otherwise get a minus sign.
    if (value == 0) return QStringLiteral("0");

    // Rounding to 15 significant digits is left to the C library, which rounds
    // correctly; the digits and the decimal exponent are then read back from its text.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14Le", value);
    const QString text = QString::fromLatin1(buffer);
    const auto ePos = text.indexOf(u'e');
    const bool negative = text.startsWith(u'-');
    QString digits = text.left(ePos);
    digits.remove(u'-').remove(u'.');
    const int exponent = text.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0')) digits.chop(1);

    const QString separator = locale.decimalPoint();
    QString result = negative ? QStringLiteral("-") : QString();
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            // 0.00123 has digits 123 and exponent -3, so two zeros go before them.
            result += u'0' + separator + QString(-exponent - 1, u'0') + digits;
        } else if (digits.size() <= exponent + 1) {
            // 1500 has digits 15 and exponent 3, so two zeros are put back.
            result += digits + QString(exponent + 1 - digits.size(), u'0');
        } else {
            // 12.5 has digits 125 and exponent 1, so the separator follows two digits.
            result += digits.left(exponent + 1) + separator + digits.mid(exponent + 1);
        }
    } else {
        result += digits.left(1);
        if (digits.size() > 1) result += separator + digits.mid(1);
        result += u'E' + QString::number(exponent);
    }
    return result;
}

QString generalNumberText(double value, const QLocale& locale)
{
    return generalNumberText(static_cast<long double>(value), locale);
}
