#include "core/NumberText.h"

#include "core/DecimalRounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// A number's significant digits, at most 15 and without trailing zeros, and the decimal
// exponent of the first.
struct Digits {
    char digits[20];
    int count = 0;
    int exponent = 0;
};

// Reads "d.ddde±x" as std::to_chars writes it in scientific form, without its sign.
Digits digitsOfScientific(const char* begin, const char* end) {
    Digits result;
    const char* p = begin;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.')
            result.digits[result.count++] = *p;
    ++p;
    const bool negativeExponent = *p == '-';
    ++p;
    for (; p < end; ++p)
        result.exponent = result.exponent * 10 + (*p - '0');
    if (negativeExponent)
        result.exponent = -result.exponent;
    return result;
}

// 15 significant digits, rounded correctly, the slow exact way: "d.dddddddddddddde±x".
template <typename Float> Digits roundedDigitsExactly(Float magnitude) {
    char scientific[64];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                                       std::chars_format::scientific, 14);
    return digitsOfScientific(scientific, written.ptr);
}

// The same digits in long double where that is sure, else the exact way.
template <typename Float>
Digits roundedDigits(Float magnitude, std::optional<int> firstDigit = std::nullopt) {
    const std::optional<SignificantDigits> fast = FifteenSignificantDigits(magnitude, firstDigit);
    if (!fast)
        return roundedDigitsExactly(magnitude);
    Digits result;
    result.exponent = fast->exponent;
    std::uint64_t rest = fast->digits;
    for (int i = 14; i >= 0; --i) {
        result.digits[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    result.count = 15;
    return result;
}

// A double whose shortest round-trip text has at most 15 significant digits has exactly
// those as its 15-digit rounding (a double's spacing is far below a unit of the 15th
// digit, where the number is normal); only the others need rounding.
Digits digitsOf(double magnitude) {
    if (!std::isnormal(magnitude))
        return roundedDigitsExactly(magnitude);
    char shortest[32];
    const auto written = std::to_chars(shortest, shortest + sizeof shortest, magnitude,
                                       std::chars_format::scientific);
    Digits result = digitsOfScientific(shortest, written.ptr);
    if (result.count <= 15)
        return result;
    return roundedDigits(magnitude, result.exponent);
}

Digits digitsOf(long double magnitude) {
    const auto asDouble = static_cast<double>(magnitude);
    if (static_cast<long double>(asDouble) == magnitude)
        return digitsOf(asDouble);
    return roundedDigits(magnitude);
}

// Writes the text with the point as separator into a small character buffer, since grids
// make this text for every number they show or measure; returns its length.
template <typename Float> int numberChars(Float value, char (&out)[64], bool& hasSeparator) {
    hasSeparator = false;
    const auto written = [&out](const char* text) {
        const int n = static_cast<int>(std::strlen(text));
        std::memcpy(out, text, static_cast<size_t>(n));
        return n;
    };
    if (std::isnan(value))
        return written("NAN");
    if (std::isinf(value))
        return written(value < 0 ? "-INF" : "INF");
    if (value == 0)
        return written("0");

    const bool negative = std::signbit(value);
    Digits rounded = digitsOf(std::fabs(value));
    const int exponent = rounded.exponent;
    const char* digits = rounded.digits;
    int digitCount = rounded.count;
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;

    int n = 0;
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
    return n;
}

template <typename Float> QString numberText(Float value, const QLocale& locale) {
    char out[64];
    bool hasSeparator = false;
    const int n = numberChars(value, out, hasSeparator);
    QString text = QString::fromLatin1(out, n);
    if (hasSeparator) {
        const QString separator = DecimalSeparatorOf(locale);
        if (separator != QStringLiteral("."))
            text.replace(u'.', separator);
    }
    return text;
}

} // namespace

QString GeneralNumberText(long double value, const QLocale& locale) {
    return numberText(value, locale);
}

QString GeneralNumberText(double value, const QLocale& locale) {
    return numberText(value, locale);
}

void AppendGeneralNumberText(QString& text, double value, QStringView separator) {
    char out[64];
    bool hasSeparator = false;
    const int n = numberChars(value, out, hasSeparator);
    if (!hasSeparator || separator == u".") {
        text.append(QLatin1StringView(out, n));
        return;
    }
    const int point = static_cast<int>(std::find(out, out + n, '.') - out);
    text.append(QLatin1StringView(out, point));
    text.append(separator);
    text.append(QLatin1StringView(out + point + 1, n - point - 1));
}

QString DecimalSeparatorOf(const QLocale& locale) {
    static const QLocale c = QLocale::c();
    if (locale == c)
        return QStringLiteral(".");
    thread_local QLocale asked = c;
    thread_local QString separator = QStringLiteral(".");
    if (!(locale == asked)) {
        asked = locale;
        separator = locale.decimalPoint();
    }
    return separator;
}
