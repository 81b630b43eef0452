/*
 * Writes unit choices and the result of the CO2-eq rule into the two widgets, without reading the
 * database itself.
 */
#include "navigation/UnitBox.h"

#include <QCheckBox>
#include <QComboBox>

void ShowUnitChoices(QComboBox& unitBox, const std::vector<UnitChoice>& choices) {
    unitBox.clear();
    for (const UnitChoice& choice : choices)
        unitBox.addItem(choice.name, QVariant(choice.id));
    unitBox.setCurrentIndex(choices.empty() ? -1 : 0);
}

void ShowCo2EqBox(QCheckBox& co2EqBox, bool timeSeriesMode, bool canShowCo2Eq) {
    // The present tick must be read before setChecked overwrites it.
    const Co2EqBox state = Co2EqBoxAfterFill(timeSeriesMode, canShowCo2Eq, co2EqBox.isChecked());
    co2EqBox.setChecked(state.checked);
    co2EqBox.setVisible(state.visible);
}
