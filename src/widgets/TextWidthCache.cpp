#include "widgets/TextWidthCache.h"

TextWidthCache::TextWidthCache(const QFont& font) : font_(font), metrics_(font) {
    charWidths_.fill(-1);
}

int TextWidthCache::width(const QString& text) {
    if (text.size() <= summedLength) {
        int sum = 0;
        bool ascii = true;
        for (const QChar c : text) {
            const char16_t code = c.unicode();
            if (code < 0x20 || code > 0x7e) {
                ascii = false;
                break;
            }
            int& charWidth = charWidths_[code];
            if (charWidth < 0)
                charWidth = metrics_.horizontalAdvance(c);
            sum += charWidth;
        }
        if (ascii)
            return sum;
    }
    auto found = widths_.constFind(text);
    if (found == widths_.constEnd())
        found = widths_.insert(text, metrics_.horizontalAdvance(text));
    return *found;
}
