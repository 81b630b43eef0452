#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

// Text widths in one font for fitting columns. Each distinct text is measured once;
// short texts of printable ASCII (most numbers, codes and years) are summed from a
// table of character widths instead, which ignores kerning and so errs, if at all,
// on the wide side.
class TextWidthCache {
public:
    // Numbers are measured with the locale's decimal separator.
    explicit TextWidthCache(const QFont& font = QFont(), const QLocale& locale = QLocale());

    const QFont& font() const { return font_; }
    const QLocale& locale() const { return locale_; }
    int width(const QString& text);

    // The larger of `widest` and the width of the value's text as a grid shows it
    // (cellText). A text value is read where it is, without a copy; a text that cannot be
    // wider is not measured: one of printable ASCII is no wider than its length times the
    // widest such character, which passes over most texts of a column.
    int widestCell(int widest, const QVariant& value);

private:
    static constexpr int summedLength = 64;

    // The width of a number's general text (cellText) summed from the characters it has,
    // without making it; none when that is not known from the number's shortest digits.
    std::optional<int> numberWidth(double value) const;

    QFont font_;
    QFontMetrics metrics_;
    std::array<int, 128> charWidths_{}; // every printable ASCII character, measured at once
    int widestChar_ = 0;                // the widest of them
    QHash<QString, int> widths_;
    QLocale locale_;
    int separatorExtra_ = 0; // the locale's decimal separator less the point
};
