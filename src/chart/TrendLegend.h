#pragma once

#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QChart;
class QFontMetricsF;

// Where the legend's entries go in its area: rows of the text's height, a column filled
// before the next, as many columns as the entries need but none narrower than
// narrowestLegendColumn. Where they all fit so, each text is whole, broken between words
// onto as many rows as it needs (lines joined by "\n"); where not, each takes one row,
// cut with "…" to its column, and entries beyond the last place give way to one last
// entry, "… and N more", which has the whole column.
inline constexpr double narrowestLegendColumn = 90;
inline constexpr double legendSampleWidth = 18; // the sample of the line's pen
inline constexpr double legendSampleGap = 4;

struct LegendPlace {
    qsizetype entry = -1; // -1: the entry that counts those left out
    QPointF at;           // the top left of the entry's row
    QString text;         // as shown, cut to the column
};

struct LegendLayout {
    QList<LegendPlace> places;
    qsizetype leftOut = 0;
    double rowHeight = 0;
};

LegendLayout LayOutLegend(const QStringList& texts, const QFontMetricsF& metrics,
                          const QRectF& area);

// The legend of a trend chart, beside its plot area on the right: an entry per line, a
// sample of its pen and its legend text, the whole text as the entry's tooltip. The chart's
// right margin makes room for it, and it is laid out again whenever the chart is resized.
// It stands in for the chart's own legend, which is to be hidden: drawn as plain text
// items, it costs far less than that one, which lays out a rich-text document per series
// and leaves out the entries below its height.
struct LegendEntry {
    QString text;
    QPen pen;
};
void AddTrendLegend(QChart& chart, const QList<LegendEntry>& entries);
