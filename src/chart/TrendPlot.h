#pragma once

#include "chart/TrendData.h"
#include "chart/TrendShow.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>
#include <utility>

// A point to draw. Its tooltip names party, year and value as the view shows it, and is
// made when it is asked for: a chart draws thousands of points and shows one tooltip.
struct PlotPoint {
    PlotPoint() = default;
    PlotPoint(QPointF point, QString party, QString year = {}, QString value = {},
              TrendShow shownAs = TrendShow::Absolute)
        : at(point), name(std::move(party)), yearText(std::move(year)), shown(std::move(value)),
          show(shownAs) {}

    QPointF at;
    QString name;     // the line's party
    QString yearText; // the year as the view heads it
    QString shown;    // the value's text as the view shows it
    TrendShow show = TrendShow::Absolute;

    QString tooltip() const;
};

// One party's line as it is drawn: runs of neighbouring values, broken at every gap.
struct PlotLine {
    QString legend;               // the name, and its notation keys ("IE 1995, NO 2000")
    QList<QList<PlotPoint>> runs; // a run of one point shows as its marker alone
    std::optional<PlotPoint> basePoint;
    QString baseLabel; // the party's base year, written beside the base point
    int colour = 0;    // lines of one party share a colour
    bool dashed = false;
};

struct TrendPlot {
    QString title;     // variable and submission year
    QString axisTitle; // the unit, and for the relative views what they are relative to
    QList<PlotLine> lines;
    double firstYear = 1990.0; // the x range, base points included
    double lastYear = 1990.0;
    QString note;
    bool hasValues() const;
};

// The most a plot draws: the first maxPlotLines lines, each with its share of
// maxPlotPoints points (the first of its points in year order); the rest is left out,
// and the note says how much.
inline constexpr qsizetype maxPlotLines = 100;
inline constexpr qsizetype maxPlotPoints = 20000;

// The lines in the chosen view. Indexed and percent divide by the value of the party's
// base year, 1990 for a party without one; a line without that value, or with 0 there,
// has nothing to show and says so in its legend and the plot's note.
TrendPlot PlotTrends(const TrendData& data, TrendShow show);
