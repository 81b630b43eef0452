// Charts saved as PNG and SVG and read back; a file that cannot be written leaves what
// was there.
#include "TestRegistry.h"

#include "chart/TrendImage.h"
#include "chart/TrendPlot.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

// The plot that the saving tests share: one line of two yearly points. PlotTrends joins the
// variable and the submission year into the title that svg() looks for.
TrendPlot samplePlot() {
    TrendData data;
    data.variable = u"CO2 & N2O emissions"_s; // a title that needs escaping in XML
    data.submissionYear = u"2012"_s;
    data.unit = u"kt"_s;
    TrendLine line;
    line.name = u"Austria"_s;
    line.points = {{1990, u"1990"_s, u"1"_s, 1.0}, {1991, u"1991"_s, u"2"_s, 2.0}};
    data.lines = {line};
    return PlotTrends(data, TrendShow::Absolute);
}

} // namespace

class TrendImageTest : public QObject {
    Q_OBJECT
private slots:
    void formatByEnding();
    void png();
    void svg();
    void unwritablePlace();
};

// The ending is matched without regard to case, and an unknown one gives no format instead of a
// default.
void TrendImageTest::formatByEnding() {
    QCOMPARE(TrendImageFormatOf(u"a/chart.PNG"_s), TrendImageFormat::Png);
    QCOMPARE(TrendImageFormatOf(u"chart.svg"_s), TrendImageFormat::Svg);
    QVERIFY(!TrendImageFormatOf(u"chart.pdf"_s).has_value());
}

void TrendImageTest::png() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"chart.png"_s);
    // No value means success; a failure comes back as a text, as unwritablePlace() shows.
    QCOMPARE(SaveTrendImage(samplePlot(), path, TrendImageFormat::Png, QSize(640, 400)),
             std::nullopt);
    const QImage image(path, "png");
    QCOMPARE(image.size(), QSize(640, 400));
    // The chart is drawn on the white ground.
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixelColor(x, y) != Qt::white ? 1 : 0;
    // Of 256000 pixels more than 1000 must be coloured: enough to rule out a blank picture,
    // without tying the test to fonts or exact positions.
    QVERIFY(drawn > 1000);
}

void TrendImageTest::svg() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"chart.svg"_s);
    QCOMPARE(SaveTrendImage(samplePlot(), path, TrendImageFormat::Svg), std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString title;
    bool inTitle = false;
    // Keeps the first text inside a title element. The reader turns the escaped ampersand back
    // into a plain one, so the title compares unescaped.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            inTitle = xml.name() == u"title"_s;
        else if (xml.isCharacters() && inTitle && title.isEmpty())
            title = xml.text().toString();
    }
    // The loop also ends at a parse error, so this check tells a malformed file from a finished
    // one.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(title, u"CO2 & N2O emissions, submission 2012"_s);
}

void TrendImageTest::unwritablePlace() {
    QTemporaryDir dir;
    // The missing folder makes the save fail whatever rights the user has.
    const QString path = dir.filePath(u"no such folder/chart.png"_s);
    const std::optional<QString> error = SaveTrendImage(samplePlot(), path, TrendImageFormat::Png);
    QVERIFY(error.has_value());
    QVERIFY(error->contains(path));
    QVERIFY(!QFile::exists(path));
}

TALVENOR_REGISTER_TEST(TrendImageTest)
#include "tst_trendimage.moc"
