// The chart's legend: every line has its entry, in as many columns as the height needs,
// texts cut to their column and whole in the tooltip; what does not fit is counted.
#include "TestRegistry.h"

#include "chart/TrendChart.h"
#include "chart/TrendLegend.h"
#include "chart/TrendPlot.h"

#include <QFontMetricsF>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList partyNames(int count) {
    QStringList names;
    for (int party = 0; party < count; ++party)
        names << u"Party %1: IE 1995, NO 2000"_s.arg(party + 1);
    return names;
}

// The texts the chart's legend shows at the size, with the tooltips they show, in the
// order of their rows.
QList<QPair<QString, QString>> legendTexts(const TrendPlot& plot, QSizeF size) {
    const TrendChartLayout layout = LayOutTrendChart(plot, size);
    QList<QPair<QString, QString>> texts;
    for (const LegendPlace& place : layout.legend.places) {
        const QPointF inside = place.at + QPointF(2, layout.legend.rowHeight / 2);
        texts.append({place.text, TrendTooltipAt(plot, layout, inside).value_or(QString())});
    }
    return texts;
}

} // namespace

class TrendLegendTest : public QObject {
    Q_OBJECT
private slots:
    void placesByArea_data();
    void placesByArea();
    void chartListsEveryLine();
};

void TrendLegendTest::placesByArea_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<bool>("cut");
    QTest::newRow("one column, whole texts") << 3 << QSizeF(400, 400) << 1 << 0 << false;
    QTest::newRow("two columns when one is too short")
        << 12 << QSizeF(200, 6.5 * 20) << 2 << 0 << true;
    QTest::newRow("too many: the rest counted") << 40 << QSizeF(200, 6.5 * 20) << 2 << 29 << true;
    QTest::newRow("less than a row: only the count") << 2 << QSizeF(60, 5) << 1 << 2 << false;
}

void TrendLegendTest::placesByArea() {
    QFETCH(int, entries);
    QFETCH(QSizeF, area);
    QFETCH(int, columns);
    QFETCH(int, leftOut);
    QFETCH(bool, cut);
    const QFontMetricsF metrics(QFont(u"Sans"_s, 9));
    const QStringList texts = partyNames(entries);
    // Areas measured in rows of this font.
    const double row = std::ceil(metrics.height()) + 2;
    const QRectF at(QPointF(10, 20), QSizeF(area.width(), area.height() / 20 * row));
    const LegendLayout layout = LayOutLegend(texts, metrics, at);

    QCOMPARE(layout.leftOut, leftOut);
    QSet<double> lefts;
    qsizetype shown = 0;
    bool anyCut = false;
    for (const LegendPlace& place : layout.places) {
        lefts.insert(place.at.x());
        QVERIFY(at.contains(place.at));
        QVERIFY(place.at.y() + layout.rowHeight <= at.bottom() + 0.01 || layout.places.size() == 1);
        if (place.entry < 0) {
            QCOMPARE(place.text.left(1), u"\u2026"_s);
            continue;
        }
        QCOMPARE(place.entry, shown++); // in order, none twice
        anyCut = anyCut || place.text != texts.at(place.entry);
    }
    QCOMPARE(lefts.size(), columns);
    QCOMPARE(shown + leftOut, entries);
    QCOMPARE(anyCut, cut);
}

void TrendLegendTest::chartListsEveryLine() {
    auto plotOf = [](int lines) {
        TrendPlot plot;
        plot.title = u"Emissions"_s;
        for (const QString& name : partyNames(lines)) {
            PlotLine line;
            line.legend = name;
            line.runs = {{{QPointF(1990, 1), u"1"_s}, {QPointF(1991, 2), u"2"_s}}};
            plot.lines << line;
        }
        plot.lines[1].runs.clear(); // a line without values keeps its entry
        return plot;
    };
    const TrendPlot few = plotOf(3);
    const QList<QPair<QString, QString>> shown = legendTexts(few, QSizeF(900, 500));
    QCOMPARE(shown.size(), 3);
    for (qsizetype line = 0; line < 3; ++line) {
        QCOMPARE(shown.at(line).first, few.lines.at(line).legend);
        QCOMPARE(shown.at(line).second, few.lines.at(line).legend);
    }
    // The plot leaves the legend its room.
    QVERIFY(LayOutTrendChart(few, QSizeF(900, 500)).plotArea.right() < 900 - 150);

    // More lines than rows: the texts are cut to two columns, whole in their tooltips, and
    // the count's tooltip names the lines it stands for. A taller chart shows more of them.
    const TrendPlot crowded = plotOf(60);
    qsizetype lower = 0;
    for (const int height : {300, 900}) {
        const QList<QPair<QString, QString>> texts = legendTexts(crowded, QSizeF(700, height));
        QStringList named;
        for (const auto& [text, tooltip] : texts) {
            named += tooltip.split(u'\n');
            if (text.startsWith(u"\u2026"_s))
                QCOMPARE(text, u"\u2026 and %1 more"_s.arg(61 - texts.size()));
            else
                QVERIFY2(tooltip.startsWith(text.chopped(1)) && text.endsWith(u"\u2026"_s),
                         qPrintable(text));
        }
        QCOMPARE(named, partyNames(60));
        QVERIFY(texts.size() > std::max<qsizetype>(lower, 10));
        lower = texts.size();
    }
}

TALVENOR_REGISTER_TEST(TrendLegendTest)
#include "tst_trendlegend.moc"
