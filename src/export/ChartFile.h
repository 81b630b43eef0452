#pragma once

#include <QString>

class Tdm;
struct SavedChart;
struct SearchExport;

// Writes the chart of a search run without a window to the path, as PNG or SVG by its
// ending: the parties the chart names (Error for one the result lacks), else the
// pane's rule. Written beside its place and renamed once whole. Raises Error.
void WriteChartFile(const QString& path, Tdm& data, const SearchExport& result,
                    const SavedChart& chart);
