#pragma once

#include "timeseries/TimeSeriesComparisonSide.h"

#include <QObject>

#include <optional>

class QComboBox;
class QLabel;
class SearchSession;
class Tdm;
class TfrTSGrid;
struct FeatureFrame;

// The comparison of two submissions in time-series mode: the "Compare with" and "Show"
// boxes beside the submission year, which add the compared side and the view to the
// window's choices, and the comparison's status line (its counts, the largest change as a
// link to its cell, the legend of the tints). The time-series search runs both sides.
class ComparisonController : public QObject {
    Q_OBJECT
public:
    explicit ComparisonController(const FeatureFrame& frame);

    void fillCompareWithChoices();
    void cbShowChange();
    void selectLargestChange();

private:
    void showControls(bool shown);
    // The compared side chosen in "Compare with"; nullopt for "(none)".
    std::optional<ComparisonSide> comparedSide() const;
    void showStatus(const TfrTSGrid* frame);

    SearchSession& session_;
    Tdm* data_;
    QComboBox& cbSubmYear;
    bool shown_ = false; // the boxes show with the time-series grid

    QLabel* lblCompareWith = nullptr;
    QComboBox* cbCompareWith = nullptr;
    QLabel* lblShow = nullptr;
    QComboBox* cbShow = nullptr;
    // The status bar's comparison summary, its largest change (a link to the cell) and
    // the legend of the tints.
    QLabel* comparisonStatus = nullptr;
    QLabel* largestChange = nullptr;
    QLabel* changeLegend = nullptr;
};
