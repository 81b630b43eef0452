#pragma once

#include <QString>

class Dataset;

// What the searches need to know of the selected variable.
struct VariableProfile {
    QString ValueKind;            // "DOUBLE" or "STRING"; empty before the first profiling
    bool HasOwnUnit = false;      // a unit of its own, other than "NO UNIT"
    bool MainFuelIef = false;     // an IEF of one of the five main fuel types
    bool ConvertGcvToNcv = false; // MainFuelIef and the GCV-to-NCV option on
    double NcvFactor = 0;         // changes only when a main fuel type matches
    bool CanShowCo2Eq = false;    // a mass of a gas that has a GWP
    double Gwp = 0;               // 1.0 when the gas has none
};

// Profiles the current row of the variable list. The look-ups run on the shared
// working dataset, which is left closed, or open on the GWP query's row (or empty
// result) when the variable is a mass of a gas. Database errors are not caught: the
// fields set before the failing step keep their new values, the others their old.
void ProfileVariable(VariableProfile& profile, const Dataset& variables, Dataset& search,
                     bool convertGcvToNcvOption);

// Whether the variable with this ID is an IEF of a main fuel type; on a match sets
// ncvFactor, otherwise leaves it. The classification query runs only when the
// variable's measure is the IEF measure. Leaves search closed.
bool IsMainFuelIef(qint64 variableId, Dataset& search, double& ncvFactor);

// Whether the current variable is a mass of a gas with a GWP. Sets gwp to that GWP,
// or to 1.0 when there is none. Runs its query only for a mass unit and a gas, and
// leaves search open on its result.
bool LookUpGwp(const Dataset& variables, Dataset& search, double& gwp);

// Takes the GCV-to-NCV option as it stands now, for a search about to run.
void TakeGcvToNcvOption(VariableProfile& profile, bool convertGcvToNcvOption);
