#pragma once

#include "chart/TrendLegend.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;
struct TrendPlot;

// A value axis as drawn: its range and the values that carry a tick and a label.
struct TrendAxis {
    double low = 0;
    double high = 1;
    QList<double> ticks;
    QStringList labels;
};

// Where everything of a trend chart goes at one size: the title above, the plot area
// with the years below it and the values on its left, each axis under its title, and
// the legend on the right (see LayOutLegend).
struct TrendChartLayout {
    QSizeF size;
    QFont font;      // of the labels, the axis titles and the legend
    QFont titleFont; // of the chart's title
    QRectF titleArea;
    QFont noteFont;
    QString note; // shown under the title, word-wrapped; empty when none
    QRectF noteArea;
    QRectF plotArea;
    TrendAxis years;
    TrendAxis values;
    QStringList valueTitle; // its lines, up the values' side
    QRectF legendArea;
    LegendLayout legend;
    // Where a plot value is drawn.
    QPointF pointAt(QPointF value) const;
};

// Whether the plot's note is part of the chart, in a smaller font under the title (for
// an image, which has no pane around it to show the note).
enum class TrendNote { Apart, UnderTitle };

// Lays the plot's chart out for the size, in the font (the title in a larger bold one).
TrendChartLayout LayOutTrendChart(const TrendPlot& plot, QSizeF size, const QFont& font = QFont(),
                                  TrendNote note = TrendNote::Apart);

// The chart of a plot: one colour per party, a line through each run of values, a run of
// one value drawn as its marker alone, the base point as a square labelled with the base
// year, an entry per line in the legend, x = years, y = the plot's values under its axis
// title; drawn on a white ground.
void PaintTrendChart(QPainter& painter, const TrendPlot& plot, const TrendChartLayout& layout);

// The tooltip where the pointer rests: a legend entry's whole text (for the count of those
// left out, the lines it stands for), else the point nearest to the pointer on the line
// under it; none elsewhere.
std::optional<QString> TrendTooltipAt(const TrendPlot& plot, const TrendChartLayout& layout,
                                      QPointF at);

// The colour and pen of a plot line.
QColor TrendColour(int index);
