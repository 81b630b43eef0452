#include "chart/TrendImage.h"

#include "chart/TrendChart.h"
#include "chart/TrendPlot.h"
#include "chart/XmlSafeDevice.h"
#include "core/OutputFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

using namespace Qt::Literals::StringLiterals;

namespace {

// An image has no pane around it to show the plot's note: it goes under the title.
void paintImage(const TrendPlot& plot, QSize size, QPainter& painter) {
    PaintTrendChart(painter, plot, LayOutTrendChart(plot, size, QFont(), TrendNote::UnderTitle));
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
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintImage(plot, size, painter);
    return image;
}

std::optional<QString> SaveTrendImage(const TrendPlot& plot, const QString& path,
                                      TrendImageFormat format, QSize size,
                                      const QStringList& readFiles) {
    try {
        OutputFile file(path, readFiles);
        if (format == TrendImageFormat::Png) {
            // Encoded in memory first: the encoder reports a failed write on standard
            // error on its own, and an image of a chart is small.
            QBuffer encoded;
            encoded.open(QIODevice::WriteOnly);
            QImageWriter writer(&encoded, "png");
            if (!writer.write(TrendImage(plot, size)))
                return file.failure(writer.errorString());
            if (file.device().write(encoded.data()) != encoded.size())
                return file.failure(file.device().errorString());
        } else {
            XmlSafeDevice safe(file.device());
            QSvgGenerator svg;
            svg.setOutputDevice(&safe);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            // The generator writes the title into the XML as it stands.
            svg.setTitle(plot.title.toHtmlEscaped());
            svg.setDescription(u"Trend chart"_s);
            QPainter painter;
            if (!painter.begin(&svg))
                return file.failure(u"the drawing could not start."_s);
            paintImage(plot, size, painter);
            painter.end();
            if (file.device().failed())
                return file.failure(file.device().errorString());
        }
        file.commit();
    } catch (const Error& error) {
        return error.text();
    }
    return std::nullopt;
}
