#include "timeseries/PartyChoice.h"

#include "timeseries/TimeSeriesTable.h"

bool PartyRowShown(const PartyChoice& choice, const QString& party, bool hasValue) {
    if (!choice.parties.isEmpty() && !choice.parties.contains(party))
        return false;
    return hasValue || !choice.hideWithoutValues;
}

std::optional<QList<int>> ShownPartyRows(const TimeSeriesTable& table, const PartyChoice& choice) {
    if (choice.showsEveryRow())
        return std::nullopt;
    QList<int> rows;
    const int first = TimeSeriesTable::firstPartyRow;
    for (int row = first; row < first + table.partyCount(); ++row) {
        bool hasValue = false;
        for (int column = 1; column < table.columnCount() && !hasValue; ++column)
            hasValue = !table.cell(column, row).text.isEmpty();
        if (PartyRowShown(choice, table.cell(0, row).text, hasValue))
            rows << row;
    }
    return rows;
}
