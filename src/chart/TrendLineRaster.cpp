#include "chart/TrendLineRaster.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

// The lines on an image are rasterised as the painter rasterises one-pixel lines with
// square caps: positions in 26.6 fixed point (truncated), steps along the line in 16.16.
// A smoothed line covers, in each row of a steep segment (each column of a flat one), the
// two pixels nearest to it in proportion to its distance from their centres, its first
// and last row (column) in proportion to how much of it they hold; the caps reach half a
// pixel beyond both ends. An unsmoothed line sets, in each row (column) whose centre it
// passes, the pixel it passes through.

namespace {

// How far off the image a segment may reach and still be drawn on it.
constexpr double imageMargin = 64;

int toFixed(double value) {
    return static_cast<int>(value * 64.0);
}

// (a·x + b·y) / 255 for each byte of two pixels, a + b = 255.
inline quint32 mix(quint32 x, quint32 a, quint32 y, quint32 b) {
    quint32 redBlue = (x & 0xff00ff) * a + (y & 0xff00ff) * b;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 alphaGreen = ((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

// The pixels of an image of 32-bit premultiplied (or opaque) pixels within a clip.
struct Pixels {
    uchar* bits;
    qsizetype stride;
    int left, top, right, bottom; // the clip, its last column and row included
    quint32 colour;               // opaque

    // Whether a segment's pixels, its caps and the line beside it all lie in the clip.
    bool holds(const QLineF& line) const {
        return std::min(line.x1(), line.x2()) >= left + 2 &&
               std::max(line.x1(), line.x2()) <= right - 2 &&
               std::min(line.y1(), line.y2()) >= top + 2 &&
               std::max(line.y1(), line.y2()) <= bottom - 2;
    }
    template <bool clipped> void cover(int x, int y, int coverage) {
        if constexpr (clipped)
            if (x < left || x > right || y < top || y > bottom)
                return;
        if (coverage <= 0)
            return;
        quint32& pixel = reinterpret_cast<quint32*>(bits + y * stride)[x];
        pixel = coverage >= 255 ? colour
                                : mix(colour, static_cast<quint32>(coverage), pixel,
                                      static_cast<quint32>(255 - coverage));
    }
    // Along a steep line the major position is the row, across it the column.
    template <bool steep, bool clipped> void coverAt(qint64 across, int along, int coverage) {
        const int minor = static_cast<int>(across);
        if constexpr (steep)
            cover<clipped>(minor, along, coverage);
        else
            cover<clipped>(along, minor, coverage);
    }
};

// A segment in 26.6 positions, `along` the way it runs most (rows for a steep one),
// `across` the other, its start before its end along.
struct FixedSegment {
    int along1, across1, along2, across2;
};

template <bool steep> std::optional<FixedSegment> fixedSegmentOf(const QLineF& line) {
    const int x1 = toFixed(line.x1()), y1 = toFixed(line.y1());
    const int x2 = toFixed(line.x2()), y2 = toFixed(line.y2());
    FixedSegment segment = steep ? FixedSegment{y1, x1, y2, x2} : FixedSegment{x1, y1, x2, y2};
    if (segment.along1 > segment.along2) {
        std::swap(segment.along1, segment.along2);
        std::swap(segment.across1, segment.across2);
    }
    // Shorter than a 64th of a pixel: nothing to draw.
    if (segment.along1 == segment.along2)
        return std::nullopt;
    return segment;
}

qint64 stepOf(const FixedSegment& segment) {
    return (static_cast<qint64>(segment.across2 - segment.across1) * 65536) /
           (segment.along2 - segment.along1);
}

template <bool steep, bool clipped> void smoothedLine(Pixels pixels, const QLineF& line) {
    const std::optional<FixedSegment> fixed = fixedSegmentOf<steep>(line);
    if (!fixed)
        return;
    auto [along1, across1, along2, across2] = *fixed;
    const qint64 step = stepOf(*fixed);
    // Half a pixel before the line's place at the middle of its first row, in 16.16.
    qint64 across = static_cast<qint64>(across1 - 32) * 1024;
    across -= ((along1 & 63) - 32) * step >> 6;
    // The caps.
    along1 -= 32;
    across -= step >> 1;
    along2 += 32;

    int along = along1 >> 6;
    const int last = along2 >> 6;
    const int firstPart = along == last ? along2 - along1 : 64 - (along1 & 63);
    const int lastPart = along == last ? 0 : along2 & 63;
    auto pair = [&](int part) {
        const int fraction = static_cast<int>((across >> 8) & 0xff);
        pixels.coverAt<steep, clipped>(across >> 16, along, (255 - fraction) * part >> 6);
        pixels.coverAt<steep, clipped>((across >> 16) + 1, along, fraction * part >> 6);
    };
    pair(firstPart);
    across += step;
    for (++along; along < last; ++along, across += step)
        pair(64);
    if (lastPart != 0)
        pair(lastPart);
}

template <bool steep, bool clipped> void plainLine(Pixels pixels, const QLineF& line) {
    const std::optional<FixedSegment> fixed = fixedSegmentOf<steep>(line);
    if (!fixed)
        return;
    auto [along1, across1, along2, across2] = *fixed;
    const qint64 step = stepOf(*fixed);
    qint64 across = static_cast<qint64>(across1) * 1024;
    // The caps.
    along1 -= 32;
    across -= step >> 1;
    along2 += 32;

    int along = (along1 + 32) >> 6;
    const int end = (along2 + 32) >> 6;
    if (along == end)
        return;
    // Where the line passes the middle of the first row (its top, going left).
    const int middle = step > 0 ? 32 : 0;
    across += (static_cast<qint64>(along) * 64 + middle - along1) * step >> 6;
    for (; along < end; ++along, across += step)
        pixels.coverAt<steep, clipped>(across >> 16, along, 255);
}

bool isSteep(const QLineF& line) {
    return std::abs(toFixed(line.x2()) - toFixed(line.x1())) <
           std::abs(toFixed(line.y2()) - toFixed(line.y1()));
}

// Given the pixels as a copy of its own, which writing them cannot change.
using LineDrawing = void (*)(Pixels, const QLineF&);

// Each way of drawing a line for steep and flat segments, wholly in the clip or not.
template <LineDrawing steepWithin, LineDrawing flatWithin, LineDrawing steepClipped,
          LineDrawing flatClipped>
void drawLine(const Pixels& pixels, const QLineF& line) {
    const bool within = pixels.holds(line);
    if (isSteep(line))
        (within ? steepWithin : steepClipped)(pixels, line);
    else
        (within ? flatWithin : flatClipped)(pixels, line);
}

// The second line's place: below a flat segment, right of a steep one.
QPointF besideOf(const QLineF& segment) {
    return std::abs(segment.dx()) > std::abs(segment.dy()) ? QPointF(0, 1) : QPointF(1, 0);
}

// The image the painter draws on where its pixels can be written straight: a raster
// image of 32-bit pixels, the painter only moved, fully opaque, drawing over, and clipped
// at most to one rectangle by the window it paints for.
std::optional<std::pair<QImage*, QRect>> reachableImage(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster)
        return std::nullopt;
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    // An image that shares its pixels would be copied by writing them, away from those
    // the painter draws on.
    if (!image->isDetached() || (image->format() != QImage::Format_ARGB32_Premultiplied &&
                                 image->format() != QImage::Format_RGB32))
        return std::nullopt;
    if (painter.hasClipping() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.deviceTransform().type() > QTransform::TxTranslate)
        return std::nullopt;
    QRect clip = image->rect();
    const QRegion system = engine->systemClip();
    if (!system.isEmpty()) {
        if (system.rectCount() != 1)
            return std::nullopt;
        clip &= system.boundingRect();
    }
    return std::pair{image, clip};
}

} // namespace

void DrawTwoPixelLinesPainted(QPainter& painter, const QColor& colour,
                              const QList<QLineF>& segments) {
    painter.save();
    QPen pen(colour, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawLines(segments);
    QList<QLineF> beside = segments;
    for (QLineF& segment : beside)
        segment.translate(besideOf(segment));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawLines(beside);
    painter.restore();
}

bool DrawTwoPixelLinesOnImage(QPainter& painter, const QColor& colour,
                              const QList<QLineF>& segments) {
    if (colour.alpha() != 255)
        return false;
    const std::optional<std::pair<QImage*, QRect>> reachable = reachableImage(painter);
    if (!reachable)
        return false;
    auto [image, clip] = *reachable;
    const QPointF moved(painter.deviceTransform().dx(), painter.deviceTransform().dy());
    const QRectF within =
        QRectF(image->rect()).adjusted(-imageMargin, -imageMargin, imageMargin, imageMargin);
    QList<QLineF> placed;
    placed.reserve(segments.size());
    for (const QLineF& segment : segments) {
        const QLineF at = segment.translated(moved);
        // Off the image (or not a number): left to the painter, which clips.
        if (!std::isfinite(at.x1()) || !std::isfinite(at.y1()) || !std::isfinite(at.x2()) ||
            !std::isfinite(at.y2()) || !within.contains(at.p1()) || !within.contains(at.p2()))
            return false;
        placed << at;
    }
    Pixels pixels{image->bits(), image->bytesPerLine(), clip.left(), clip.top(),
                  clip.right(),  clip.bottom(),         colour.rgb()};
    for (const QLineF& segment : placed)
        drawLine<smoothedLine<true, false>, smoothedLine<false, false>, smoothedLine<true, true>,
                 smoothedLine<false, true>>(pixels, segment);
    for (const QLineF& segment : placed)
        drawLine<plainLine<true, false>, plainLine<false, false>, plainLine<true, true>,
                 plainLine<false, true>>(pixels, segment.translated(besideOf(segment)));
    return true;
}

void DrawTwoPixelLines(QPainter& painter, const QColor& colour, const QList<QLineF>& segments) {
    if (!DrawTwoPixelLinesOnImage(painter, colour, segments))
        DrawTwoPixelLinesPainted(painter, colour, segments);
}
