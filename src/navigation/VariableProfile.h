#pragma once

#include <QString>

// What the selected variable implies for searching and showing its values. Holds these
// start values until the first click on the variable list.
struct VariableProfile {
    QString ValueKind;            // "DOUBLE" for numbers, "STRING" for texts
    bool HasOwnUnit = false;      // a unit of its own, other than "NO UNIT"
    bool ConvertGcvToNcv = false; // an IEF of a main fuel type, with the GCV-to-NCV option on
    double NcvFactor = 0;         // net over gross calorific value of the matched fuel type
    bool CanShowCo2Eq = false;    // a mass of a gas that has a GWP
    double Gwp = 0;               // the GWP of the variable's gas
};
