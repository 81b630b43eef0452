#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Dataset;
class QCheckBox;
class QComboBox;

// How the unit box and the "in CO2-eq" box fill for the current variable: the choices
// read from the database, then the two boxes set from them.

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

// The "in CO2-eq" box after a fill: offered, keeping its checked state, only in
// time-series mode for a variable that can be shown in CO2 equivalents; otherwise
// hidden and unchecked.
struct Co2EqBox {
    bool visible = false;
    bool checked = false;

    friend bool operator==(const Co2EqBox&, const Co2EqBox&) = default;
};
Co2EqBox Co2EqBoxAfterFill(bool timeSeriesMode, bool canShowCo2Eq, bool checkedBefore);

// Puts the unit choices into the unit box, each name with its unit id as the item's
// data, and selects item 0 (nothing when there are no choices).
void ShowUnitChoices(QComboBox& unitBox, const std::vector<UnitChoice>& choices);

// Shows or hides the "in CO2-eq" box by Co2EqBoxAfterFill. Its visibility is the
// box's own flag, so the rule holds while the window is not on screen too.
void ShowCo2EqBox(QCheckBox& co2EqBox, bool timeSeriesMode, bool canShowCo2Eq);

// The whole fill for the current variable, onto the window's two boxes: the choices
// with item 0 selected, and the CO2-eq box by its rule. An empty variable list leaves
// both boxes as they are; a database error is thrown before either is touched.
void FillUnitBoxes(const Dataset& variables, Dataset& units, bool hasOwnUnit, bool canShowCo2Eq,
                   bool timeSeriesMode, QComboBox& unitBox, QCheckBox& co2EqBox);
