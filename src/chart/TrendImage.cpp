#include "chart/TrendImage.h"

#include "chart/TrendChart.h"
#include "chart/TrendPlot.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

using namespace Qt::Literals::StringLiterals;

std::optional<TrendImageFormat> TrendImageFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png"_s)
        return TrendImageFormat::Png;
    if (suffix == u"svg"_s)
        return TrendImageFormat::Svg;
    return std::nullopt;
}

QImage TrendImage(const TrendPlot& plot, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintTrendChart(painter, plot, LayOutTrendChart(plot, size));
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
        PaintTrendChart(painter, plot, LayOutTrendChart(plot, size));
        painter.end();
    }
    if (!file.commit())
        return u"Cannot write %1: %2"_s.arg(path, file.errorString());
    return std::nullopt;
}
