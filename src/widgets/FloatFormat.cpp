/*
 * Splits a printf-style text with a single floating-point conversion into literal parts, flags,
 * width and precision, and later formats values from those parts. The pattern handed to the C
 * library is picked from constants, never taken from the text; sign, padding and decimal separator
 * are applied here. parse gives no value for a text it cannot take in full.
 */
#include "widgets/FloatFormat.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int maxWidth = 100;
constexpr int maxPrecision = 50;

// Reads a run of decimal digits at pos, capped; -1 when there is none.
int readNumber(const QString& text, qsizetype& pos, int cap)
{
    int value = -1;
    while (pos < text.size() && text[pos].isDigit()) {
        // Stops at cap + 1, so a long run of digits cannot overflow and the caller still sees that
        // the limit was passed. With cap 100, "1234" runs through 1, 12, 101 and 101.
        value = std::min(cap + 1, (value < 0 ? 0 : value * 10) + text[pos].digitValue());
        ++pos;
    }
    return value;
}

// Appends literal text, turning "%%" into "%"; false on a lone '%'.
bool appendLiteral(const QString& text, qsizetype from, qsizetype to, QString& out)
{
    for (qsizetype i = from; i < to; ++i) {
        if (text[i] == u'%') {
            if (i + 1 >= to || text[i + 1] != u'%') return false;
            ++i;
        }
        out += text[i];
    }
    return true;
}

} // namespace

std::optional<FloatFormat> FloatFormat::parse(const QString& text)
{
    FloatFormat result;
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%') continue;
        // Steps over both signs of an escaped pair, so "100%% %f" finds its conversion at the
        // third '%'.
        if (i + 1 < text.size() && text[i + 1] == u'%') {
            ++i;
            continue;
        }
        start = i;
        break;
    }
    if (start < 0 || !appendLiteral(text, 0, start, result.prefix_)) return std::nullopt;

    qsizetype pos = start + 1;
    // Flags may come in any order and repeat. Leading zeros are used up here, so a width never
    // starts with 0.
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c == u'-') result.leftAlign_ = true;
        else if (c == u'+') result.plusSign_ = true;
        else if (c == u' ') result.spaceSign_ = true;
        else if (c == u'0') result.zeroPad_ = true;
        else break;
    }
    const int width = readNumber(text, pos, maxWidth);
    if (width > maxWidth) return std::nullopt;
    result.width_ = std::max(width, 0);
    if (pos < text.size() && text[pos] == u'.') {
        ++pos;
        const int precision = readNumber(text, pos, maxPrecision);
        if (precision > maxPrecision) return std::nullopt;
        // A point without digits means precision 0, as in printf; without a point the default
        // precision stays.
        result.precision_ = std::max(precision, 0);
    }
    if (pos >= text.size()) return std::nullopt;
    const char conversion = text[pos].toLatin1();
    if (QByteArrayView("fFeEgG").indexOf(conversion) < 0) return std::nullopt;
    result.conversion_ = conversion == 'F' ? 'f' : conversion;
    // A second conversion in the rest of the text shows up as a lone '%' and makes the whole text
    // fail.
    if (!appendLiteral(text, pos + 1, text.size(), result.suffix_)) return std::nullopt;
    return result;
}

// The digits come from the C library, which rounds exactly as printf does; only
// formats fixed here are passed to it.
QString FloatFormat::format(double value, const QLocale& locale) const
{
    const char* pattern = conversion_ == 'e' ? "%.*e"
        : conversion_ == 'E'                 ? "%.*E"
        : conversion_ == 'g'                 ? "%.*g"
        : conversion_ == 'G'                 ? "%.*G"
                                             : "%.*f";
    // The sign is left out here so that zeros can later go between it and the digits.
    const double magnitude = std::fabs(value);
    char small[64];
    const int length = std::snprintf(small, sizeof small, pattern, precision_, magnitude);
    QString number;
    // snprintf returns the length it needed, even when the buffer was too small. 1e300 with two
    // decimals needs 304 characters, so it is printed again into a buffer of that size plus the
    // terminator.
    if (length >= 0 && length < static_cast<int>(sizeof small)) {
        number = QString::fromLatin1(small, length);
    } else { // a huge number in fixed notation
        std::vector<char> buffer(static_cast<size_t>(std::max(length, 0)) + 1);
        std::snprintf(buffer.data(), buffer.size(), pattern, precision_, magnitude);
        number = QString::fromLatin1(buffer.data());
    }
    const QString separator = locale.decimalPoint();
    if (separator != QStringLiteral(".")) number.replace(u'.', separator);

    QString sign;
    // signbit also catches negative zero and values that round to zero: -0.04 with one decimal
    // gives "-0.0", as printf does.
    if (std::signbit(value)) sign = QStringLiteral("-");
    else if (plusSign_) sign = QStringLiteral("+");
    else if (spaceSign_) sign = QStringLiteral(" ");

    // For -3.14159 with width 8 and precision 2, the sign takes 1 and "3.14" takes 4, leaving 3:
    // "-0003.14" with zero padding, otherwise three spaces before or after. Left alignment wins
    // over zeros, and infinity and NaN are padded with spaces only.
    const qsizetype padding = width_ - sign.size() - number.size();
    QString body;
    if (padding <= 0) body = sign + number;
    else if (leftAlign_) body = sign + number + QString(padding, u' ');
    else if (zeroPad_ && std::isfinite(value)) body = sign + QString(padding, u'0') + number;
    else body = QString(padding, u' ') + sign + number;
    return prefix_ + body + suffix_;
}
