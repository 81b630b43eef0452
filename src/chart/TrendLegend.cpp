/*
 * Fits a chart's legend into a rectangle by working out a grid of rows and columns, then placing
 * the entries in it by index. The size of the grid decides how many texts are shown and whether a
 * count of the others is needed. Positions and cut texts are returned as data; nothing is painted
 * here.
 */
#include "chart/TrendLegend.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

QString LegendLeftOutText(qsizetype count) {
    return u"\u2026 and %1 more"_s.arg(count);
}

LegendLayout LayOutLegend(const QStringList& texts, const QFontMetricsF& metrics,
                          const QRectF& area) {
    LegendLayout layout;
    layout.rowHeight = std::ceil(metrics.height()) + 2;
    if (texts.isEmpty())
        return layout;
    // An area lower than one row still gets one, which also keeps the divisions by rows below from
    // dividing by zero.
    const auto rows =
        std::max<qsizetype>(1, static_cast<qsizetype>(area.height() / layout.rowHeight));
    const auto mostColumns =
        std::max<qsizetype>(1, static_cast<qsizetype>(area.width() / narrowestLegendColumn));
    const qsizetype columns = std::min(mostColumns, (texts.size() + rows - 1) / rows);
    const qsizetype places = rows * columns;
    // On overflow the count takes a place itself: 8 texts in 3 rows and 2 columns show 5 and leave
    // out 3.
    const qsizetype shown = texts.size() <= places ? texts.size() : places - 1;
    layout.leftOut = texts.size() - shown;
    const double columnWidth = area.width() / static_cast<double>(columns);
    layout.columnWidth = columnWidth;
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
        placeAt(shown, -1, LegendLeftOutText(layout.leftOut), columnWidth);
    return layout;
}
