#include "widgets/TextAdvance.h"

#include <QFontMetricsF>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr char16_t summedCharacters[] = u"0123456789.,-+E";
constexpr int summedCount = std::size(summedCharacters) - 1;
constexpr qsizetype longestSummed = 64;

// Where a character stands in summedCharacters; -1 for any other.
int summedIndex(QChar c) {
    for (int i = 0; i < summedCount; ++i)
        if (c == QChar(summedCharacters[i]))
            return i;
    return -1;
}

// A text's width as the layout reports it: a whole number of 64ths of a pixel.
qint64 layoutUnits(const QFontMetricsF& metrics, const QString& text) {
    return std::llround(metrics.horizontalAdvance(text) * 64);
}

// horizontalAdvance rounds the layout's width half up to whole pixels.
int roundedPixels(qint64 units) {
    return static_cast<int>((units + 32) >> 6);
}

// The widths of the summed characters in one font, and whether the font sets them side
// by side unchanged: every pair, and longer mixed texts, measure as the sum of their
// characters.
struct CharacterWidths {
    explicit CharacterWidths(const QFontMetrics& fontMetrics) : metrics(fontMetrics) {
        const QFontMetricsF exact(metrics);
        for (int i = 0; i < summedCount; ++i)
            units[static_cast<size_t>(i)] = layoutUnits(exact, QString(QChar(summedCharacters[i])));
        additive = true;
        for (int a = 0; a < summedCount && additive; ++a)
            for (int b = 0; b < summedCount && additive; ++b)
                additive = layoutUnits(exact, QString(QChar(summedCharacters[a])) +
                                                  QChar(summedCharacters[b])) ==
                           units[static_cast<size_t>(a)] + units[static_cast<size_t>(b)];
        // Longer texts in a fixed mix of the characters, so that shaping over more than
        // two of them would show too.
        quint32 state = 12345;
        for (int sample = 0; sample < 24 && additive; ++sample) {
            QString text;
            qint64 sum = 0;
            for (int i = 0; i < 3 + sample; ++i) {
                state = state * 1664525u + 1013904223u;
                const int index = static_cast<int>((state >> 16) % summedCount);
                text += QChar(summedCharacters[index]);
                sum += units[static_cast<size_t>(index)];
            }
            additive = layoutUnits(exact, text) == sum;
        }
    }

    std::optional<int> width(const QString& text) const {
        if (!additive || text.size() > longestSummed)
            return std::nullopt;
        qint64 sum = 0;
        for (const QChar c : text) {
            const int index = summedIndex(c);
            if (index < 0)
                return std::nullopt;
            sum += units[static_cast<size_t>(index)];
        }
        return roundedPixels(sum);
    }

    QFontMetrics metrics;
    std::array<qint64, summedCount> units{};
    bool additive = false;
};

// The fonts a view paints in are few (its own, italic, bold): the widths of the last
// few are kept, the oldest given up for a new one.
const CharacterWidths& widthsFor(const QFontMetrics& metrics) {
    constexpr size_t kept = 4;
    thread_local std::array<std::unique_ptr<CharacterWidths>, kept> fonts;
    thread_local size_t next = 0;
    for (const auto& font : fonts)
        if (font && font->metrics == metrics)
            return *font;
    auto& slot = fonts[next];
    next = (next + 1) % kept;
    slot = std::make_unique<CharacterWidths>(metrics);
    return *slot;
}

} // namespace

int TextAdvance(const QFontMetrics& metrics, const QString& text) {
    if (text.isEmpty())
        return 0;
    if (summedIndex(text.front()) >= 0)
        if (const std::optional<int> summed = widthsFor(metrics).width(text))
            return *summed;
    return metrics.horizontalAdvance(text);
}
