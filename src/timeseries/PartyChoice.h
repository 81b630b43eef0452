#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class StringGrid;
class TimeSeriesTable;

// Which party rows of a time-series grid are shown, in the window, its chart and its
// exports alike: the parties chosen (none chosen: every party), and of those only the
// ones with a value when parties without values are hidden.
struct PartyChoice {
    QStringList parties;
    bool hideWithoutValues = false;

    bool showsEveryRow() const { return parties.isEmpty() && !hideWithoutValues; }
    friend bool operator==(const PartyChoice&, const PartyChoice&) = default;
};

bool PartyRowShown(const PartyChoice& choice, const QString& party, bool hasValue);

// The party rows of the table the choice shows, in table order; nullopt when it shows
// every row. A row has a value when any of its data cells holds a text.
std::optional<QList<int>> ShownPartyRows(const TimeSeriesTable& table, const PartyChoice& choice);

// Shows the grid's party rows (partyCount of them from row 3) that the choice shows and
// hides the others; the rows below the parties stay as they are.
void ShowPartyChoice(StringGrid& grid, int partyCount, const PartyChoice& choice);

// The parties chosen in the grid: those of its selected party cells (column 0 of the
// partyCount rows from row 3), in grid order; none when no party cell is selected.
QStringList ChosenPartiesOf(const StringGrid& grid, int partyCount);

// Selects the party cells of the parties named, alone; nothing changes when none is there.
void ChooseParties(StringGrid& grid, int partyCount, const QStringList& parties);
