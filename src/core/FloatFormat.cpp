#include "core/FloatFormat.h"

#include "core/DecimalRounding.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cstdint>

#include <charconv>
#include <cmath>

namespace {

constexpr int maxWidth = 100;
constexpr int maxPrecision = 50;

// Reads a run of decimal digits at pos, capped; -1 when there is none.
int readNumber(const QString& text, qsizetype& pos, int cap) {
    int value = -1;
    while (pos < text.size() && text[pos].isDigit()) {
        value = std::min(cap + 1, (value < 0 ? 0 : value * 10) + text[pos].digitValue());
        ++pos;
    }
    return value;
}

// The literal text between from and to, "%%" turned into "%"; nullopt on a lone '%'.
std::optional<QString> literalText(const QString& text, qsizetype from, qsizetype to) {
    QString literal;
    for (qsizetype i = from; i < to; ++i) {
        if (text[i] == u'%') {
            if (i + 1 >= to || text[i + 1] != u'%')
                return std::nullopt;
            ++i;
        }
        literal += text[i];
    }
    return literal;
}

} // namespace

std::optional<FloatFormat> FloatFormat::parse(const QString& text) {
    FloatFormat result;
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        if (i + 1 < text.size() && text[i + 1] == u'%') {
            ++i;
            continue;
        }
        start = i;
        break;
    }
    if (start < 0)
        return std::nullopt;
    const std::optional<QString> prefix = literalText(text, 0, start);
    if (!prefix)
        return std::nullopt;
    result.prefix_ = *prefix;

    qsizetype pos = start + 1;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c == u'-')
            result.leftAlign_ = true;
        else if (c == u'+')
            result.plusSign_ = true;
        else if (c == u' ')
            result.spaceSign_ = true;
        else if (c == u'0')
            result.zeroPad_ = true;
        else
            break;
    }
    const int width = readNumber(text, pos, maxWidth);
    if (width > maxWidth)
        return std::nullopt;
    result.width_ = std::max(width, 0);
    if (pos < text.size() && text[pos] == u'.') {
        ++pos;
        const int precision = readNumber(text, pos, maxPrecision);
        if (precision > maxPrecision)
            return std::nullopt;
        result.precision_ = std::max(precision, 0);
    }
    if (pos >= text.size())
        return std::nullopt;
    const char conversion = text[pos].toLatin1();
    if (QByteArrayView("fFeEgG").indexOf(conversion) < 0)
        return std::nullopt;
    result.conversion_ = conversion == 'F' ? 'f' : conversion;
    const std::optional<QString> suffix = literalText(text, pos + 1, text.size());
    if (!suffix)
        return std::nullopt;
    result.suffix_ = *suffix;
    return result;
}

namespace {

// "%.Nf" of a positive finite number through NearestScaledInteger: the whole number of
// units of the last place, written with the point before its last N digits. Returns the
// end of what it wrote, or nullptr where that path cannot be sure of the rounding.
char* fixedDigitsFast(char* out, double magnitude, int places) {
    const std::optional<std::uint64_t> units = NearestScaledInteger(magnitude, places);
    if (!units)
        return nullptr;
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, *units);
    const int count = static_cast<int>(written.ptr - digits);
    // At least one digit before the point: zeros in front of a short number of units.
    const int total = std::max(count, places + 1);
    const int zeros = total - count;
    char* p = out;
    for (int i = 0; i < total; ++i) {
        if (places > 0 && i == total - places)
            *p++ = '.';
        *p++ = i < zeros ? '0' : digits[i - zeros];
    }
    return p;
}

} // namespace

// The digits are those printf writes in the C locale (std::to_chars rounds the same way),
// whatever the C library's numeric locale; the decimal separator is the given locale's.
QString FloatFormat::format(double value, const QLocale& locale) const {
    // Room for the largest double in fixed notation: 309 digits, the point and the places.
    char digits[309 + 1 + maxPrecision + 8];
    char* end = nullptr;
    if (conversion_ == 'f' && std::isfinite(value))
        end = fixedDigitsFast(digits, std::fabs(value), precision_);
    if (!end) {
        const std::chars_format style =
            conversion_ == 'e' || conversion_ == 'E'   ? std::chars_format::scientific
            : conversion_ == 'g' || conversion_ == 'G' ? std::chars_format::general
                                                       : std::chars_format::fixed;
        end =
            std::to_chars(digits, digits + sizeof digits, std::fabs(value), style, precision_).ptr;
    }
    const bool upper = conversion_ == 'E' || conversion_ == 'G';
    bool hasPoint = false;
    for (char* p = digits; p < end; ++p) {
        if (upper && *p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
        hasPoint = hasPoint || *p == '.';
    }
    QString number = QString::fromLatin1(digits, end - digits);
    if (hasPoint) {
        const QString separator = DecimalSeparatorOf(locale);
        if (separator != QStringLiteral("."))
            number.replace(u'.', separator);
    }

    const char sign = std::signbit(value) ? '-' : plusSign_ ? '+' : spaceSign_ ? ' ' : '\0';
    const qsizetype signSize = sign ? 1 : 0;
    const qsizetype padding = std::max<qsizetype>(width_ - signSize - number.size(), 0);
    if (padding == 0 && !sign && prefix_.isEmpty() && suffix_.isEmpty())
        return number;

    QString text;
    text.reserve(prefix_.size() + padding + signSize + number.size() + suffix_.size());
    text += prefix_;
    const bool padInFront = padding > 0 && !leftAlign_;
    const bool zeros = padInFront && zeroPad_ && std::isfinite(value);
    if (padInFront && !zeros)
        text += QString(padding, u' ');
    if (sign)
        text += QLatin1Char(sign);
    if (zeros)
        text += QString(padding, u'0');
    text += number;
    if (padding > 0 && leftAlign_)
        text += QString(padding, u' ');
    text += suffix_;
    return text;
}
