/*
 * Computes the CO2-eq box's next state from plain flags, touching no widget.
 */
#include "navigation/Co2EqBox.h"

Co2EqBox Co2EqBoxAfterFill(bool timeSeriesMode, bool canShowCo2Eq, bool checkedBefore) {
    if (timeSeriesMode && canShowCo2Eq)
        return {true, checkedBefore};
    return {false, false};
}
