#include "chart/TrendLegend.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The legend takes at most this share of the chart's width, whatever its texts, but
// may always take the narrowest width.
constexpr double legendShare = 0.35;
constexpr double narrowestLegend = 160;
constexpr double legendPadding = 8;

QString leftOutText(qsizetype count) {
    return u"\u2026 and %1 more"_s.arg(count);
}

// The width the texts ask for, each on one line.
double neededLegendWidth(const QList<LegendEntry>& entries, const QFontMetricsF& metrics) {
    double widest = metrics.horizontalAdvance(leftOutText(entries.size()));
    for (const LegendEntry& entry : entries)
        widest = std::max(widest, metrics.horizontalAdvance(entry.text));
    return std::ceil(widest) + legendSampleWidth + legendSampleGap + legendPadding;
}

double legendWidthFor(double needed, double chartWidth) {
    return std::ceil(std::min(needed, std::max(narrowestLegend, chartWidth * legendShare)));
}

// Places the entries' items in the container, for the area it has now.
void layOutItems(QGraphicsRectItem& legend, const QList<LegendEntry>& entries, const QFont& font,
                 const QBrush& brush, const QRectF& area) {
    const QList<QGraphicsItem*> before = legend.childItems();
    qDeleteAll(before);
    QStringList texts;
    for (const LegendEntry& entry : entries)
        texts << entry.text;
    const LegendLayout layout = LayOutLegend(texts, QFontMetricsF(font), area);
    for (const LegendPlace& place : layout.places) {
        auto* text = new QGraphicsSimpleTextItem(place.text, &legend);
        text->setFont(font);
        text->setBrush(brush);
        if (place.entry < 0) {
            text->setPos(place.at);
            QStringList left;
            for (qsizetype entry = texts.size() - layout.leftOut; entry < texts.size(); ++entry)
                left << texts.at(entry);
            text->setToolTip(left.join(u'\n'));
            continue;
        }
        const LegendEntry& entry = entries.at(place.entry);
        text->setPos(place.at.x() + legendSampleWidth + legendSampleGap, place.at.y());
        text->setToolTip(entry.text);
        const double middle = place.at.y() + layout.rowHeight / 2;
        auto* sample = new QGraphicsLineItem(place.at.x(), middle, place.at.x() + legendSampleWidth,
                                             middle, &legend);
        sample->setPen(entry.pen);
        sample->setToolTip(entry.text);
    }
}

// The text in lines no wider than `width`, broken between words; a word wider than that
// is cut.
QStringList wrapped(const QString& text, const QFontMetricsF& metrics, double width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        lines << metrics.elidedText(line, Qt::ElideRight, width);
        line = word;
    }
    lines << metrics.elidedText(line, Qt::ElideRight, width);
    return lines;
}

// Every entry whole, on as many rows as its wrapped text needs, in the fewest columns
// that hold them all; false when no number of columns does.
bool layOutWrapped(const QStringList& texts, const QFontMetricsF& metrics, const QRectF& area,
                   qsizetype rows, qsizetype mostColumns, LegendLayout& layout) {
    for (qsizetype columns = 1; columns <= mostColumns; ++columns) {
        const double columnWidth = area.width() / static_cast<double>(columns);
        const double textWidth = columnWidth - legendSampleWidth - legendSampleGap;
        QList<LegendPlace> places;
        qsizetype column = 0;
        qsizetype row = 0;
        bool fits = true;
        for (qsizetype entry = 0; entry < texts.size() && fits; ++entry) {
            const QStringList lines = wrapped(texts.at(entry), metrics, textWidth);
            if (row + lines.size() > rows) {
                ++column;
                row = 0;
            }
            fits = column < columns && lines.size() <= rows;
            const QPointF at(area.left() + static_cast<double>(column) * columnWidth,
                             area.top() + static_cast<double>(row) * layout.rowHeight);
            places.append({entry, at, lines.join(u'\n')});
            row += lines.size();
        }
        if (fits) {
            layout.places = places;
            return true;
        }
    }
    return false;
}

} // namespace

LegendLayout LayOutLegend(const QStringList& texts, const QFontMetricsF& metrics,
                          const QRectF& area) {
    LegendLayout layout;
    layout.rowHeight = std::ceil(metrics.height()) + 2;
    if (texts.isEmpty())
        return layout;
    const auto rows =
        std::max<qsizetype>(1, static_cast<qsizetype>(area.height() / layout.rowHeight));
    const auto mostColumns =
        std::max<qsizetype>(1, static_cast<qsizetype>(area.width() / narrowestLegendColumn));
    if (layOutWrapped(texts, metrics, area, rows, mostColumns, layout))
        return layout;
    // Too many to show whole: a row each, cut to the column.
    const qsizetype columns = std::min(mostColumns, (texts.size() + rows - 1) / rows);
    const qsizetype places = rows * columns;
    const qsizetype shown = texts.size() <= places ? texts.size() : places - 1;
    layout.leftOut = texts.size() - shown;
    const double columnWidth = area.width() / static_cast<double>(columns);
    const double textWidth = columnWidth - legendSampleWidth - legendSampleGap;
    auto placeAt = [&](qsizetype index, qsizetype entry, const QString& text, double width) {
        const QPointF at(area.left() + static_cast<double>(index / rows) * columnWidth,
                         area.top() + static_cast<double>(index % rows) * layout.rowHeight);
        layout.places.append({entry, at, metrics.elidedText(text, Qt::ElideRight, width)});
    };
    for (qsizetype entry = 0; entry < shown; ++entry)
        placeAt(entry, entry, texts.at(entry), textWidth);
    // The count has no sample: it takes the whole column.
    if (layout.leftOut > 0)
        placeAt(shown, -1, leftOutText(layout.leftOut), columnWidth);
    return layout;
}

void AddTrendLegend(QChart& chart, const QList<LegendEntry>& entries) {
    if (entries.isEmpty())
        return;
    const QFont font = chart.legend()->font();
    const double needed = neededLegendWidth(entries, QFontMetricsF(font));
    const QMargins around = chart.margins();

    // The entries' items are children of one item of the chart's, made anew at each size,
    // and the chart's right margin follows the legend's width at that size.
    auto* legend = new QGraphicsRectItem(&chart);
    legend->setPen(Qt::NoPen);
    const QBrush brush = chart.legend()->labelBrush();
    auto layOut = [&chart, legend, entries, font, brush, needed, around] {
        const QSizeF size = chart.size();
        const double width = legendWidthFor(needed, size.width());
        const QMargins margins = around + QMargins(0, 0, static_cast<int>(width), 0);
        if (chart.margins() != margins)
            chart.setMargins(margins);
        const QRectF area(size.width() - around.right() - width + legendPadding, around.top(),
                          width - legendPadding, size.height() - around.top() - around.bottom());
        layOutItems(*legend, entries, font, brush, area);
    };
    QObject::connect(&chart, &QGraphicsWidget::geometryChanged, &chart, layOut);
    layOut();
}
