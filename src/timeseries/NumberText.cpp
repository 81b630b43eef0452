/*
 * Writes numbers as text in a general and a fixed-point form, with the decimal separator passed in
 * or taken from the user's locale. std::to_chars does the rounding and writes a point whatever the
 * locale, so the separator is put in afterwards. The general form takes the scientific text apart
 * into digits and exponent and lays them out again; the fixed form falls back on it when its own
 * conversion fails.
 */
#include "timeseries/NumberText.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr int significantDigits = 15;

QString notFiniteText(long double value)
{
    // NaN goes first: it compares false with 0, so the sign test below would name it INF.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

QChar RegionalDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // Callers take a single QChar, so only the first character of the locale's text is kept.
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QString GeneralNumberText(long double value, QChar decimalSeparator)
{
    // Has to come before the parsing below, which relies on an exponent mark that the text of an
    // infinity lacks.
    if (!std::isfinite(value))
        return notFiniteText(value);
    if (value == 0)
        return QStringLiteral("0"); // also for negative zero

    // Rounded once to 15 significant digits: "d.dddddddddddddde<exponent>".
    std::array<char, 64> buffer{};
    // One digit stands before the point, hence 14 decimals for 15 significant digits: 12.5 gives
    // 1.25000000000000e+01.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer.data(), static_cast<size_t>(written.ptr - buffer.data()));

    const bool negative = text.front() == '-';
    const size_t mantissaStart = negative ? 1 : 0;
    const size_t exponentMark = text.find('e');
    std::string digits; // the 15 significant digits without the point
    for (size_t i = mantissaStart; i < exponentMark; ++i) {
        if (text[i] != '.')
            digits += text[i];
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(exponentMark + 1);
    // from_chars accepts a minus sign but no plus, so "+01" is read from its 0 and gives 1, while
    // "-05" gives -5.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    // 100 is left with the digit "1" and exponent 2; the layout below puts its zeros back.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString result;
    if (negative)
        result += QLatin1Char('-');
    const auto appendDigits = [&result](std::string_view part) {
        for (const char c : part)
            result += QLatin1Char(c);
    };

    // The exponent is the one after rounding: 999999999999999.9 has already become 1 with exponent
    // 15 and takes the E form.
    if (exponent >= -4 && exponent < significantDigits) {
        if (exponent < 0) {
            result += QLatin1Char('0');
            result += decimalSeparator;
            // 0.00125 has exponent -3, so two zeros stand between the separator and "125".
            result += QString(-exponent - 1, QLatin1Char('0'));
            appendDigits(digits);
        } else {
            const size_t integerDigits = static_cast<size_t>(exponent) + 1;
            // 1200 has the digits "12" and four integer places, so two zeros follow; 12.5 has
            // "125" and two places, so the separator goes after "12".
            if (digits.size() <= integerDigits) {
                appendDigits(digits);
                result += QString(static_cast<qsizetype>(integerDigits - digits.size()),
                                  QLatin1Char('0'));
            } else {
                appendDigits(std::string_view(digits).substr(0, integerDigits));
                result += decimalSeparator;
                appendDigits(std::string_view(digits).substr(integerDigits));
            }
        }
        return result;
    }

    appendDigits(std::string_view(digits).substr(0, 1));
    if (digits.size() > 1) {
        result += decimalSeparator;
        appendDigits(std::string_view(digits).substr(1));
    }
    result += QLatin1Char('E');
    result += QString::number(exponent);
    return result;
}

QString GeneralNumberText(long double value)
{
    return GeneralNumberText(value, RegionalDecimalSeparator());
}

QString FixedNumberText(double value, int decimals, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return notFiniteText(value);
    // Wide enough for the largest double written out with ten decimals and more.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, decimals);
    // Reached when the text outgrows the buffer, for instance with 400 decimals; the number is
    // then given in general form instead of cut short.
    if (written.ec != std::errc())
        return GeneralNumberText(value, decimalSeparator);
    QString result;
    result.reserve(written.ptr - buffer.data());
    for (const char* c = buffer.data(); c != written.ptr; ++c)
        result += *c == '.' ? decimalSeparator : QChar(QLatin1Char(*c));
    return result;
}

QString FixedNumberText(double value, int decimals)
{
    return FixedNumberText(value, decimals, RegionalDecimalSeparator());
}
