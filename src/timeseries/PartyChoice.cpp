/*
 * Decides which party rows of a time series are shown, and carries the user's choice of parties
 * out of the grid and back into it. The table and the grid share one walk over the rows, since
 * shownRows reads cells through a callable, and PartyRowShown judges each row. Column 0 holds the
 * party's name and the later columns its values.
 */
#include "timeseries/PartyChoice.h"

#include "timeseries/TimeSeriesTable.h"
#include "widgets/StringGrid.h"

#include <QItemSelectionModel>

#include <algorithm>

bool PartyRowShown(const PartyChoice& choice, const QString& party, bool hasValue) {
    // An empty party list restricts nothing. A listed party still drops out when it has no value
    // and hideWithoutValues is on.
    if (!choice.parties.isEmpty() && !choice.parties.contains(party))
        return false;
    return hasValue || !choice.hideWithoutValues;
}

namespace {

// The party rows shown, each read through cellText(column, row).
template <typename CellText>
QList<int> shownRows(int partyCount, int columnCount, const PartyChoice& choice,
                     const CellText& cellText) {
    QList<int> rows;
    const int first = TimeSeriesTable::firstPartyRow;
    for (int row = first; row < first + partyCount; ++row) {
        bool hasValue = false;
        // Starts at 1 to pass over the name and stops at the first filled cell; any text counts as
        // a value, "0" included.
        for (int column = 1; column < columnCount && !hasValue; ++column)
            hasValue = !cellText(column, row).isEmpty();
        if (PartyRowShown(choice, cellText(0, row), hasValue))
            rows << row;
    }
    return rows;
}

} // namespace

std::optional<QList<int>> ShownPartyRows(const TimeSeriesTable& table, const PartyChoice& choice) {
    // nullopt says that every row shows, unlike an empty list, which says that none does.
    if (choice.showsEveryRow())
        return std::nullopt;
    return shownRows(table.partyCount(), table.columnCount(), choice,
                     [&table](int column, int row) { return table.cell(column, row).text; });
}

void ShowPartyChoice(StringGrid& grid, int partyCount, const PartyChoice& choice) {
    const int first = TimeSeriesTable::firstPartyRow;
    // Cut to the grid's own row count, so that a larger partyCount doesn't lead past its last row.
    const int last = std::min(first + partyCount, grid.rowCountValue());
    const QList<int> shown =
        shownRows(last - first, grid.colCount(), choice,
                  [&grid](int column, int row) { return grid.cellText(column, row); });
    // Set for shown rows as well, so that those hidden by an earlier choice come back.
    for (int row = first; row < last; ++row)
        grid.setRowHidden(row, !shown.contains(row));
}

QStringList ChosenPartiesOf(const StringGrid& grid, int partyCount) {
    QStringList parties;
    const int first = TimeSeriesTable::firstPartyRow;
    const int last = std::min(first + partyCount, grid.rowCountValue());
    const QItemSelectionModel& selection = *grid.selectionModel();
    // Only the name cell in column 0 is asked, the same cell that ChooseParties selects.
    for (int row = first; row < last; ++row)
        if (selection.isSelected(grid.model()->index(row, 0)))
            parties << grid.cellText(0, row);
    return parties;
}

void ChooseParties(StringGrid& grid, int partyCount, const QStringList& parties) {
    QItemSelection chosen;
    const int first = TimeSeriesTable::firstPartyRow;
    const int last = std::min(first + partyCount, grid.rowCountValue());
    for (int row = first; row < last; ++row)
        if (parties.contains(grid.cellText(0, row)))
            chosen.select(grid.model()->index(row, 0), grid.model()->index(row, 0));
    // When none of the parties is in the grid the present selection stays; otherwise the new one
    // replaces it.
    if (!chosen.isEmpty())
        grid.selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
}
