/*
 * Compares the chosen and the compared submission cell by cell and words the result. ChangeOf
 * classifies a pair of cells, where a null pointer means that the side has no value. CompareCells
 * adds the hint, the difference and the text for one view, while SummarizeComparison runs the same
 * classification over the whole grid for the status texts. Numbers are compared and subtracted as
 * converted doubles, not as the texts shown.
 */
#include "timeseries/TimeSeriesComparison.h"

#include "timeseries/ValueChange.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isNumber(const TimeSeriesSideCell* cell) {
    return cell != nullptr && cell->value.number && !cell->value.conversionFailed;
}

bool failed(const TimeSeriesSideCell* cell) {
    return cell != nullptr && cell->value.conversionFailed;
}

QString missing() {
    return u"—"_s;
}

// "2013: 12.5 kt, converted 12500.00"; the stored form alone for a key or text.
QString sideHint(const QString& label, const TimeSeriesSideCell* cell,
                 const TimeSeriesValueRules& rules) {
    if (cell == nullptr)
        return label + u": no value"_s;
    if (cell->value.conversionFailed)
        return label + u": "_s + cell->stored + u", no conversion to "_s + rules.targetUnitName;
    if (!cell->value.number)
        return label + u": "_s + cell->stored;
    QString hint = label + u": "_s + cell->stored + u", converted "_s + cell->value.text;
    if (cell->value.comment)
        hint += u" (from GCV to NCV)"_s;
    return hint;
}

} // namespace

// The order of the tests matters: once the null cases have returned, both pointers can be read,
// and failed conversions leave before the numbers and texts are compared.
CellChange ChangeOf(const TimeSeriesSideCell* chosen, const TimeSeriesSideCell* compared) {
    if (chosen == nullptr && compared == nullptr)
        return CellChange::Empty;
    if (compared == nullptr)
        return CellChange::New;
    if (chosen == nullptr)
        return CellChange::Gone;
    if (failed(chosen) || failed(compared))
        return CellChange::Uncomparable;
    // Exact comparison of the unrounded doubles: 1.001 and 1.002 count as Changed even where two
    // decimal places show the same text for both.
    if (isNumber(chosen) && isNumber(compared))
        return *chosen->value.number == *compared->value.number ? CellChange::Same
                                                                : CellChange::Changed;
    // The chosen side is a key or text here. The opposite case, a key that became a number, falls
    // through to the text comparison: "NO" against "12.5" is Changed.
    if (isNumber(compared))
        return CellChange::BecameNotationKey;
    return chosen->value.text == compared->value.text ? CellChange::Same : CellChange::Changed;
}

QString TransitionText(const TimeSeriesSideCell* from, const TimeSeriesSideCell* to) {
    return (from != nullptr ? from->value.text : missing()) + u" → "_s +
           (to != nullptr ? to->value.text : missing());
}

std::optional<ValueChange> NumberChangeOf(const TimeSeriesSideCell* chosen,
                                          const TimeSeriesSideCell* compared) {
    if (!isNumber(chosen) || !isNumber(compared))
        return std::nullopt;
    // The compared side goes first because it is the starting point: from 10 to 12 the difference
    // is 2 and the change 20 %.
    return ChangeBetween(*compared->value.number, *chosen->value.number);
}

ComparedCell CompareCells(const TimeSeriesSideCell* chosen, const TimeSeriesSideCell* compared,
                          ComparisonView view, const TimeSeriesValueRules& rules,
                          const QString& chosenLabel, const QString& comparedLabel) {
    ComparedCell cell;
    cell.change = ChangeOf(chosen, compared);
    // Past this point at least one side has a value, which the branches below rely on.
    if (cell.change == CellChange::Empty)
        return cell;
    cell.hint =
        sideHint(chosenLabel, chosen, rules) + u'\n' + sideHint(comparedLabel, compared, rules);
    // Set in each view, not just the difference views, because the tint of a cell is chosen from
    // these two fields.
    if (const std::optional<ValueChange> change = NumberChangeOf(chosen, compared)) {
        cell.difference = change->difference;
        cell.percent = change->percent;
    }

    switch (view) {
    case ComparisonView::Chosen:
    case ComparisonView::Compared: {
        const TimeSeriesSideCell* shown = view == ComparisonView::Chosen ? chosen : compared;
        // A side without a value leaves the text empty here; only the hint then tells what the
        // other side holds.
        if (shown != nullptr) {
            cell.text = shown->value.text;
            cell.dimmed = shown->value.conversionFailed;
            cell.number = shown->value.number;
        }
        return cell;
    }
    case ComparisonView::Difference:
    case ComparisonView::Percent:
        break;
    }
    if (failed(chosen) || failed(compared)) {
        // When both conversions failed, the chosen side's text is the one shown.
        cell.text = (failed(chosen) ? chosen : compared)->value.text;
        cell.dimmed = true;
    } else if (cell.difference) {
        const std::optional<double> shown =
            view == ComparisonView::Difference ? cell.difference : cell.percent;
        // A change from 0 has no percentage, so the percent view leaves the text empty, while the
        // difference is still there for the tint.
        if (shown) {
            cell.text = TimeSeriesNumber(*shown, rules).text;
            cell.number = shown;
        }
    } else if (cell.change == CellChange::Same) {
        // Only equal keys or texts get here, so chosen is not null; equal numbers have a
        // difference of 0 and took the branch above.
        cell.text = chosen->value.text;
    } else {
        // Covers a value on one side only and changes that involve a key or text. The compared
        // side comes first, so a number replaced by a key reads "12.5 → NO".
        cell.text = TransitionText(compared, chosen);
    }
    return cell;
}

ComparedCell TimeSeriesComparison::cell(int column, int row, ComparisonView view,
                                        const TimeSeriesValueRules& rules) const {
    return CompareCells(chosenCells.at(column, row), comparedCells.at(column, row), view, rules,
                        chosen.label(), compared.label());
}

ComparisonSummary SummarizeComparison(const TimeSeriesComparison& comparison) {
    ComparisonSummary summary;
    // The larger extent of the two sides is walked, so that cells held by just one of them are
    // counted too.
    const int columns =
        std::max(comparison.chosenCells.columnCount(), comparison.comparedCells.columnCount());
    const int rows =
        std::max(comparison.chosenCells.rowCount(), comparison.comparedCells.rowCount());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const TimeSeriesSideCell* chosen = comparison.chosenCells.at(column, row);
            const TimeSeriesSideCell* compared = comparison.comparedCells.at(column, row);
            const CellChange change = ChangeOf(chosen, compared);
            if (change == CellChange::Empty)
                continue;
            ++summary.compared;
            switch (change) {
            case CellChange::Changed:
                ++summary.changed;
                break;
            case CellChange::New:
                ++summary.added;
                break;
            case CellChange::Gone:
                ++summary.gone;
                break;
            case CellChange::BecameNotationKey:
                ++summary.becameNotationKey;
                break;
            case CellChange::Uncomparable:
                ++summary.uncomparable;
                break;
            // Unchanged cells add to the compared total alone, so the other counts can sum to less
            // than it.
            case CellChange::Empty:
            case CellChange::Same:
                break;
            }
            // Changed also covers keys and texts, which have no difference to measure.
            if (change != CellChange::Changed || !isNumber(chosen) || !isNumber(compared))
                continue;
            const double difference =
                ChangeBetween(*compared->value.number, *chosen->value.number).difference;
            // Strictly greater, so the first of equal sizes in row order stays: a -3 found early
            // is not replaced by a later 3.
            if (!summary.largest || std::fabs(difference) > std::fabs(summary.largest->difference))
                summary.largest = ComparisonSummary::Change{column, row, difference};
        }
    }
    return summary;
}

QString ComparisonStatusText(const ComparisonSummary& summary, const QString& chosenLabel,
                             const QString& comparedLabel) {
    // The first arg call fills %1 and %2 together; each later one fills the lowest marker left, so
    // the calls must keep the order of the numbers.
    QString text = u"%1 compared with %2: %3 %4, %5 changed, %6 new, %7 gone, %8 became a "
                   u"notation key."_s.arg(chosenLabel, comparedLabel)
                       .arg(summary.compared)
                       .arg(summary.compared == 1 ? u"cell"_s : u"cells"_s)
                       .arg(summary.changed)
                       .arg(summary.added)
                       .arg(summary.gone)
                       .arg(summary.becameNotationKey);
    if (summary.uncomparable > 0)
        text += u" %1 could not be compared: no unit conversion."_s.arg(summary.uncomparable);
    return text;
}

std::optional<QString> LargestChangeText(const ComparisonSummary& summary,
                                         const TimeSeriesComparison& comparison,
                                         const QString& party, const QString& year,
                                         const TimeSeriesValueRules& rules) {
    if (!summary.largest)
        return std::nullopt;
    // The position comes from the summary, so the summary must have been made from this same
    // comparison for the transition to match the difference.
    const int column = summary.largest->column;
    const int row = summary.largest->row;
    // One call with all four texts fills the markers in a single pass, so a percent sign in a
    // party name is not taken for a marker.
    return u"Largest change: %1 %2, %3 (%4)"_s.arg(
        party, year, TimeSeriesNumber(summary.largest->difference, rules).text,
        TransitionText(comparison.comparedCells.at(column, row),
                       comparison.chosenCells.at(column, row)));
}
