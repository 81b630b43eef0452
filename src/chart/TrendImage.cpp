#include "chart/TrendImage.h"

#include "chart/TrendChart.h"
#include "chart/TrendPlot.h"

#include <QChart>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

using namespace Qt::Literals::StringLiterals;

namespace {

// Draws a chart of its own, laid out for the size.
void paintChart(QChart& chart, QSize size, QPainter& painter) {
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.resize(size);
    scene.setSceneRect(0, 0, size.width(), size.height());
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(0, 0, size.width(), size.height()), scene.sceneRect());
    scene.removeItem(&chart);
}

} // namespace

std::optional<TrendImageFormat> TrendImageFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png"_s)
        return TrendImageFormat::Png;
    if (suffix == u"svg"_s)
        return TrendImageFormat::Svg;
    return std::nullopt;
}

QImage TrendImage(const TrendPlot& plot, QSize size) {
    const std::unique_ptr<QChart> chart = MakeTrendChart(plot);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintChart(*chart, size, painter);
    return image;
}

std::optional<QString> SaveTrendImage(const TrendPlot& plot, const QString& path,
                                      TrendImageFormat format, QSize size) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return u"Cannot write %1: %2"_s.arg(path, file.errorString());
    if (format == TrendImageFormat::Png) {
        QImageWriter writer(&file, "png");
        if (!writer.write(TrendImage(plot, size)))
            return u"Cannot write %1: %2"_s.arg(path, writer.errorString());
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        // The generator writes the title into the XML as it stands.
        svg.setTitle(plot.title.toHtmlEscaped());
        svg.setDescription(u"Trend chart"_s);
        QPainter painter;
        if (!painter.begin(&svg))
            return u"Cannot write %1: the drawing could not start."_s.arg(path);
        const std::unique_ptr<QChart> chart = MakeTrendChart(plot);
        paintChart(*chart, size, painter);
        painter.end();
    }
    if (!file.commit())
        return u"Cannot write %1: %2"_s.arg(path, file.errorString());
    return std::nullopt;
}
