#pragma once

#include <QColor>
#include <QLineF>
#include <QList>

class QPainter;

// A solid plot line's two-pixel look: each segment drawn as a smoothed one-pixel line
// with an unsmoothed one-pixel line beside it, across the way the segment runs (below a
// flat segment, right of a steep one), first all the smoothed ones, then the others.

// Drawn with the painter's own lines, on any device (an SVG drawing too).
void DrawTwoPixelLinesPainted(QPainter& painter, const QColor& colour,
                              const QList<QLineF>& segments);

// The same look written straight into the pixels of the image the painter draws on (the
// pane's window, a PNG), which takes a fraction of the painter's general line drawing.
// Draws nothing and returns false where the painter does not draw unscaled and unclipped
// on an image of 32-bit pixels, or a colour is not opaque, or a segment lies far off the
// image: the caller then draws them painted.
bool DrawTwoPixelLinesOnImage(QPainter& painter, const QColor& colour,
                              const QList<QLineF>& segments);

// On the image where the painter can, else painted.
void DrawTwoPixelLines(QPainter& painter, const QColor& colour, const QList<QLineF>& segments);
