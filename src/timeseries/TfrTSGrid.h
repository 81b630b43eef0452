#pragma once

#include "timeseries/TimeSeriesComparisonGrid.h"
#include "timeseries/TimeSeriesSummary.h"

#include <QFrame>

#include <optional>

class StringGrid;

// The time-series frame: the view of the result area in time-series mode. Its one
// component is the string grid, which fills it; the layout and the search write the
// grid, the frame itself does nothing.
class TfrTSGrid : public QFrame {
    Q_OBJECT
public:
    explicit TfrTSGrid(QWidget* parent = nullptr);

    StringGrid* AdvStringGrid1 = nullptr;
    // The counts of the last search on this grid; nullopt before the first.
    std::optional<TimeSeriesSummary> lastSearch;
    // The comparison the grid shows; nullopt when the last search compared nothing.
    std::optional<ShownComparison> comparison;
};
