#include "chart/TrendChart.h"

#include "chart/TrendLegend.h"
#include "chart/TrendPlot.h"

#include <QChart>
#include <QCursor>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

QColor colourOf(int index) {
    // Twelve distinct hues that print well; lines beyond them repeat a hue darker.
    static const QList<QColor> hues{
        QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e), QColor(0x2c, 0xa0, 0x2c),
        QColor(0xd6, 0x27, 0x28), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
        QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22),
        QColor(0x17, 0xbe, 0xcf), QColor(0x39, 0x3b, 0x79), QColor(0x63, 0x79, 0x39)};
    const QColor hue = hues.at(index % hues.size());
    return hue.darker(100 + 30 * (index / static_cast<int>(hues.size())));
}

// The tooltip of the point nearest to where the pointer rests on a series.
void showTooltips(QXYSeries* series, const QList<PlotPoint>& points) {
    QObject::connect(series, &QXYSeries::hovered, series, [points](const QPointF& at, bool inside) {
        if (!inside) {
            QToolTip::hideText();
            return;
        }
        const PlotPoint* nearest = nullptr;
        for (const PlotPoint& point : points)
            if (nearest == nullptr ||
                std::abs(point.at.x() - at.x()) < std::abs(nearest->at.x() - at.x()))
                nearest = &point;
        if (nearest != nullptr)
            QToolTip::showText(QCursor::pos(), nearest->tooltip);
    });
}

QList<QPointF> positions(const QList<PlotPoint>& points) {
    QList<QPointF> at;
    at.reserve(points.size());
    for (const PlotPoint& point : points)
        at << point.at;
    return at;
}

QPen penOf(const PlotLine& line) {
    QPen pen(colourOf(line.colour), 2.0);
    if (line.dashed)
        pen.setStyle(Qt::DashLine);
    return pen;
}

void addLine(QChart& chart, const PlotLine& line) {
    const QPen pen = penOf(line);
    for (const QList<PlotPoint>& run : line.runs) {
        auto* series = new QLineSeries;
        series->setName(line.legend);
        series->setPen(pen);
        series->setPointsVisible(run.size() == 1);
        series->setMarkerSize(5.0);
        series->replace(positions(run));
        showTooltips(series, run);
        chart.addSeries(series);
    }
    if (line.basePoint) {
        auto* base = new QScatterSeries;
        base->setName(line.baseLabel);
        base->setColor(colourOf(line.colour));
        base->setBorderColor(colourOf(line.colour).darker());
        base->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        base->setMarkerSize(9.0);
        base->append(line.basePoint->at);
        // A format without placeholders is written as it stands: the base year.
        base->setPointLabelsFormat(line.baseLabel);
        base->setPointLabelsVisible(true);
        base->setPointLabelsClipping(false);
        showTooltips(base, {*line.basePoint});
        chart.addSeries(base);
    }
}

} // namespace

std::unique_ptr<QChart> MakeTrendChart(const TrendPlot& plot) {
    auto chart = std::make_unique<QChart>();
    // The chart lays its titles out as rich text; names are shown as they are written.
    chart->setTitle(plot.title.toHtmlEscaped());
    chart->setAnimationOptions(QChart::NoAnimation);
    // The chart's own legend is hidden before the series come: hidden later, it lays out
    // an entry for every series first.
    chart->legend()->hide();

    double low = 0.0;
    double high = 0.0;
    bool anyValue = false;
    for (const PlotLine& line : plot.lines) {
        addLine(*chart, line);
        auto cover = [&](const PlotPoint& point) {
            low = anyValue ? std::min(low, point.at.y()) : point.at.y();
            high = anyValue ? std::max(high, point.at.y()) : point.at.y();
            anyValue = true;
        };
        for (const QList<PlotPoint>& run : line.runs)
            for (const PlotPoint& point : run)
                cover(point);
        if (line.basePoint)
            cover(*line.basePoint);
    }
    auto* years = new QValueAxis;
    years->setLabelFormat(u"%d"_s);
    years->setRange(std::floor(plot.firstYear) - 1.0, std::ceil(plot.lastYear) + 1.0);
    years->setTickType(QValueAxis::TicksDynamic);
    years->setTickAnchor(1990.0);
    const double span = plot.lastYear - plot.firstYear;
    years->setTickInterval(span > 30 ? 10.0 : span > 10 ? 5.0 : 1.0);
    years->setTitleText(u"Year"_s);
    auto* values = new QValueAxis;
    values->setTitleText(plot.axisTitle.toHtmlEscaped());
    values->setLabelFormat(u"%.6g"_s);
    // The axes come after the series: attached at once, they are laid out once.
    chart->addAxis(years, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(years);
        series->attachAxis(values);
    }
    if (!anyValue)
        values->setRange(0.0, 1.0);
    else if (low == high)
        values->setRange(low - 1.0, high + 1.0);
    else
        values->setRange(low, high);
    values->applyNiceNumbers();
    // Every line has its entry, one without values too.
    QList<LegendEntry> legend;
    for (const PlotLine& line : plot.lines)
        legend.append({line.legend, penOf(line)});
    AddTrendLegend(*chart, legend);
    return chart;
}
