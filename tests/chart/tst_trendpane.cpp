// The chart pane on a shown window: without lines it says so and draws no chart; an
// indexed chart at a short pane's size keeps its axis title and its legend entries whole.
#include "TestRegistry.h"

#include "chart/TrendChart.h"
#include "chart/TrendPane.h"
#include "chart/TrendView.h"

#include <QLabel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Ten parties without a 1990 value and one with, compared over two submissions.
TrendData withoutBaseValues() {
    TrendData data;
    data.variable = u"CO2 emissions from cement production"_s;
    data.submissionYear = u"2013"_s;
    data.unit = u"kt of CO2-eq"_s;
    for (const QString& party : {u"Austria"_s, u"Belgium"_s, u"Bulgaria"_s, u"Croatia"_s}) {
        for (bool compared : {false, true}) {
            TrendLine line;
            line.name = party + (compared ? u" (2012)"_s : u" (2013)"_s);
            line.compared = compared;
            line.points = {{1991, u"1991"_s, u"5"_s, 5.0}, {1992, u"1992"_s, u"6"_s, 6.0}};
            data.lines << line;
        }
    }
    TrendLine withBase;
    withBase.name = u"Denmark (2013)"_s;
    withBase.points = {{1990, u"1990"_s, u"4"_s, 4.0}, {1991, u"1991"_s, u"5"_s, 5.0}};
    data.lines << withBase;
    return data;
}

} // namespace

class TrendPaneTest : public QObject {
    Q_OBJECT
private slots:
    void withoutLinesItSaysSo();
    void indexedLabelsAreWhole();
    void plotIsWhatWasGivenLast();
};

void TrendPaneTest::withoutLinesItSaysSo() {
    TrendPane pane;
    pane.resize(600, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    auto* empty = pane.findChild<QLabel*>(u"lblChartEmpty"_s);
    QVERIFY(empty != nullptr);
    QVERIFY(empty->isVisible());
    QCOMPARE(empty->text(), u"Run a search to chart it"_s);
    QVERIFY(!pane.chartView()->isVisible());

    pane.setTrends(withoutBaseValues());
    QVERIFY(!empty->isVisible());
    QVERIFY(pane.chartView()->isVisible());

    // A search that gave no lines, or a mode switch, empties it again.
    pane.setTrendShow(TrendShow::Indexed);
    pane.setTrends({});
    QVERIFY(empty->isVisible());
    QVERIFY(!pane.chartView()->isVisible());
}

void TrendPaneTest::indexedLabelsAreWhole() {
    // A third of a small window's height.
    const TrendPlot plot = PlotTrends(withoutBaseValues(), TrendShow::Indexed);
    const TrendChartLayout layout = LayOutTrendChart(plot, QSizeF(900, 280));
    QCOMPARE(layout.valueTitle.join(u' '), u"Index, base year = 100 (kt of CO2-eq)"_s);
    QCOMPARE(layout.valueTitle.size(), 2);
    QCOMPARE(layout.legend.leftOut, 0);
    for (const LegendPlace& place : layout.legend.places)
        QCOMPARE(place.text, plot.lines.at(place.entry).legend);
    QVERIFY(plot.lines.at(0).legend.contains(u"(no base-year value)"_s));
}

void TrendPaneTest::plotIsWhatWasGivenLast() {
    // Shown or hidden, after new trends or another view chosen: the plot of the trends
    // and the view given last.
    TrendPane pane;
    pane.resize(600, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    TrendData fewer = withoutBaseValues();
    fewer.lines.removeLast();
    auto legendsOf = [](const TrendPlot& plot) {
        QStringList legends;
        for (const PlotLine& line : plot.lines)
            legends << line.legend;
        return legends;
    };
    auto check = [&](const TrendData& trends, TrendShow show) {
        const TrendPlot expected = PlotTrends(trends, show);
        const TrendPlot plot = pane.plot();
        return legendsOf(plot) == legendsOf(expected) && plot.note == expected.note &&
               plot.axisTitle == expected.axisTitle && pane.hasValues() == expected.hasValues();
    };
    pane.setTrends(withoutBaseValues());
    QVERIFY(check(withoutBaseValues(), TrendShow::Absolute));
    pane.hide();
    pane.setTrends(fewer);
    QVERIFY(check(fewer, TrendShow::Absolute));
    pane.setTrendShow(TrendShow::Indexed);
    QVERIFY(check(fewer, TrendShow::Indexed));
    pane.show();
    QVERIFY(check(fewer, TrendShow::Indexed));
    pane.setTrendShow(TrendShow::Percent);
    QVERIFY(check(fewer, TrendShow::Percent));
    pane.setTrends({});
    QVERIFY(check({}, TrendShow::Percent));
}

TALVENOR_REGISTER_TEST(TrendPaneTest)
#include "tst_trendpane.moc"
