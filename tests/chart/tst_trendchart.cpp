// The chart drawn from a plot: its axes cover every value, and the pointer resting on a
// point, or on a line near one, shows that point's tooltip.
#include "TestRegistry.h"

#include "chart/TrendChart.h"
#include "chart/TrendPlot.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A point of a party's line in a year, its value's text as the plot shows it.
PlotPoint pointOf(QPointF at, const QString& party, const QString& year) {
    // QString::number keeps six significant digits and drops trailing zeros, so -3.0 becomes "-3",
    // the text the tooltip checks expect.
    return {at, party, year, QString::number(at.y()), TrendShow::Absolute};
}

// The first line climbs from -3 in 1990 to 47 in 2000, 5 a year; the expected axes and tooltips
// below depend on these numbers.
TrendPlot twoLines() {
    TrendPlot plot;
    plot.title = u"Emissions"_s;
    plot.axisTitle = u"kt"_s;
    plot.firstYear = 1990;
    plot.lastYear = 2000;
    PlotLine rising;
    rising.legend = u"Austria"_s;
    rising.runs = {{pointOf({1990, -3}, u"Austria"_s, u"1990"_s),
                    pointOf({2000, 47}, u"Austria"_s, u"2000"_s)}};
    PlotLine alone;
    alone.legend = u"Denmark"_s;
    alone.colour = 1;
    alone.runs = {{pointOf({1995, 20}, u"Denmark"_s, u"1995"_s)}};
    // Placed at 1990 on the year axis but labelled 1988, so its tooltip has to take the year from
    // the point's text, not from its position.
    alone.basePoint = pointOf({1990, 30}, u"Denmark"_s, u"1988"_s);
    alone.baseLabel = u"1988"_s;
    plot.lines = {rising, alone};
    return plot;
}

// Sums the differences of the three channels and ignores alpha: 7 off in each gives 21 and
// matches, 8 in each gives 24 and does not.
bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           24;
}

} // namespace

// Qt Test runs each private slot as a test, but calls extremeValues_data first to supply the rows
// for extremeValues. Q_OBJECT in a source file needs the moc include at the end.
class TrendChartTest : public QObject {
    Q_OBJECT
private slots:
    void axesCoverTheValues();
    void extremeValues_data();
    void extremeValues();
    void tooltips();
    void drawsEveryLine();
};

void TrendChartTest::axesCoverTheValues() {
    const TrendChartLayout layout = LayOutTrendChart(twoLines(), QSizeF(800, 500));
    QVERIFY(layout.values.low <= -3 && layout.values.high >= 47);
    QCOMPARE(layout.values.ticks.front(), layout.values.low);
    // The comparison is exact, so a tick that rounding left slightly off zero would fail here.
    QVERIFY(layout.values.ticks.contains(0.0));
    QCOMPARE(layout.values.labels.size(), layout.values.ticks.size());
    // The axis runs one year past the plot's first and last years, 1990 and 2000.
    QCOMPARE(layout.years.low, 1989.0);
    QCOMPARE(layout.years.high, 2001.0);
    QVERIFY(layout.years.labels.contains(u"1990"_s) && layout.years.labels.contains(u"2000"_s));
    QVERIFY(layout.plotArea.contains(layout.pointAt({1990, -3})));
    QVERIFY(layout.plotArea.contains(layout.pointAt({2000, 47})));
}

void TrendChartTest::extremeValues_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("one value") << 5.0 << 5.0;
    // Doubles near 1e17 are 16 apart, so widening the range by 1 would leave it empty.
    QTest::newRow("one huge value") << 1e17 << 1e17;
    QTest::newRow("huge and close") << 1e17 << 1e17 + 64;
    // The span, 2e308, exceeds the largest double, so high minus low overflows to infinity.
    QTest::newRow("both ends of the range") << -1e308 << 1e308;
    QTest::newRow("tiny") << 1e-300 << 2e-300;
}

void TrendChartTest::extremeValues() {
    // Laid out and drawn in bounded time with a few ticks, whatever the values.
    QFETCH(double, low);
    QFETCH(double, high);
    TrendPlot plot;
    plot.firstYear = 1990;
    plot.lastYear = 1991;
    PlotLine line;
    line.runs = {
        {pointOf({1990, low}, u"low"_s, u"1990"_s), pointOf({1991, high}, u"high"_s, u"1991"_s)}};
    plot.lines = {line};
    const TrendChartLayout layout = LayOutTrendChart(plot, QSizeF(600, 400));
    QVERIFY(layout.values.ticks.size() >= 2 && layout.values.ticks.size() <= 21);
    QVERIFY(layout.values.low <= low && layout.values.high >= high);
    // Equal values, as in the first two rows, must still give an axis with some height.
    QVERIFY(layout.values.high > layout.values.low);
    QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PaintTrendChart(painter, plot, layout);
}

void TrendChartTest::tooltips() {
    const TrendPlot plot = twoLines();
    const TrendChartLayout layout = LayOutTrendChart(plot, QSizeF(800, 500));
    // The value is in chart units, year and amount; the offset is added after conversion, in the
    // layout's own units.
    const auto tipAt = [&](QPointF value, QPointF offset = {}) {
        return TrendTooltipAt(plot, layout, layout.pointAt(value) + offset);
    };
    QCOMPARE(tipAt({1990, -3}, {2, -2}), u"Austria, 1990: -3"_s);
    QCOMPARE(tipAt({1995, 20}), u"Denmark, 1995: 20"_s);
    QCOMPARE(tipAt({1990, 30}, {-3, 0}), u"Denmark, 1988: 30"_s);
    // On the line, far from its points: the nearer end's.
    QCOMPARE(tipAt({1998, 37}), u"Austria, 2000: 47"_s);
    QCOMPARE(tipAt({1991, 2}), u"Austria, 1990: -3"_s);
    // In 1992 the line is at 7, so 45 is far from it and from every point.
    QVERIFY(!tipAt({1992, 45}).has_value());
}

void TrendChartTest::drawsEveryLine() {
    // Each line's colour is on the image, a dashed one too (its smoothed edges aside).
    TrendPlot plot = twoLines();
    PlotLine compared = plot.lines.front();
    // Gives the loop below, which looks for colours 0 to 2, a line to find for the last one.
    compared.colour = 2;
    compared.dashed = true;
    compared.runs = {
        {pointOf({1990, 10}, u"a"_s, u"1990"_s), pointOf({2000, 10}, u"b"_s, u"2000"_s)}};
    plot.lines << compared;
    QImage image(800, 500, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const TrendChartLayout layout = LayOutTrendChart(plot, image.size());
    PaintTrendChart(painter, plot, layout);
    // Finishes the painting before the image's pixels are read.
    painter.end();
    // Within the plot area: the legend shows each colour too.
    const QRect area = layout.plotArea.toRect();
    for (int colour = 0; colour < 3; ++colour) {
        bool found = false;
        for (int y = area.top(); y <= area.bottom() && !found; ++y)
            for (int x = area.left(); x <= area.right() && !found; ++x)
                found = near(image.pixelColor(x, y), TrendColour(colour));
        QVERIFY2(found, qPrintable(TrendColour(colour).name()));
    }
}

TALVENOR_REGISTER_TEST(TrendChartTest)
#include "tst_trendchart.moc"
