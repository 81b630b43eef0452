/*
 * Draws the pictures with QPainter in 16-unit coordinates and hands them out as single images,
 * drawn on each call, or as icons that are made once and shared.
 */
#include "widgets/StatePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace {

QImage draw(int index, int scale) {
    const int pixels = StatePictures::size * scale;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // From here the painter works in units of the 16 x 16 picture: at scale 2 the image has 32
    // pixels a side, and the point (8, 8) falls on pixel 16.
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case 0: { // folder
        painter.setPen(QColor(150, 110, 20));
        painter.setBrush(QColor(240, 200, 80));
        QPainterPath folder;
        folder.moveTo(1.5, 3.5);
        folder.lineTo(6.5, 3.5);
        folder.lineTo(8.0, 5.0);
        folder.lineTo(14.5, 5.0);
        folder.lineTo(14.5, 13.5);
        folder.lineTo(1.5, 13.5);
        folder.closeSubpath();
        painter.drawPath(folder);
        break;
    }
    case 1: { // diamond
        painter.setPen(QColor(30, 70, 150));
        painter.setBrush(QColor(90, 140, 220));
        const QPointF points[] = {{8, 2}, {14, 8}, {8, 14}, {2, 8}};
        painter.drawPolygon(points, 4);
        break;
    }
    // Only index 2 gets here, since Picture() and Icon() refuse those outside the range.
    default: // leaf dot
        painter.setPen(QColor(30, 110, 40));
        painter.setBrush(QColor(90, 180, 90));
        painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
        break;
    }
    return image;
}

} // namespace

QImage StatePictures::Picture(int index, int scale) {
    if (index < 0 || index >= count || scale < 1)
        return {};
    return draw(index, scale);
}

QIcon StatePictures::Icon(int index) {
    if (index < 0 || index >= count)
        return {};
    // Made on the first call with a valid index, which needs a running QGuiApplication for the
    // pixmaps.
    static const std::array<QIcon, count> icons = [] {
        std::array<QIcon, count> made;
        for (int i = 0; i < count; ++i)
            for (const int scale : {1, 2, 3})
                made[static_cast<size_t>(i)].addPixmap(QPixmap::fromImage(draw(i, scale)));
        return made;
    }();
    return icons[static_cast<size_t>(index)];
}
