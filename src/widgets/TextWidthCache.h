#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

#include <array>

// Text widths in one font for fitting columns. Each distinct text is measured once;
// short texts of printable ASCII (most numbers, codes and years) are summed from a
// table of character widths instead, which ignores kerning and so errs, if at all,
// on the wide side.
class TextWidthCache {
public:
    explicit TextWidthCache(const QFont& font = QFont());

    const QFont& font() const { return font_; }
    int width(const QString& text);

private:
    static constexpr int summedLength = 64;

    QFont font_;
    QFontMetrics metrics_;
    std::array<int, 128> charWidths_{}; // -1 until measured
    QHash<QString, int> widths_;
};
