/*
 * Flattens the two grids of a comparison into CSV lines. The constructor walks the grid once and
 * keeps the positions where ChangeOf() finds something to report; cell() then works out each value
 * on request from such a position. The table holds references to the laid-out table, the
 * comparison and the inputs, so all three must outlive it, and their grids must not change between
 * construction and reading.
 */
#include "export/ComparisonCsvTable.h"

#include "timeseries/TimeSeriesComparison.h"
#include "timeseries/TimeSeriesGrid.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "timeseries/TimeSeriesTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The values are column numbers and must follow the order of header(). Each side's value, notation
// key and text must also stay adjacent and in this order, because cell() gets the part by
// subtraction.
enum Column {
    Party,
    InventoryYear,
    Unit,
    ChosenSubmission,
    ChosenValue,
    ChosenNotationKey,
    ChosenText,
    ComparedSubmission,
    ComparedValue,
    ComparedNotationKey,
    ComparedText,
    Difference,
    Percent,
    Change,
};

// An empty text gives the default cell, not a Text cell of no characters.
ExportCell textCell(const QString& text) {
    if (text.isEmpty())
        return {};
    return {ExportCell::Kind::Text, 0, text, {}, false};
}

// Keeps zero apart from absence: 0 becomes a Number cell, a missing number the default cell.
ExportCell numberCell(std::optional<double> number) {
    if (!number)
        return {};
    return {ExportCell::Kind::Number, *number, {}, {}, false};
}

// Without a default case, a compiler can warn here when a CellChange is added. Empty leaves the
// switch and gives an empty text.
QString changeName(CellChange change) {
    switch (change) {
    case CellChange::Empty:
        break;
    case CellChange::Same:
        return u"same"_s;
    case CellChange::Changed:
        return u"changed"_s;
    case CellChange::New:
        return u"new"_s;
    case CellChange::Gone:
        return u"gone"_s;
    case CellChange::BecameNotationKey:
        return u"became a notation key"_s;
    case CellChange::Uncomparable:
        return u"could not be compared"_s;
    }
    return {};
}

// What one side holds in the value, notation-key or text column.
ExportCell sideCell(const TimeSeriesSideCell* side, int part, bool numeric) {
    // A side without a cell at this party and year leaves its three columns blank.
    if (side == nullptr)
        return {};
    // A numeric variable fills one of the three columns at most: 12.5 goes to part 0, a notation
    // key such as "NO" to part 1, and the stored text of a failed conversion to part 2. The text
    // of a variable that is not numeric goes to part 2.
    const TimeSeriesCellValue& value = side->value;
    switch (part) {
    case 0:
        return numberCell(value.conversionFailed ? std::nullopt : value.number);
    case 1:
        return numeric && !value.number && !value.conversionFailed ? textCell(value.text)
                                                                   : ExportCell{};
    default:
        return value.conversionFailed || !numeric ? textCell(value.text) : ExportCell{};
    }
}

} // namespace

ComparisonCsvTable::ComparisonCsvTable(const TimeSeriesTable& laidOut,
                                       const TimeSeriesComparison& comparison,
                                       const TimeSeriesSearchInputs& inputs,
                                       const std::optional<QList<int>>& partyRows)
    : laidOut_(laidOut), comparison_(comparison), inputs_(inputs) {
    // A list that is given but empty yields no lines; only a missing list stands for all party
    // rows.
    QList<int> rows = partyRows.value_or(QList<int>{});
    if (!partyRows)
        for (int row = TimeSeriesTable::firstPartyRow; row < laidOut.rowCount(); ++row)
            rows << row;
    // Going by row first keeps the years of a party together. Column 0 holds the party names, so
    // the years start at 1.
    for (int row : rows)
        for (int column = 1; column < laidOut.columnCount(); ++column)
            if (ChangeOf(comparison.chosenCells.at(column, row),
                         comparison.comparedCells.at(column, row)) != CellChange::Empty)
                cells_.emplace_back(column, row);
}

QStringList ComparisonCsvTable::header() const {
    return {u"Party"_s,
            u"Inventory year"_s,
            u"Unit"_s,
            u"Chosen submission"_s,
            u"Chosen value"_s,
            u"Chosen notation key"_s,
            u"Chosen text"_s,
            u"Compared submission"_s,
            u"Compared value"_s,
            u"Compared notation key"_s,
            u"Compared text"_s,
            u"Difference (chosen - compared)"_s,
            u"Change in percent"_s,
            u"Change"_s};
}

ExportCell ComparisonCsvTable::cell(qsizetype row, int column) const {
    // The row asked for counts CSV lines, not grid rows: cells_ turns it into a grid position,
    // with x the year's column and y the party's row.
    const QPoint at = cells_.at(static_cast<size_t>(row));
    const TimeSeriesSideCell* chosen = comparison_.chosenCells.at(at.x(), at.y());
    const TimeSeriesSideCell* compared = comparison_.comparedCells.at(at.x(), at.y());
    const bool numeric = inputs_.rules.numeric;
    switch (static_cast<Column>(column)) {
    case Party:
        // Names and years are read from laidOut at the position used for the comparison's grids,
        // so both must share one layout.
        return textCell(laidOut_.cell(0, at.y()).text);
    case InventoryYear:
        return textCell(laidOut_.cell(at.x(), TimeSeriesTable::headerRow).text);
    case Unit:
        return textCell(TimeSeriesUnitText(inputs_.rules));
    case ChosenSubmission:
        return textCell(comparison_.chosen.label());
    case ChosenValue:
    case ChosenNotationKey:
    case ChosenText:
        // ChosenText is 6 and ChosenValue is 4, so the text column asks for part 2.
        return sideCell(chosen, column - ChosenValue, numeric);
    case ComparedSubmission:
        return textCell(comparison_.compared.label());
    case ComparedValue:
    case ComparedNotationKey:
    case ComparedText:
        return sideCell(compared, column - ComparedValue, numeric);
    case Difference:
    case Percent: {
        // Without a number change to report, the difference and the percentage both stay blank.
        const std::optional<ValueChange> change = NumberChangeOf(chosen, compared);
        if (!change)
            return {};
        return numberCell(column == Difference ? std::optional<double>(change->difference)
                                               : change->percent);
    }
    case Change:
        // The constructor dropped the positions where this is Empty, so a line that exists has a
        // change to name.
        return textCell(changeName(ChangeOf(chosen, compared)));
    }
    return {};
}
