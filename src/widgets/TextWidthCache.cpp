#include "widgets/TextWidthCache.h"

#include "widgets/CellText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr char16_t firstPrintable = 0x20;
constexpr char16_t lastPrintable = 0x7e;

// Without a branch per character, so that the loop runs over many at once.
bool isPrintableAscii(const QString& text) {
    bool other = false;
    for (const QChar c : text)
        other |= static_cast<char16_t>(c.unicode() - firstPrintable) >
                 static_cast<char16_t>(lastPrintable - firstPrintable);
    return !other;
}

} // namespace

TextWidthCache::TextWidthCache(const QFont& font, const QLocale& locale)
    : font_(font), metrics_(font), locale_(locale) {
    charWidths_.fill(0);
    for (char16_t code = firstPrintable; code <= lastPrintable; ++code) {
        charWidths_[code] = metrics_.horizontalAdvance(QChar(code));
        widestChar_ = std::max(widestChar_, charWidths_[code]);
    }
    separatorExtra_ = width(locale.decimalPoint()) - charWidths_[u'.'];
}

int TextWidthCache::width(const QString& text) {
    if (text.size() <= summedLength && isPrintableAscii(text)) {
        int sum = 0;
        for (const QChar c : text)
            sum += charWidths_[c.unicode()];
        return sum;
    }
    auto found = widths_.constFind(text);
    if (found == widths_.constEnd())
        found = widths_.insert(text, metrics_.horizontalAdvance(text));
    return *found;
}

std::optional<int> TextWidthCache::numberWidth(double value) const {
    // A number below the normal range has fewer digits of precision than 15.
    if (std::fpclassify(value) != FP_NORMAL)
        return std::nullopt;
    // The shortest digits that give the number back: "d.ddde±x". When there are at most
    // 15 of them they are the digits of the general text too, which rounds to 15.
    char shortest[48];
    const auto written =
        std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific);
    const char* e = std::find(shortest, written.ptr, 'e');
    int digits = 0;
    int digitsWidth = 0;
    for (const char* p = shortest; p < e; ++p) {
        if (*p >= '0' && *p <= '9') {
            ++digits;
            digitsWidth += charWidths_[static_cast<size_t>(*p)];
        }
    }
    if (digits > 15 || e == written.ptr)
        return std::nullopt;
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), written.ptr, exponent);

    // The characters of the general text: the sign, the digits, in fixed point the zeros
    // that place them and the separator, else the separator, "E" and the exponent.
    int width = (value < 0 ? charWidths_[u'-'] : 0) + digitsWidth;
    const int separator = charWidths_[u'.'] + separatorExtra_;
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0)
            width += -exponent * charWidths_[u'0'] + separator;
        else if (digits > exponent + 1)
            width += separator;
        else
            width += (exponent + 1 - digits) * charWidths_[u'0'];
        return width;
    }
    if (digits > 1)
        width += separator;
    char exponentText[8];
    const auto end = std::to_chars(exponentText, exponentText + sizeof exponentText, exponent);
    width += charWidths_[u'E'];
    for (const char* p = exponentText; p < end.ptr; ++p)
        width += charWidths_[static_cast<size_t>(*p)];
    return width;
}

int TextWidthCache::widestCell(int widest, const QVariant& value) {
    const auto widerOf = [&](const QString& text, int extra) {
        const bool mayBeWider = text.size() > summedLength ||
                                text.size() * widestChar_ + extra > widest ||
                                !isPrintableAscii(text);
        return mayBeWider ? std::max(widest, width(text) + extra) : widest;
    };
    // One look at the type: the cells of a large result are read once each, and mostly
    // from memory rather than the cache.
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<QString>())
        return widerOf(*static_cast<const QString*>(value.constData()), 0);
    if (!type.isValid())
        return widest;
    if (type == QMetaType::fromType<double>()) {
        if (const std::optional<int> summed = numberWidth(value.toDouble()))
            return std::max(widest, *summed);
        // Made with the point, which the C locale finds without asking the system, and
        // measured as if the locale's separator stood in its place.
        const QString text = CellText(value, QLocale::c());
        return widerOf(text, text.contains(u'.') ? separatorExtra_ : 0);
    }
    return widerOf(CellText(value, locale_), 0);
}
