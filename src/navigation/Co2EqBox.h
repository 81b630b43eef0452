#pragma once

// The "in CO2-eq" box after a fill: offered, keeping its checked state, only in
// time-series mode for a variable that can be shown in CO2 equivalents; otherwise
// hidden and unchecked.
struct Co2EqBox {
    bool visible = false;
    bool checked = false;

    friend bool operator==(const Co2EqBox&, const Co2EqBox&) = default;
};
Co2EqBox Co2EqBoxAfterFill(bool timeSeriesMode, bool canShowCo2Eq, bool checkedBefore);
