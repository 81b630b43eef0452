// The plotted views of trend lines: absolute, indexed and percent change against the
// party's base year (1990 without one), lines broken at gaps, legends with the notation
// keys, and the labels of the chart.
#include "TestRegistry.h"

#include "chart/TrendPlot.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A value without a text of its own is shown as its number, so point(1990, 50.0) shows "50". A
// point with neither has an empty text.
TrendPoint point(double year, std::optional<double> value, const QString& shown = {}) {
    return {year, QString::number(year), shown.isEmpty() && value ? QString::number(*value) : shown,
            value};
}

// Austria: 1990 = 50, 1991 = 75, 1992 a gap, 1993 = 25. Bulgaria: base year 1988 = 200,
// 1990 = 100, 1991 = 150.
TrendData sample() {
    TrendData data;
    data.variable = u"CO2 emissions"_s;
    data.submissionYear = u"2012"_s;
    data.unit = u"kt of CO2-eq"_s;
    TrendLine austria;
    austria.name = u"Austria"_s;
    austria.points = {point(1990, 50.0), point(1991, 75.0), point(1992, std::nullopt, u"IE"_s),
                      point(1993, 25.0)};
    // Written out here because the points are made by hand; labels() expects this text after the
    // party's name in the legend.
    austria.notationKeys = {u"IE 1992"_s};
    TrendLine bulgaria;
    bulgaria.name = u"Bulgaria"_s;
    bulgaria.baseYear = u"1988"_s;
    bulgaria.points = {point(1990, 100.0), point(1991, 150.0)};
    // The base point is held apart from the yearly points, and its year lies before them, so it
    // also tests where the plot's years begin.
    bulgaria.basePoint = point(1988, 200.0);
    data.lines = {austria, bulgaria};
    return data;
}

// The y of the point at the year in a plotted line; NaN when it has none.
double yAt(const PlotLine& line, double year) {
    // The base point is not part of any run, so it is looked up first. Comparing doubles for
    // equality works because whole years are held exactly.
    if (line.basePoint && line.basePoint->at.x() == year)
        return line.basePoint->at.y();
    for (const QList<PlotPoint>& run : line.runs)
        for (const PlotPoint& p : run)
            if (p.at.x() == year)
                return p.at.y();
    // NaN equals no expected number, so a missing point fails a comparison where 0 could pass for
    // a real value, as it would in the percent view.
    return qQNaN();
}

} // namespace

// The tests work on the result of PlotTrends alone, without painting. Most start from sample(),
// whose round numbers let each expected value be worked out by hand.
class TrendPlotTest : public QObject {
    Q_OBJECT
private slots:
    void views_data();
    void views();
    void gapsBreakTheLine();
    void labels();
    void lineWithoutBaseValue();
    void comparedLineSharesTheColour();
    void aLargeResultIsDrawnInPart_data();
    void aLargeResultIsDrawnInPart();
};

// The line column is an index into sample(): 0 is Austria, 1 is Bulgaria. An index is value / base
// * 100, a percent change is that less 100.
void TrendPlotTest::views_data() {
    QTest::addColumn<TrendShow>("show");
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("year");
    QTest::addColumn<double>("y");
    // Austria has no base year of its own: 1990 = 100.
    QTest::newRow("absolute") << TrendShow::Absolute << 0 << 1991.0 << 75.0;
    QTest::newRow("indexed, 1990") << TrendShow::Indexed << 0 << 1990.0 << 100.0;
    // 75 / 50 * 100 = 150.
    QTest::newRow("indexed, 1991") << TrendShow::Indexed << 0 << 1991.0 << 150.0;
    QTest::newRow("percent, 1990") << TrendShow::Percent << 0 << 1990.0 << 0.0;
    // 25 / 50 * 100 - 100 = -50, from the point after the gap: the base holds for all runs of the
    // line.
    QTest::newRow("percent, 1993") << TrendShow::Percent << 0 << 1993.0 << -50.0;
    // Bulgaria's base year 1988 = 100, its own base point included.
    QTest::newRow("base point, absolute") << TrendShow::Absolute << 1 << 1988.0 << 200.0;
    QTest::newRow("base point, indexed") << TrendShow::Indexed << 1 << 1988.0 << 100.0;
    // 150 / 200 * 100 = 75. Measured against 1990 it would be 150, so this row shows that the
    // party's own base year is used.
    QTest::newRow("base year party, indexed 1991") << TrendShow::Indexed << 1 << 1991.0 << 75.0;
    QTest::newRow("base point, percent") << TrendShow::Percent << 1 << 1988.0 << 0.0;
    // 100 / 200 * 100 - 100 = -50; with 1990 as the base it would be 0.
    QTest::newRow("base year party, percent 1990") << TrendShow::Percent << 1 << 1990.0 << -50.0;
}

void TrendPlotTest::views() {
    QFETCH(TrendShow, show);
    QFETCH(int, line);
    QFETCH(double, year);
    QFETCH(double, y);
    const TrendPlot plot = PlotTrends(sample(), show);
    QCOMPARE(yAt(plot.lines.at(line), year), y);
}

void TrendPlotTest::gapsBreakTheLine() {
    const TrendPlot plot = PlotTrends(sample(), TrendShow::Absolute);
    const PlotLine& austria = plot.lines.at(0);
    // 1990 and 1991 form the first run and 1993 the second. The lone point keeps a run of its own,
    // or its value would vanish from the chart.
    QCOMPARE(austria.runs.size(), 2);
    QCOMPARE(austria.runs.at(0).size(), 2);
    QCOMPARE(austria.runs.at(1).size(), 1);
    QVERIFY(std::isnan(yAt(austria, 1992)));
    QCOMPARE(austria.runs.at(0).at(1).tooltip(), u"Austria, 1991: 75"_s);
    const PlotLine& bulgaria = plot.lines.at(1);
    QCOMPARE(bulgaria.baseLabel, u"1988"_s);
    // Bulgaria's base point widens the range to 1988, though the yearly values start in 1990.
    QCOMPARE(plot.firstYear, 1988.0);
    QCOMPARE(plot.lastYear, 1993.0);
}

void TrendPlotTest::labels() {
    const TrendPlot absolute = PlotTrends(sample(), TrendShow::Absolute);
    QCOMPARE(absolute.title, u"CO2 emissions, submission 2012"_s);
    QCOMPARE(absolute.axisTitle, u"kt of CO2-eq"_s);
    QCOMPARE(absolute.lines.at(0).legend, u"Austria: IE 1992"_s);
    QCOMPARE(absolute.lines.at(1).legend, u"Bulgaria"_s);
    QVERIFY(PlotTrends(sample(), TrendShow::Indexed).axisTitle.contains(u"kt of CO2-eq"_s));
    // The tooltip keeps the reported value and adds the index with one decimal, so the reader sees
    // both.
    QCOMPARE(PlotTrends(sample(), TrendShow::Indexed).lines.at(0).runs.at(0).at(1).tooltip(),
             u"Austria, 1991: 75 (index 150.0)"_s);
}

void TrendPlotTest::lineWithoutBaseValue() {
    TrendData data = sample();
    // Only the value is removed; the shown text "50" stays, so a gap is decided by the value and
    // not by the text.
    data.lines[0].points[0].value.reset(); // Austria's 1990 is a gap
    const TrendPlot plot = PlotTrends(data, TrendShow::Indexed);
    // Austria still has values for 1991 and 1993, but nothing to divide them by, so none are
    // drawn. The line itself stays in the plot, and its legend and the note say why it is empty.
    QVERIFY(plot.lines.at(0).runs.isEmpty());
    QVERIFY(plot.lines.at(0).legend.endsWith(u"(no base-year value)"_s));
    QCOMPARE(plot.note, u"No value in the base year to compare with: Austria."_s);
    QVERIFY(!plot.lines.at(1).runs.isEmpty());
    // Shown as they are, the other values are still there.
    QCOMPARE(PlotTrends(data, TrendShow::Absolute).lines.at(0).runs.size(), 2);
}

void TrendPlotTest::comparedLineSharesTheColour() {
    TrendData data = sample();
    TrendLine compared = data.lines.at(0);
    compared.compared = true;
    // The copy goes right behind its original, which moves Bulgaria from index 1 to 2.
    data.lines.insert(1, compared);
    const TrendPlot plot = PlotTrends(data, TrendShow::Absolute);
    QCOMPARE(plot.lines.at(1).colour, plot.lines.at(0).colour);
    QVERIFY(plot.lines.at(1).dashed);
    // The next party must still get a colour of its own.
    QVERIFY(plot.lines.at(2).colour != plot.lines.at(0).colour);
}

// The expected numbers follow from two bounds, 100 lines and 20000 values. The first row meets
// both exactly and must be drawn whole.
void TrendPlotTest::aLargeResultIsDrawnInPart_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("linesDrawn");
    QTest::addColumn<int>("pointsDrawn");
    QTest::newRow("within both bounds") << 100 << 200 << 100 << 20000;
    QTest::newRow("too many lines") << 1000 << 10 << 100 << 1000;
    // 50 * 1000 = 50000 values are cut to 20000, yet all 50 lines stay in the plot.
    QTest::newRow("too many points") << 50 << 1000 << 50 << 20000;
    // Both bounds apply: 100 of the 200 lines remain, and of their 100000 values 20000 are drawn.
    QTest::newRow("too many of both") << 200 << 1000 << 100 << 20000;
    // The bound on values also cuts inside a single line.
    QTest::newRow("one line of too many points") << 1 << 30000 << 1 << 20000;
}

void TrendPlotTest::aLargeResultIsDrawnInPart() {
    QFETCH(int, lines);
    QFETCH(int, points);
    QFETCH(int, linesDrawn);
    QFETCH(int, pointsDrawn);
    TrendData data;
    data.variable = u"CO2 emissions"_s;
    for (int at = 0; at < lines; ++at) {
        TrendLine line;
        line.name = u"Party %1"_s.arg(at);
        for (int year = 0; year < points; ++year)
            line.points << point(1990 + year, 1.0 + year);
        data.lines << line;
    }
    const TrendPlot plot = PlotTrends(data, TrendShow::Absolute);
    // Counts the points in the runs. The lines have no gaps and no base points, so this is the
    // number of values drawn.
    qsizetype drawn = 0;
    for (const PlotLine& line : plot.lines)
        for (const QList<PlotPoint>& run : line.runs)
            drawn += run.size();
    QCOMPARE(plot.lines.size(), linesDrawn);
    QCOMPARE(drawn, pointsDrawn);
    // The total counts the lines left out as well: for 200 lines of 1000 points the note says
    // 20000 of 200000 values.
    const qsizetype all = qsizetype{lines} * points;
    if (drawn == all && linesDrawn == lines)
        QVERIFY(plot.note.isEmpty());
    else
        QCOMPARE(plot.note, u"The chart draws %1 of %2 lines and %3 of %4 values; the rest is "
                            u"left out."_s.arg(linesDrawn)
                                .arg(lines)
                                .arg(pointsDrawn)
                                .arg(all));
}

TALVENOR_REGISTER_TEST(TrendPlotTest)
#include "tst_trendplot.moc"
