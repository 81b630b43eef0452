// Charts written from a saved search without a window, by the export layer and by
// talvenor-export: the "chart" key read and written, PNG and SVG read back, the parties
// named, and a party the result lacks.
#include "ExportRun.h"
#include "TestRegistry.h"

#include "chart/TrendImage.h"
#include "chart/TrendPlot.h"
#include "core/Error.h"
#include "export/ChartFile.h"
#include "export/SavedSearch.h"
#include "export/SearchTrends.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

// Ids of the variable and the unit in the fixture data; the comparison test passes the same two as
// plain numbers.
constexpr qint64 co2Emissions = 10, kt = 1;

// Replaces the year 2012 set by TimeSeriesSearchOf with 1995. Bulgaria stands before Austria on
// purpose for the round trip: sorted names would fail the comparison there.
SavedSearch chartSearch() {
    SavedSearch search = TimeSeriesSearchOf(co2Emissions, kt);
    search.submissionYear = u"1995"_s;
    search.chart = SavedChart{TrendShow::Indexed, {u"Bulgaria"_s, u"Austria"_s}};
    return search;
}

// Takes the same path as ExportSearch, but ends in a chart. The search must have its chart set,
// since dereferencing an empty optional is undefined. Errors from checking, running or writing
// reach the caller as exceptions.
void writeChart(Tdm& data, const SavedSearch& search, const QString& path) {
    const SearchExport result = RunCheckedSearch(data, CheckSavedSearch(data, search));
    WriteChartFile(path, data, result, *search.chart);
}

// The points of the years that hold data on either side of the comparison fixture.
QString pointsOf(const TrendLine& line) {
    // A point without a value is written as "-", and a year the line lacks is left out. A text
    // with four entries therefore also proves that all four years have a point, as in "1990:10.5
    // 1991:12.5 2010:3.2 2011:-".
    const QStringList years{u"1990"_s, u"1991"_s, u"2010"_s, u"2011"_s};
    QStringList points;
    for (const TrendPoint& point : line.points)
        if (years.contains(point.yearText))
            points << point.yearText + u':' +
                          (point.value ? QString::number(*point.value) : u"-"_s);
    return points.join(u' ');
}

// atEnd() also turns true after an error, so the loop ends on broken or truncated text as well,
// and hasError() then tells the two endings apart.
bool isWellFormedXml(const QByteArray& text) {
    QXmlStreamReader xml(text);
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

} // namespace

// The chart key slots work on JSON alone, the next three run the export layer in this process, and
// the last one starts the tool. Slots that need a database build their own, so none depends on
// what another left behind.
class ChartFileTest : public QObject {
    Q_OBJECT
private slots:
    void chartKeyReadAndWritten();
    void chartKeyRefused_data();
    void chartKeyRefused();
    void pngAndSvgOfTheNamedParties();
    void aPartyTheResultLacks();
    void comparisonDrawsBothSides();
    void theToolWritesTheChart();
};

void ChartFileTest::chartKeyReadAndWritten() {
    // Writing and parsing are checked against each other: the view, the names and their order must
    // all survive.
    const SavedSearch read = ParseSavedSearch(SavedSearchJson(chartSearch()));
    QVERIFY(read.chart.has_value());
    QCOMPARE(read.chart->show, TrendShow::Indexed);
    QCOMPARE(read.chart->parties, (QStringList{u"Bulgaria"_s, u"Austria"_s}));
    // Without "parties" the pane's rule; without "chart" none at all.
    SavedSearch plain = chartSearch();
    plain.chart = SavedChart{TrendShow::Percent, {}};
    QVERIFY(ParseSavedSearch(SavedSearchJson(plain)).chart->parties.isEmpty());
    plain.chart.reset();
    QVERIFY(!ParseSavedSearch(SavedSearchJson(plain)).chart.has_value());
}

// Each row is raw JSON that becomes the value of the "chart" key. In the last row the list itself
// is right and only its element has the wrong type.
void ChartFileTest::chartKeyRefused_data() {
    QTest::addColumn<QByteArray>("chart");
    QTest::newRow("not an object") << QByteArray(R"("indexed")");
    QTest::newRow("unknown view") << QByteArray(R"({"show": "logarithmic"})");
    QTest::newRow("parties not a list") << QByteArray(R"({"parties": "Austria"})");
    QTest::newRow("a party not a name") << QByteArray(R"({"parties": [1]})");
}

void ChartFileTest::chartKeyRefused() {
    QFETCH(QByteArray, chart);
    // Starts from a search without a chart, so the key inserted below does not meet a second one
    // of the same name.
    QByteArray json = SavedSearchJson(TimeSeriesSearchOf(co2Emissions, kt));
    // Puts the key right behind the opening brace, giving {"chart": {"parties": [1]}, and then the
    // search's other keys, which is why a comma must follow.
    json.insert(json.indexOf('{') + 1, "\"chart\": " + chart + ",");
    QVERIFY_THROWS_EXCEPTION(Error, ParseSavedSearch(json));
}

void ChartFileTest::pngAndSvgOfTheNamedParties() {
    DataModuleFixture fixture(u"chart"_s);
    QTemporaryDir dir;
    writeChart(fixture.dm(), chartSearch(), dir.filePath(u"trend.png"_s));
    // An image that cannot be read has the size 0 x 0, so this also fails on a missing file or on
    // one that is not a PNG.
    QCOMPARE(QImage(dir.filePath(u"trend.png"_s), "png").size(), trendImageSize);
    writeChart(fixture.dm(), chartSearch(), dir.filePath(u"trend.svg"_s));
    const QByteArray svg = FileBytes(dir.filePath(u"trend.svg"_s));
    QVERIFY(isWellFormedXml(svg));
    QVERIFY(svg.contains("<title>CO2 emissions, submission 1995</title>"));
    // The parties named and no other; the base year of Bulgaria labelled.
    QVERIFY(svg.contains("Bulgaria") && svg.contains("Austria") && !svg.contains("Denmark"));
    // The angle brackets demand an element whose whole text is 1988; the digits inside a
    // coordinate or a longer label do not count.
    QVERIFY(svg.contains(">1988<"));
}

void ChartFileTest::aPartyTheResultLacks() {
    DataModuleFixture fixture(u"chart"_s);
    QTemporaryDir dir;
    SavedSearch search = chartSearch();
    search.chart->parties = {u"Narnia"_s};
    const QString path = dir.filePath(u"never.png"_s);
    // Caught by hand because the message is checked too: it has to name the unknown party in
    // quotes.
    try {
        writeChart(fixture.dm(), search, path);
        QFAIL("a chart of a party the result lacks was written");
    } catch (const Error& error) {
        QVERIFY2(error.text().contains(u"\"Narnia\""_s), qPrintable(error.text()));
    }
    // The refusal must come before the output file is created, so that no empty or partial chart
    // stays behind.
    QVERIFY(!QFile::exists(path));
}

void ChartFileTest::comparisonDrawsBothSides() {
    DataModuleFixture fixture(u"timeseries-compare"_s);
    SavedSearch search = TimeSeriesSearchOf(10, 1);
    // 2013 is the submission being shown and 2012 the one it is compared with; the latter gives
    // the lines marked as compared.
    search.submissionYear = u"2013"_s;
    search.compareWith = u"2012"_s;
    search.show = ComparisonView::Difference; // the chart draws the sides whatever is shown
    const SearchExport result =
        RunCheckedSearch(fixture.dm(), CheckSavedSearch(fixture.dm(), search));
    // The sides are optional and are dereferenced just below, so their presence is checked first.
    QVERIFY(result.sides.has_value());
    const TrendData trends =
        ComparisonTrends(*result.timeSeries, result.sides->comparison, result.sides->inputs,
                         TimeSeriesPartyRows(*result.timeSeries, {u"Austria"_s, u"Bulgaria"_s}));
    QCOMPARE(trends.unit, u"kt"_s);
    QCOMPARE(trends.submissionYear, u"2013 compared with 2012"_s);
    QStringList names;
    // Fixes the order that the indexes below rely on: each party's own line, then its compared
    // line. Austria has 0 and 1, Bulgaria 2 and 3. The word "dashed" comes from the compared flag
    // here; the drawn style is checked on the plot.
    for (const TrendLine& line : trends.lines)
        names << line.name + (line.compared ? u" dashed"_s : QString());
    QCOMPARE(names, (QStringList{u"Austria"_s, u"Austria (2012) dashed"_s, u"Bulgaria"_s,
                                 u"Bulgaria (2012) dashed"_s}));
    // Each side's values; a notation key of one side is a gap in its own line alone.
    QCOMPARE(pointsOf(trends.lines.at(0)), u"1990:10.5 1991:12.5 2010:3.2 2011:-"_s);
    QCOMPARE(pointsOf(trends.lines.at(1)), u"1990:10.3 1991:10 2010:- 2011:3.2"_s);
    QCOMPARE(pointsOf(trends.lines.at(2)), u"1990:- 1991:12.5 2010:7 2011:-"_s);
    // Bulgaria's 2010 value is 0 in the 2012 submission. Zero is a value and keeps its point,
    // unlike the gaps written as "-".
    QCOMPARE(pointsOf(trends.lines.at(3)), u"1990:12.5 1991:- 2010:0 2011:-"_s);
    // Each side keeps its own base value, 3 in the 2013 submission and 4 in the 2012 one.
    QCOMPARE(trends.lines.at(2).basePoint->value, 3.0);
    QCOMPARE(trends.lines.at(3).basePoint->value, 4.0);
    // The compared line in its party's colour, dashed.
    const TrendPlot plot = PlotTrends(trends, TrendShow::Absolute);
    QCOMPARE(plot.lines.at(1).colour, plot.lines.at(0).colour);
    QVERIFY(plot.lines.at(1).dashed && !plot.lines.at(0).dashed);
    // Without this check a plot that gave all lines one colour would pass.
    QVERIFY(plot.lines.at(2).colour != plot.lines.at(0).colour);
}

void ChartFileTest::theToolWritesTheChart() {
    QTemporaryDir dir;
    const QString database =
        WriteProgramDatabase(dir.path(), ReadFixtureSql(u"chart"_s), u"Fixture7"_s);
    QFile password(dir.filePath(u"password"_s));
    QVERIFY(password.open(QIODevice::WriteOnly));
    password.write("Fixture7\n");
    // QFile buffers what it writes, so both input files are closed before the tool starts;
    // otherwise it could find them empty.
    password.close();
    QFile search(dir.filePath(u"s.talvenor-search"_s));
    QVERIFY(search.open(QIODevice::WriteOnly));
    search.write(SavedSearchJson(chartSearch()));
    search.close();
    const QString output = dir.filePath(u"chart.svg"_s);

    QProcess tool;
    // No argument names the format. The same search gives an SVG for chart.svg here and a PNG for
    // chart.png below, so the output name decides.
    tool.start(QStringLiteral(TALVENOR_EXPORT_TOOL),
               {u"--password-file"_s, password.fileName(), database, search.fileName(), output});
    QVERIFY(tool.waitForFinished(120000));
    // Standard error must be completely empty, so even a warning in a run that succeeds fails the
    // test.
    QCOMPARE(tool.readAllStandardError(), QByteArray());
    QCOMPARE(tool.exitCode(), 0);
    const QByteArray svg = FileBytes(output);
    QVERIFY(isWellFormedXml(svg));
    QVERIFY(svg.contains("CO2 emissions, submission 1995"));

    // An option after the output is read as any other: the chart is still drawn.
    const QString png = dir.filePath(u"chart.png"_s);
    // The same QProcess can be started again because its first run has finished; its output and
    // exit code now belong to the second run.
    tool.start(QStringLiteral(TALVENOR_EXPORT_TOOL),
               {u"--password-file"_s, password.fileName(), database, search.fileName(), png,
                u"--set"_s, u"party=ALL"_s});
    QVERIFY(tool.waitForFinished(120000));
    QCOMPARE(tool.readAllStandardError(), QByteArray());
    QCOMPARE(tool.exitCode(), 0);
    // A missing or unreadable PNG loads as a null image.
    QVERIFY(!QImage(png, "png").isNull());
}

TALVENOR_REGISTER_TEST(ChartFileTest)
#include "tst_chartfile.moc"
