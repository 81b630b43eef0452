#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Dataset;

// One item of the unit box: the unit's name, with its id attached.
struct UnitChoice {
    QString name;
    qint64 id = 0;

    friend bool operator==(const UnitChoice&, const UnitChoice&) = default;
};

// The units the own unit converts into, the own unit itself excluded.
QStringList UnitConversionsQuery(qint64 unitId);

// The units in which records of the variable are stored.
QStringList RecordUnitsQuery(qint64 variableId);

// The unit choices for the current row of the variable list: with an own unit, that
// unit first and then every unit it converts into; otherwise every unit that the
// variable's records are stored in. The units after the own unit come in ascending
// unit ID, the order a DISTINCT over the unit's columns gives. Item 0 is the default
// target unit. nullopt when the list is empty: the box is then left as it is. A
// database error is thrown before anything is returned, so the box keeps its items.
std::optional<std::vector<UnitChoice>> FillUnitChoices(const Dataset& variables, Dataset& units,
                                                       bool hasOwnUnit);
