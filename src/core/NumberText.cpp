#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Works in a small character buffer, since grids make this text for every number they
// show or measure.
template <typename Float> QString numberText(Float value, const QLocale& locale) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // 15 significant digits, rounded correctly: "d.dddddddddddddde±x".
    char scientific[64];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, value,
                                       std::chars_format::scientific, 14);
    *written.ptr = '\0';
    const bool negative = scientific[0] == '-';
    const char* mantissa = scientific + (negative ? 1 : 0);
    const char* e = mantissa;
    while (*e != 'e')
        ++e;
    const int exponent = std::atoi(e + 1);
    char digits[20];
    int digitCount = 0;
    for (const char* p = mantissa; p < e; ++p)
        if (*p != '.')
            digits[digitCount++] = *p;
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;

    char out[64];
    int n = 0;
    bool hasSeparator = false;
    if (negative)
        out[n++] = '-';
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            out[n++] = '0';
            out[n++] = '.';
            hasSeparator = true;
            for (int i = 0; i < -exponent - 1; ++i)
                out[n++] = '0';
            for (int i = 0; i < digitCount; ++i)
                out[n++] = digits[i];
        } else {
            for (int i = 0; i <= exponent; ++i)
                out[n++] = i < digitCount ? digits[i] : '0';
            if (digitCount > exponent + 1) {
                out[n++] = '.';
                hasSeparator = true;
                for (int i = exponent + 1; i < digitCount; ++i)
                    out[n++] = digits[i];
            }
        }
    } else {
        out[n++] = digits[0];
        if (digitCount > 1) {
            out[n++] = '.';
            hasSeparator = true;
            for (int i = 1; i < digitCount; ++i)
                out[n++] = digits[i];
        }
        out[n++] = 'E';
        const auto exponentEnd = std::to_chars(out + n, out + sizeof out, exponent);
        n = static_cast<int>(exponentEnd.ptr - out);
    }
    QString text = QString::fromLatin1(out, n);
    if (hasSeparator) {
        const QString separator = locale.decimalPoint();
        if (separator != QStringLiteral("."))
            text.replace(u'.', separator);
    }
    return text;
}

} // namespace

QString generalNumberText(long double value, const QLocale& locale) {
    return numberText(value, locale);
}

QString generalNumberText(double value, const QLocale& locale) {
    return numberText(value, locale);
}
