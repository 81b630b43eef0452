#pragma once

#include "navigation/Co2EqBox.h"
#include "navigation/UnitChoices.h"

#include <vector>

class QCheckBox;
class QComboBox;

// Puts the unit choices into the unit box, each name with its unit id as the item's
// data, and selects item 0 (nothing when there are no choices).
void ShowUnitChoices(QComboBox& unitBox, const std::vector<UnitChoice>& choices);

// Shows or hides the "in CO2-eq" box by Co2EqBoxAfterFill. Its visibility is the
// box's own flag, so the rule holds while the window is not on screen too.
void ShowCo2EqBox(QCheckBox& co2EqBox, bool timeSeriesMode, bool canShowCo2Eq);
