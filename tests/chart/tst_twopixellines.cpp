// A solid plot line written straight into an image looks as the painter draws it: the
// same pixels up to the rounding of the blends, two pixels wide and smoothed, on an image
// and in a window; where the pixels cannot be reached (a scaled or clipped painter,
// another pixel format, an SVG drawing) the painter draws it.
#include "TestRegistry.h"

#include "chart/TrendChart.h"
#include "chart/TrendLineRaster.h"
#include "chart/TrendPlot.h"
#include "chart/TrendView.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSvgGenerator>
#include <QTest>

#include <cmath>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

using Segments = QList<QLineF>;

// Up and down by turns across most of the height, as a year-by-year series of a party
// whose values jump.
Segments zigzag(QPointF from, int points, double step, double height) {
    Segments segments;
    QPointF at = from;
    for (int i = 1; i < points; ++i) {
        const QPointF next(from.x() + i * step,
                           from.y() + (i % 2 == 0 ? 0 : height) + std::fmod(i * 7.37, 5.0));
        segments << QLineF(at, next);
        at = next;
    }
    return segments;
}

QImage whiteImage(QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage image(220, 160, format);
    image.fill(Qt::white);
    return image;
}

// How far apart two drawings of the same lines may be in a colour channel: a blend's
// rounding for each of a few lines crossing.
constexpr int blendRounding = 4;

int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// How much of a pixel a line of the colour covers, 0 to 1, read from white ground.
double coverageOf(QRgb pixel, const QColor& colour) {
    return (255.0 - qRed(pixel)) / (255.0 - colour.red());
}

} // namespace

class TwoPixelLinesTest : public QObject {
    Q_OBJECT
private slots:
    void sameLookAsPainted_data();
    void sameLookAsPainted();
    void chartLinesAreTwoPixelsAndSmoothed();
    void onScreenAsPainted();
    void unreachablePixelsArePainted_data();
    void unreachablePixelsArePainted();
    void drawingIsPainted();
};

void TwoPixelLinesTest::sameLookAsPainted_data() {
    QTest::addColumn<Segments>("segments");
    QTest::addColumn<QPointF>("moved");
    QTest::newRow("steep rising") << Segments{{20.3, 140.6, 41.9, 12.2}} << QPointF();
    QTest::newRow("steep falling") << Segments{{20.7, 12.1, 48.2, 150.4}} << QPointF();
    QTest::newRow("flat rising") << Segments{{10.2, 90.6, 200.4, 40.3}} << QPointF();
    QTest::newRow("flat falling") << Segments{{10.5, 30.5, 205.5, 95.25}} << QPointF();
    QTest::newRow("diagonal") << Segments{{20, 20, 140, 140}, {20, 140, 140, 20}} << QPointF();
    QTest::newRow("upright and level")
        << Segments{{30.5, 10, 30.5, 150}, {10, 80.25, 210, 80.25}} << QPointF();
    QTest::newRow("shorter than a pixel") << Segments{{50.1, 50.1, 50.6, 50.4}} << QPointF();
    QTest::newRow("a series") << zigzag({12.4, 20.7}, 60, 3.3, 110) << QPointF();
    QTest::newRow("a series, painter moved")
        << zigzag({2.4, 10.7}, 60, 3.3, 110) << QPointF(10.25, 7);
    QTest::newRow("touching the edges")
        << Segments{{-3, -2, 60, 170}, {180, 5, 230, 150}} << QPointF();
}

void TwoPixelLinesTest::sameLookAsPainted() {
    QFETCH(Segments, segments);
    QFETCH(QPointF, moved);
    const QColor colour(0x1f, 0x77, 0xb4);
    QImage painted = whiteImage();
    QImage written = whiteImage();
    {
        QPainter painter(&painted);
        painter.translate(moved);
        DrawTwoPixelLinesPainted(painter, colour, segments);
    }
    {
        QPainter painter(&written);
        painter.translate(moved);
        QVERIFY(DrawTwoPixelLinesOnImage(painter, colour, segments));
    }
    // Every pixel alike up to the rounding of the blends, the ink of the whole the same
    // within a hundredth.
    int apart = 0;
    double paintedInk = 0;
    double writtenInk = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb a = painted.pixel(x, y);
            const QRgb b = written.pixel(x, y);
            paintedInk += coverageOf(a, colour);
            writtenInk += coverageOf(b, colour);
            if (channelDifference(a, b) > blendRounding)
                ++apart;
        }
    }
    QVERIFY(paintedInk > 0);
    QVERIFY2(std::abs(paintedInk - writtenInk) <= paintedInk / 100 + 1,
             qPrintable(u"ink %1 painted, %2 written"_s.arg(paintedInk).arg(writtenInk)));
    QVERIFY2(apart == 0, qPrintable(u"%1 pixels apart"_s.arg(apart)));
}

void TwoPixelLinesTest::chartLinesAreTwoPixelsAndSmoothed() {
    // One steep and one flat line, drawn by the chart on an image as on the pane.
    TrendPlot plot;
    plot.firstYear = 1990;
    plot.lastYear = 2000;
    PlotLine steep;
    steep.legend = u"Austria"_s;
    steep.runs = {{{QPointF(1990, 0), u"a"_s}, {QPointF(1991.3, 100), u"b"_s}}};
    PlotLine flat;
    flat.legend = u"Belgium"_s;
    flat.colour = 3;
    flat.runs = {{{QPointF(1990, 30), u"c"_s}, {QPointF(2000, 43.7), u"d"_s}}};
    plot.lines = {steep, flat};
    QImage image(800, 500, QImage::Format_ARGB32_Premultiplied);
    const TrendChartLayout layout = LayOutTrendChart(plot, image.size());
    {
        QPainter painter(&image);
        PaintTrendChart(painter, plot, layout);
    }
    // Across the middle half of each line, away from the other and from the grid: in
    // each row (column) about two pixels' worth of the line's colour, at least one pixel
    // full, and on some of them a smoothed edge.
    auto across = [&](const QColor& colour, QPointF from, QPointF to, bool rows) {
        const QPointF a = layout.pointAt(from);
        const QPointF b = layout.pointAt(to);
        int smoothed = 0;
        int lines = 0;
        const int first = static_cast<int>(std::ceil(rows ? a.y() : a.x()));
        const int last = static_cast<int>(std::floor(rows ? b.y() : b.x()));
        for (int at = std::min(first, last); at <= std::max(first, last); ++at) {
            const double t =
                ((rows ? a.y() : a.x()) - at) / ((rows ? a.y() - b.y() : a.x() - b.x()));
            const QPointF centre = a + t * (b - a);
            auto pixelAt = [&](int offset) {
                return rows ? image.pixel(static_cast<int>(centre.x()) + offset, at)
                            : image.pixel(at, static_cast<int>(centre.y()) + offset);
            };
            // A grid line crossing.
            if (pixelAt(-6) != qRgb(255, 255, 255) || pixelAt(6) != qRgb(255, 255, 255))
                continue;
            double sum = 0;
            bool full = false;
            bool partial = false;
            for (int offset = -4; offset <= 4; ++offset) {
                const QRgb pixel = pixelAt(offset);
                if (channelDifference(pixel, qRgb(255, 255, 255)) == 0)
                    continue;
                const double coverage = coverageOf(pixel, colour);
                sum += coverage;
                full = full || coverage > 0.97;
                partial = partial || (coverage > 0.1 && coverage < 0.9);
            }
            if (!full || sum < 1.5 || sum > 2.5)
                return u"%1 of the line at %2"_s.arg(sum).arg(at);
            smoothed += partial ? 1 : 0;
            ++lines;
        }
        if (lines < 20 || smoothed < lines / 2)
            return u"%1 of %2 smoothed"_s.arg(smoothed).arg(lines);
        return QString();
    };
    QCOMPARE(across(TrendColour(0), {1990.4, 30.8}, {1990.9, 69.2}, true), QString());
    QCOMPARE(across(TrendColour(3), {1993, 34.1}, {1997, 39.6}, false), QString());
}

void TwoPixelLinesTest::onScreenAsPainted() {
    // The chart in a window, away from its corner, as the painter draws it on an image of
    // 24-bit pixels (which it draws on itself).
    TrendPlot plot;
    plot.title = u"Emissions"_s;
    plot.firstYear = 1990;
    plot.lastYear = 2019;
    for (int party = 0; party < 6; ++party) {
        PlotLine line;
        line.legend = u"Party %1"_s.arg(party);
        line.colour = party;
        QList<PlotPoint> run;
        for (int year = 1990; year <= 2019; ++year)
            run << PlotPoint{
                QPointF(year, (year + party) % 2 == 0 ? party : 40 - party), {}, {}, {}, {}};
        line.runs = {run};
        plot.lines << line;
    }
    QWidget window;
    window.resize(700, 430);
    auto* view = new TrendView(&window);
    view->setGeometry(37, 23, 600, 360);
    view->setPlot(plot);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    view->repaint();
    const QImage screen = window.screen()
                              ->grabWindow(window.winId(), 37, 23, 600, 360)
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    QImage painted(600, 360, QImage::Format_RGB888);
    {
        QPainter painter(&painted);
        PaintTrendChart(painter, plot, LayOutTrendChart(plot, QSizeF(600, 360), view->font()));
    }
    QCOMPARE(screen.size(), painted.size());
    int apart = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (channelDifference(screen.pixel(x, y), painted.pixel(x, y)) > blendRounding)
                ++apart;
    QCOMPARE(apart, 0);
}

void TwoPixelLinesTest::unreachablePixelsArePainted_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<std::function<void(QPainter&)>>("prepare");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<Segments>("segments");
    const QColor opaque(0xd6, 0x27, 0x28);
    const Segments onImage{{10, 10, 150, 120}, {150, 120, 200, 30}};
    const auto nothing = [](QPainter&) {};
    QTest::newRow("scaled") << QImage::Format_ARGB32_Premultiplied
                            << std::function<void(QPainter&)>(
                                   [](QPainter& painter) { painter.scale(1.0, 0.5); })
                            << opaque << onImage;
    QTest::newRow("clipped") << QImage::Format_ARGB32_Premultiplied
                             << std::function<void(QPainter&)>([](QPainter& painter) {
                                    painter.setClipRect(QRect(0, 0, 100, 100));
                                })
                             << opaque << onImage;
    QTest::newRow("half opaque painter")
        << QImage::Format_RGB32
        << std::function<void(QPainter&)>([](QPainter& painter) { painter.setOpacity(0.5); })
        << opaque << onImage;
    QTest::newRow("translucent colour")
        << QImage::Format_RGB32 << std::function<void(QPainter&)>(nothing) << QColor(0, 0, 255, 128)
        << onImage;
    QTest::newRow("24-bit pixels")
        << QImage::Format_RGB888 << std::function<void(QPainter&)>(nothing) << opaque << onImage;
    QTest::newRow("far off the image")
        << QImage::Format_ARGB32_Premultiplied << std::function<void(QPainter&)>(nothing) << opaque
        << Segments{{10, 10, 150, 120}, {150, 120, 1e9, -1e9}};
    QTest::newRow("not a number") << QImage::Format_ARGB32_Premultiplied
                                  << std::function<void(QPainter&)>(nothing) << opaque
                                  << Segments{{10, 10, 150, 120}, {150, 120, std::nan(""), 120}};
}

void TwoPixelLinesTest::unreachablePixelsArePainted() {
    QFETCH(QImage::Format, format);
    QFETCH(std::function<void(QPainter&)>, prepare);
    QFETCH(QColor, colour);
    QFETCH(Segments, segments);
    QImage written = whiteImage(format);
    QImage painted = whiteImage(format);
    {
        QPainter painter(&written);
        prepare(painter);
        QVERIFY(!DrawTwoPixelLinesOnImage(painter, colour, segments));
        DrawTwoPixelLines(painter, colour, segments);
    }
    {
        QPainter painter(&painted);
        prepare(painter);
        DrawTwoPixelLinesPainted(painter, colour, segments);
    }
    QCOMPARE(written, painted);
    QVERIFY(written != whiteImage(format));
}

void TwoPixelLinesTest::drawingIsPainted() {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QSvgGenerator drawing;
    drawing.setOutputDevice(&file);
    drawing.setSize(QSize(200, 100));
    {
        QPainter painter(&drawing);
        const Segments segments{{10, 10, 150, 90}};
        QVERIFY(!DrawTwoPixelLinesOnImage(painter, QColor(0xd6, 0x27, 0x28), segments));
        DrawTwoPixelLines(painter, QColor(0xd6, 0x27, 0x28), segments);
    }
    QVERIFY(file.data().contains("#d62728"));
}

TALVENOR_REGISTER_TEST(TwoPixelLinesTest)
#include "tst_twopixellines.moc"
