#pragma once

#include "chart/TrendImage.h"

#include <QString>

class Tdm;
struct SavedChart;
struct SearchExport;

// Writes the chart of a search run without a window to the path, as PNG or SVG by its
// ending: the parties the chart names (Error for one the result lacks), else those
// the search's party choice shows, else the pane's rule. Written beside its place and renamed once
// whole. Raises Error.
void WriteChartFile(const QString& path, Tdm& data, const SearchExport& result,
                    const SavedChart& chart);

// The name the chart's Save as proposes: the variable's name and the submission year, as
// an export's, with the image's suffix ("CO2 emissions 2012.png").
QString ProposedChartName(const QString& variableName, const QString& submissionYear,
                          TrendImageFormat format);
