#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

// Text widths in one font, each distinct text measured once.
class TextWidthCache {
public:
    explicit TextWidthCache(const QFont& font = QFont()) : font_(font), metrics_(font) {}

    const QFont& font() const { return font_; }
    int width(const QString& text)
    {
        auto found = widths_.constFind(text);
        if (found == widths_.constEnd()) found = widths_.insert(text, metrics_.horizontalAdvance(text));
        return *found;
    }

private:
    QFont font_;
    QFontMetrics metrics_;
    QHash<QString, int> widths_;
};
