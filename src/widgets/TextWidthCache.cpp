#include "widgets/TextWidthCache.h"

#include "widgets/CellText.h"

#include <algorithm>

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
        // Made with the point, which the C locale finds without asking the system, and
        // measured as if the locale's separator stood in its place.
        const QString text = cellText(value, QLocale::c());
        return widerOf(text, text.contains(u'.') ? separatorExtra_ : 0);
    }
    return widerOf(cellText(value, locale_), 0);
}
