/*
 * Chains the database read and the two box updates, passing the choices from FillUnitChoices on to
 * the widgets.
 */
#include "navigation/FillUnitBoxes.h"

#include "navigation/UnitBox.h"
#include "navigation/UnitChoices.h"

void FillUnitBoxes(const Dataset& variables, Dataset& units, bool hasOwnUnit, bool canShowCo2Eq,
                   bool timeSeriesMode, QComboBox& unitBox, QCheckBox& co2EqBox) {
    const std::optional<std::vector<UnitChoice>> choices =
        FillUnitChoices(variables, units, hasOwnUnit);
    // An empty vector is not nullopt: it goes on and clears the unit box.
    if (!choices)
        return;
    ShowUnitChoices(unitBox, *choices);
    ShowCo2EqBox(co2EqBox, timeSeriesMode, canShowCo2Eq);
}
