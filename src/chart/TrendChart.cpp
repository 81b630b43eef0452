/*
 * Lays out and paints a trend chart and tells what lies under the pointer. LayOutTrendChart fixes
 * the axes first, then gives the title, note, legend and plot area their room, each from what the
 * earlier ones left. PaintTrendChart and TrendTooltipAt only read that layout, and both place data
 * through TrendChartLayout::pointAt, so a tooltip matches the picture as long as both get the same
 * plot and layout. Legend places refer to the plot's lines by index, so the lines must keep their
 * order after the layout is made.
 */
#include "chart/TrendChart.h"

#include "chart/TrendLineRaster.h"
#include "chart/TrendPlot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double outerMargin = 10;
constexpr double tickLength = 4;
constexpr double labelGap = 3;
// The legend takes at most this share of the chart's width, whatever its texts, but may
// always take the narrowest width.
constexpr double legendShare = 0.35;
constexpr double narrowestLegend = 160;
constexpr double legendPadding = 8;
constexpr double markerSize = 5;
constexpr double baseMarkerSize = 9;
// How near the pointer must be to a point, or to a line, for their tooltip.
constexpr double pointReach = 8;
constexpr double lineReach = 4;

double legendWidthOf(const TrendPlot& plot, const QFontMetricsF& metrics, double chartWidth) {
    if (plot.lines.isEmpty())
        return 0;
    // The text for left-out entries is measured with the full number of lines, the highest count
    // it could have to show.
    double widest = metrics.horizontalAdvance(LegendLeftOutText(plot.lines.size()));
    for (const PlotLine& line : plot.lines)
        widest = std::max(widest, metrics.horizontalAdvance(line.legend));
    // The cap for a chart 1000 wide is 350; for one 400 wide the share would be 140, so the cap is
    // 160 instead. Short texts take less than the cap.
    return std::ceil(
        std::min(std::max(narrowestLegend, chartWidth * legendShare),
                 std::ceil(widest) + legendSampleWidth + legendSampleGap + legendPadding));
}

// 1, 2 or 5 times a power of ten: the step nearest above a rough one.
double niceStep(double rough) {
    // The rough step must be above zero, as its logarithm is taken. For 30 the power is 10 and the
    // fraction 3, which gives 50; a fraction above 5 moves on to the next power, so 70 gives 100.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double fraction = rough / power;
    const double nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    return nice * power;
}

// The values' range widened to whole steps, about five ticks.
TrendAxis valueAxisOf(const TrendPlot& plot) {
    double low = 0;
    double high = 0;
    bool any = false;
    auto cover = [&](const PlotPoint& point) {
        low = any ? std::min(low, point.at.y()) : point.at.y();
        high = any ? std::max(high, point.at.y()) : point.at.y();
        any = true;
    };
    for (const PlotLine& line : plot.lines) {
        for (const QList<PlotPoint>& run : line.runs)
            for (const PlotPoint& point : run)
                cover(point);
        // The base point belongs to no run but is drawn against the same axis, so it has to widen
        // the range too.
        if (line.basePoint)
            cover(*line.basePoint);
    }
    // Without any value the axis runs from 0 to 1, because the step and pointAt both need a range
    // above zero.
    if (!any) {
        low = 0;
        high = 1;
    } else if (low == high) {
        // One apart, or a tenth of a value too large for one to tell.
        const double apart = std::max(1.0, std::abs(low) / 10);
        // A lone value of 5 gives 4 to 6, and one of 1000 gives 900 to 1100.
        low -= apart;
        high += apart;
    }
    TrendAxis axis;
    // Values from 12 to 88 have a rough step of 19, which becomes 20; the axis then runs from 0 to
    // 100 in five steps.
    const double step = niceStep((high - low) / 4);
    axis.low = std::floor(low / step) * step;
    axis.high = std::ceil(high / step) * step;
    // Rounded because the division may fall a hair short of a whole number, and the cast in the
    // tick loop would then lose the last tick.
    const double steps = std::round((axis.high - axis.low) / step);
    // Values at the ends of the number range leave no step to count by: the axis then
    // runs from the lowest to the highest value.
    if (!std::isfinite(steps) || steps < 1 || steps > 20 || !std::isfinite(axis.high - axis.low)) {
        axis.low = low;
        axis.high = high;
        axis.ticks = {low, high};
        axis.labels = {QString::asprintf("%.6g", low), QString::asprintf("%.6g", high)};
        return axis;
    }
    for (int i = 0; i <= static_cast<int>(steps); ++i) {
        // Multiplied out from the low end rather than summed, so rounding errors do not pile up
        // from tick to tick.
        const double tick = axis.low + i * step;
        // A tick that should be zero is not written as a rounding error of it.
        const double value = std::abs(tick) < step * 1e-9 ? 0.0 : tick;
        axis.ticks << value;
        axis.labels << QString::asprintf("%.6g", value);
    }
    return axis;
}

// A year before the first and after the last, the ticks at every 10, 5 or 1 years from
// 1990 as the span needs.
TrendAxis yearAxisOf(const TrendPlot& plot) {
    TrendAxis axis;
    // The extra year on both sides also keeps the range above zero when the plot has a single
    // year, which pointAt relies on when it divides.
    axis.low = std::floor(plot.firstYear) - 1.0;
    axis.high = std::ceil(plot.lastYear) + 1.0;
    const double span = plot.lastYear - plot.firstYear;
    double step = span > 30 ? 10.0 : span > 10 ? 5.0 : 1.0;
    // Over centuries, every hundred years or more.
    while ((axis.high - axis.low) / step > 20)
        step *= 10;
    // Starts at the first multiple of the step, counted from 1990, that is not below the axis. For
    // 1990 to 2022 the axis is 1989 to 2023 and the step 10, so the ticks are 1990, 2000, 2010 and
    // 2020.
    for (double year = 1990.0 + std::ceil((axis.low - 1990.0) / step) * step; year <= axis.high;
         year += step) {
        axis.ticks << year;
        axis.labels << QString::number(static_cast<long long>(year));
    }
    return axis;
}

// Used for the legend samples as well as the dashed runs, so that both show a line in the same
// colour and style.
QPen penOf(const PlotLine& line) {
    QPen pen(TrendColour(line.colour), 2.0);
    if (line.dashed)
        pen.setStyle(Qt::DashLine);
    return pen;
}

// Projects the point onto the segment. `length` is the squared length, and t the share of the way
// from one end to the other, held between 0 and 1 so that beyond an end the distance is taken to
// that end. Two equal ends would divide by zero, so t is then 0.
double distanceToSegment(QPointF at, QPointF from, QPointF to) {
    const QPointF along = to - from;
    const double length = QPointF::dotProduct(along, along);
    const double t =
        length > 0 ? std::clamp(QPointF::dotProduct(at - from, along) / length, 0.0, 1.0) : 0.0;
    const QPointF nearest = from + t * along;
    return std::hypot(at.x() - nearest.x(), at.y() - nearest.y());
}

void paintAxes(QPainter& painter, const TrendChartLayout& layout) {
    const QRectF& area = layout.plotArea;
    const QFontMetricsF metrics(layout.font);
    painter.setFont(layout.font);
    const QPen grid(QColor(0xe0, 0xe0, 0xe0), 1);
    const QPen axis(QColor(0x60, 0x60, 0x60), 1);
    for (qsizetype i = 0; i < layout.values.ticks.size(); ++i) {
        // pointAt wants a year and a value; only the height is used here, so the low end of the
        // year axis will do for the other.
        const double y = layout.pointAt({layout.years.low, layout.values.ticks.at(i)}).y();
        painter.setPen(grid);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(axis);
        painter.drawLine(QPointF(area.left() - tickLength, y), QPointF(area.left(), y));
        const QString& label = layout.values.labels.at(i);
        const double width = metrics.horizontalAdvance(label);
        // The text is placed by its baseline: half of ascent less descent below the tick centres
        // it on the tick. Taking off the width lines the labels up on the right, next to the tick
        // marks.
        painter.drawText(QPointF(area.left() - tickLength - labelGap - width,
                                 y + (metrics.ascent() - metrics.descent()) / 2),
                         label);
    }
    for (qsizetype i = 0; i < layout.years.ticks.size(); ++i) {
        const double x = layout.pointAt({layout.years.ticks.at(i), layout.values.low}).x();
        painter.setPen(grid);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(axis);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + tickLength));
        const QString& label = layout.years.labels.at(i);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2,
                                 area.bottom() + tickLength + labelGap + metrics.ascent()),
                         label);
    }
    // The frame follows the grid lines so that they do not paint over it.
    painter.setPen(axis);
    painter.drawRect(area);

    // The axis titles: "Year" under the years, the values' title up their side.
    const QString yearTitle = u"Year"_s;
    painter.drawText(QPointF(area.center().x() - metrics.horizontalAdvance(yearTitle) / 2,
                             layout.size.height() - outerMargin - metrics.descent()),
                     yearTitle);
    painter.save();
    // After the quarter turn the text reads upward and its own "down" points right on the chart.
    // Each further title line therefore moves one line height towards the value labels. The
    // surrounding save and restore keep the turn from whatever is painted next.
    painter.translate(outerMargin + metrics.ascent(), area.center().y());
    painter.rotate(-90);
    for (const QString& line : layout.valueTitle) {
        painter.drawText(QPointF(-metrics.horizontalAdvance(line) / 2, 0), line);
        painter.translate(0, metrics.height());
    }
    painter.restore();
}

// Segment by segment: a thick line of many sharp turns stroked as one outline crosses
// itself at every turn, and filling that outline costs many times the segments drawn
// apart. A solid line has the two-pixel look of DrawTwoPixelLines. A dashed line is drawn
// in its pen, its pattern running on from each segment to the next.
void drawRun(QPainter& painter, QPen pen, const QList<PlotPoint>& run,
             const TrendChartLayout& layout) {
    QList<QLineF> segments;
    // A run needs at least one point here, and draws something only from two on; paintLines
    // handles the single points itself.
    segments.reserve(run.size() - 1);
    QPointF from = layout.pointAt(run.front().at);
    for (qsizetype i = 1; i < run.size(); ++i) {
        const QPointF to = layout.pointAt(run.at(i).at);
        segments << QLineF(from, to);
        from = to;
    }
    if (pen.style() == Qt::SolidLine) {
        DrawTwoPixelLines(painter, pen.color(), segments);
        return;
    }
    pen.setCapStyle(Qt::SquareCap);
    double along = 0;
    for (const QLineF& segment : segments) {
        // Qt counts the dash offset in pen widths, not pixels: after 20 pixels with a pen 2 wide
        // the offset is 10. Without it the pattern would start afresh at every point, and short
        // segments would look solid.
        pen.setDashOffset(along / pen.widthF());
        painter.setPen(pen);
        painter.drawLine(segment);
        along += segment.length();
    }
}

void paintLines(QPainter& painter, const TrendPlot& plot, const TrendChartLayout& layout) {
    // Every value lies within the axes' range, so nothing is clipped.
    painter.save();
    // For measuring only. The base labels are written in the font that paintAxes leaves on the
    // painter, so paintAxes has to run before this.
    const QFontMetricsF metrics(layout.font);
    for (const PlotLine& line : plot.lines) {
        const QPen pen = penOf(line);
        const QColor colour = TrendColour(line.colour);
        for (const QList<PlotPoint>& run : line.runs) {
            // A lone value between two gaps has no segment to draw and would not show at all, so
            // it becomes a dot.
            if (run.size() == 1) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(colour);
                painter.drawEllipse(layout.pointAt(run.front().at), markerSize / 2, markerSize / 2);
                continue;
            }
            painter.setBrush(Qt::NoBrush);
            drawRun(painter, pen, run, layout);
        }
        // The base point is a square with its label up and to the right, and no line joins it to
        // the runs. It comes after its own line's runs and so lies over them.
        if (line.basePoint) {
            const QPointF at = layout.pointAt(line.basePoint->at);
            painter.setPen(QPen(colour.darker(), 1));
            painter.setBrush(colour);
            painter.drawRect(QRectF(at.x() - baseMarkerSize / 2, at.y() - baseMarkerSize / 2,
                                    baseMarkerSize, baseMarkerSize));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(at.x() + baseMarkerSize / 2 + labelGap,
                                     at.y() - baseMarkerSize / 2 - metrics.descent()),
                             line.baseLabel);
        }
    }
    painter.restore();
}

void paintLegend(QPainter& painter, const TrendPlot& plot, const TrendChartLayout& layout) {
    painter.setFont(layout.font);
    const QFontMetricsF metrics(layout.font);
    for (const LegendPlace& place : layout.legend.places) {
        const double baseline =
            place.at.y() + (layout.legend.rowHeight + metrics.ascent() - metrics.descent()) / 2;
        painter.setPen(Qt::black);
        // A negative entry marks the row that speaks for the entries left out. It stands for no
        // single line, so it has text but no sample, and its index must not be used on the plot's
        // lines.
        if (place.entry < 0) {
            painter.drawText(QPointF(place.at.x(), baseline), place.text);
            continue;
        }
        painter.drawText(QPointF(place.at.x() + legendSampleWidth + legendSampleGap, baseline),
                         place.text);
        const double middle = place.at.y() + layout.legend.rowHeight / 2;
        painter.setPen(penOf(plot.lines.at(place.entry)));
        painter.drawLine(QPointF(place.at.x(), middle),
                         QPointF(place.at.x() + legendSampleWidth, middle));
    }
}

} // namespace

QColor TrendColour(int index) {
    // Twelve distinct hues that print well; lines beyond them repeat a hue darker.
    static const QList<QColor> hues{
        QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e), QColor(0x2c, 0xa0, 0x2c),
        QColor(0xd6, 0x27, 0x28), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
        QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22),
        QColor(0x17, 0xbe, 0xcf), QColor(0x39, 0x3b, 0x79), QColor(0x63, 0x79, 0x39)};
    // The index must not be negative. Index 3 is the fourth hue unchanged, 15 the same hue at a
    // darkening of 130, and 27 at 160.
    const QColor hue = hues.at(index % hues.size());
    return hue.darker(100 + 30 * (index / static_cast<int>(hues.size())));
}

// Scales both axes linearly and turns the values upside down, since painter coordinates grow
// downward. With years from 1989 to 2023 over an area 340 wide that starts at 60, the year 1990
// falls at 70. Both ranges must be above zero, which yearAxisOf and valueAxisOf see to for
// ordinary values.
QPointF TrendChartLayout::pointAt(QPointF value) const {
    const double x =
        plotArea.left() + (value.x() - years.low) / (years.high - years.low) * plotArea.width();
    const double y = plotArea.bottom() -
                     (value.y() - values.low) / (values.high - values.low) * plotArea.height();
    return {x, y};
}

TrendChartLayout LayOutTrendChart(const TrendPlot& plot, QSizeF size, const QFont& font,
                                  TrendNote note) {
    TrendChartLayout layout;
    layout.size = size;
    layout.font = font;
    layout.titleFont = font;
    layout.titleFont.setBold(true);
    // The font has to be set in points, because pointSizeF gives -1 for one set in pixels.
    layout.titleFont.setPointSizeF(font.pointSizeF() * 1.25);
    // The axes come before any area, as the width of the value labels decides where the plot area
    // starts.
    layout.years = yearAxisOf(plot);
    layout.values = valueAxisOf(plot);

    const QFontMetricsF metrics(font);
    const QFontMetricsF titleMetrics(layout.titleFont);
    const double top = outerMargin;
    layout.titleArea = QRectF(outerMargin, top, size.width() - 2 * outerMargin,
                              plot.title.isEmpty() ? 0 : std::ceil(titleMetrics.height()));
    double belowTitle = layout.titleArea.bottom() + (plot.title.isEmpty() ? 0 : 8);
    // When the note is not wanted, layout.note stays empty, and that is what keeps PaintTrendChart
    // from drawing it.
    if (note == TrendNote::UnderTitle && !plot.note.isEmpty()) {
        layout.note = plot.note;
        layout.noteFont = font;
        layout.noteFont.setPointSizeF(font.pointSizeF() * 0.85);
        // The width is what counts for the wrapping; the height is just ample room, and the height
        // the wrapped text really needs is read back from boundingRect.
        const QRectF width(outerMargin, belowTitle, size.width() - 2 * outerMargin, size.height());
        const QRectF needed =
            QFontMetricsF(layout.noteFont)
                .boundingRect(width, Qt::AlignHCenter | Qt::TextWordWrap, plot.note);
        layout.noteArea =
            QRectF(width.left(), belowTitle, width.width(), std::ceil(needed.height()));
        belowTitle = layout.noteArea.bottom() + 8;
    }

    const double legendWidth = legendWidthOf(plot, metrics, size.width());
    // The padding is part of the legend's width and is left free on its left side, towards the
    // plot. The lower bounds of zero keep the area from turning negative when there is no line or
    // the chart is very low.
    layout.legendArea = QRectF(size.width() - outerMargin - legendWidth + legendPadding, belowTitle,
                               std::max(0.0, legendWidth - legendPadding),
                               std::max(0.0, size.height() - belowTitle - outerMargin));
    QStringList texts;
    for (const PlotLine& line : plot.lines)
        texts << line.legend;
    // The texts are in the order of the plot's lines, since a place's entry is later used as an
    // index into them.
    layout.legend = LayOutLegend(texts, metrics, layout.legendArea);

    double widestValue = 0;
    for (const QString& label : layout.values.labels)
        widestValue = std::max(widestValue, metrics.horizontalAdvance(label));
    // Half a year label may stand out on either side, and half a value label above.
    const double bottom =
        size.height() - outerMargin - 2 * metrics.height() - tickLength - 2 * labelGap;
    // Top and bottom are settled before the values' title, because the length of the axis between
    // them is the room that title has.
    const double plotTop = belowTitle + metrics.height() / 2;
    // The values' title on one line where the axis holds it, else broken before the unit
    // in parentheses onto a second line.
    const double axisLength = std::max(1.0, bottom - plotTop);
    // "Emissions (kt)" would break into "Emissions" and "(kt)"; the space between them is dropped.
    // A title that begins with the parenthesis is not broken, as its first line would be empty.
    const qsizetype unitAt = plot.axisTitle.indexOf(u" ("_s);
    layout.valueTitle =
        metrics.horizontalAdvance(plot.axisTitle) <= axisLength || unitAt <= 0
            ? QStringList{plot.axisTitle}
            : QStringList{plot.axisTitle.left(unitAt), plot.axisTitle.mid(unitAt + 1)};
    // A line still longer than the axis is cut with an ellipsis.
    for (QString& line : layout.valueTitle)
        line = metrics.elidedText(line, Qt::ElideRight, axisLength);
    // Counts the title's lines after the break, so a second line moves the plot area to the right
    // instead of running into the value labels.
    const double left = outerMargin +
                        static_cast<double>(layout.valueTitle.size()) * metrics.height() +
                        labelGap + std::ceil(widestValue) + labelGap + tickLength;
    const double right = size.width() - outerMargin - legendWidth - labelGap;
    // In a chart too small for its texts the plot area keeps a width and height of at least one
    // pixel, rather than turning inside out.
    layout.plotArea = QRectF(QPointF(left, plotTop),
                             QPointF(std::max(left + 1, right), std::max(plotTop + 1, bottom)));
    return layout;
}

void PaintTrendChart(QPainter& painter, const TrendPlot& plot, const TrendChartLayout& layout) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), layout.size), Qt::white);
    if (!plot.title.isEmpty()) {
        painter.setFont(layout.titleFont);
        painter.setPen(Qt::black);
        const QFontMetricsF titleMetrics(layout.titleFont);
        // Shortened before it is measured for centring, so a long title stays within its area.
        const QString title =
            titleMetrics.elidedText(plot.title, Qt::ElideRight, layout.titleArea.width());
        painter.drawText(
            QPointF(layout.titleArea.center().x() - titleMetrics.horizontalAdvance(title) / 2,
                    layout.titleArea.top() + titleMetrics.ascent()),
            title);
    }
    if (!layout.note.isEmpty()) {
        painter.setFont(layout.noteFont);
        painter.setPen(Qt::black);
        painter.drawText(layout.noteArea, Qt::AlignHCenter | Qt::TextWordWrap, layout.note);
    }
    // The order matters: the axes fill in the grid and set the font, and the lines are then
    // painted over the grid.
    paintAxes(painter, layout);
    paintLines(painter, plot, layout);
    paintLegend(painter, plot, layout);
    painter.restore();
}

std::optional<QString> TrendTooltipAt(const TrendPlot& plot, const TrendChartLayout& layout,
                                      QPointF at) {
    // The legend is asked before the plot. A row answers over the whole column width, not just
    // over its text, and gives the full legend text even where the row shows a shortened one.
    for (const LegendPlace& place : layout.legend.places) {
        if (!QRectF(place.at, QSizeF(layout.legend.columnWidth, layout.legend.rowHeight))
                 .contains(at))
            continue;
        if (place.entry >= 0)
            return plot.lines.at(place.entry).legend;
        // The entries left out are the last ones: with 15 lines and 3 left out, these are the
        // entries 12 to 14, one to a line of the tooltip.
        QStringList left;
        for (qsizetype entry = plot.lines.size() - layout.legend.leftOut; entry < plot.lines.size();
             ++entry)
            left << plot.lines.at(entry).legend;
        return left.join(u'\n');
    }

    // The nearest point in reach, else the point nearest across on a line passing by.
    const PlotPoint* nearest = nullptr;
    // Starting at the reach rules out anything farther off, and the limit then shrinks with each
    // nearer point. At equal distance the later point wins, which is also the one painted later.
    double nearestDistance = pointReach;
    const PlotPoint* across = nullptr;
    double acrossDistance = lineReach;
    auto consider = [&](const PlotPoint& point) {
        const QPointF drawn = layout.pointAt(point.at);
        const double distance = std::hypot(drawn.x() - at.x(), drawn.y() - at.y());
        if (distance <= nearestDistance) {
            nearest = &point;
            nearestDistance = distance;
        }
    };
    for (const PlotLine& line : plot.lines) {
        for (const QList<PlotPoint>& run : line.runs) {
            for (qsizetype i = 0; i < run.size(); ++i) {
                consider(run.at(i));
                if (i == 0)
                    continue;
                // The stretch between two neighbouring points of a run can be hit as well; gaps
                // cannot, since runs are never joined to each other.
                const QPointF from = layout.pointAt(run.at(i - 1).at);
                const QPointF to = layout.pointAt(run.at(i).at);
                const double distance = distanceToSegment(at, from, to);
                if (distance <= acrossDistance) {
                    acrossDistance = distance;
                    // A line has no text of its own between points, so the end nearer to the
                    // pointer across, that is in years, answers for it.
                    across = std::abs(at.x() - from.x()) <= std::abs(at.x() - to.x())
                                 ? &run.at(i - 1)
                                 : &run.at(i);
                }
            }
        }
        if (line.basePoint)
            consider(*line.basePoint);
    }
    // A point in reach goes before a line even if the line is closer: a point 7 pixels away is
    // told although the pointer is right on a line.
    if (nearest)
        return nearest->tooltip();
    if (across)
        return across->tooltip();
    return std::nullopt;
}
