#pragma once

#include "timeseries/TimeSeriesComparisonSide.h"
#include "timeseries/TimeSeriesComparisonView.h"
#include "timeseries/TimeSeriesSideCells.h"
#include "timeseries/ValueChange.h"

#include <optional>

// How a cell differs between the chosen and the compared submission.
enum class CellChange {
    Empty,             // neither side has a value
    Same,              // equal numbers, or the same notation key or text
    Changed,           // other numbers, or another key or text, or a key became a number
    New,               // only the chosen side has a value
    Gone,              // only the compared side has a value
    BecameNotationKey, // a number on the compared side, a notation key on the chosen one
    Uncomparable,      // both have a value, and one could not be converted
};

CellChange ChangeOf(const TimeSeriesSideCell* chosen, const TimeSeriesSideCell* compared);

// One data cell of a comparison in one view.
struct ComparedCell {
    CellChange change = CellChange::Empty;
    QString text;
    QString hint;                     // both sides as stored and converted
    bool dimmed = false;              // the text is a failed conversion's
    std::optional<double> number;     // the number the text shows, if it shows one
    std::optional<double> difference; // chosen - compared, when both are numbers
    std::optional<double> percent;    // the change in percent, unless compared is 0
};

// "NO → 12.5"; a missing value reads "—".
QString TransitionText(const TimeSeriesSideCell* from, const TimeSeriesSideCell* to);

// The cell in the view: a side's own text, or in the difference views the difference or
// change in percent by the number rule where both are numbers (empty where compared is
// 0), the failure text of a side whose conversion failed, the key or text where both
// hold the same, and the transition text elsewhere.
// How the compared side's number changed into the chosen side's, where both hold one
// that was converted; nullopt otherwise.
std::optional<ValueChange> NumberChangeOf(const TimeSeriesSideCell* chosen,
                                          const TimeSeriesSideCell* compared);

ComparedCell CompareCells(const TimeSeriesSideCell* chosen, const TimeSeriesSideCell* compared,
                          ComparisonView view, const TimeSeriesValueRules& rules,
                          const QString& chosenLabel, const QString& comparedLabel);

// Both sides of a comparison, placed over one grid.
struct TimeSeriesComparison {
    ComparisonSide chosen;
    ComparisonSide compared;
    TimeSeriesSideCells chosenCells;
    TimeSeriesSideCells comparedCells;
    TimeSeriesSummary chosenPlaced;
    TimeSeriesSummary comparedPlaced;

    ComparedCell cell(int column, int row, ComparisonView view,
                      const TimeSeriesValueRules& rules) const;
};

// What changed over the whole grid, for the status bar.
struct ComparisonSummary {
    int compared = 0; // cells with a value on either side
    int changed = 0;
    int added = 0;
    int gone = 0;
    int becameNotationKey = 0;
    int uncomparable = 0;
    struct Change {
        int column = 0;
        int row = 0;
        double difference = 0.0;
    };
    std::optional<Change> largest; // the largest difference in size; the first of equals
};
ComparisonSummary SummarizeComparison(const TimeSeriesComparison& comparison);

// "2013 compared with 2012: 48 cells, 12 changed, 3 new, 2 gone, 1 became a notation key."
// and, when there are any, " 2 could not be compared: no unit conversion."
QString ComparisonStatusText(const ComparisonSummary& summary, const QString& chosenLabel,
                             const QString& comparedLabel);
// "Largest change: Austria 1990, 3.25 (1.25 → 4.5)"; nullopt without a changed number.
std::optional<QString> LargestChangeText(const ComparisonSummary& summary,
                                         const TimeSeriesComparison& comparison,
                                         const QString& party, const QString& year,
                                         const TimeSeriesValueRules& rules);
