#pragma once

#include <memory>

class QChart;
struct TrendPlot;

// The chart of a plot: one colour per party, a run of values per line series with its
// points marked, a legend entry per line (TrendLegend), the base point as a marked point
// labelled with the base year, x = years, y = the plot's values under its axis title.
// Resting the pointer on a point shows its tooltip.
std::unique_ptr<QChart> MakeTrendChart(const TrendPlot& plot);
