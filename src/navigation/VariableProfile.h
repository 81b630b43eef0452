#pragma once

#include "core/ValueKind.h"

#include <QString>

#include <optional>

class Dataset;

// What the searches need to know of the selected variable.
struct VariableProfile {
    std::optional<::ValueKind> ValueKind; // nullopt before the first profiling
    bool HasOwnUnit = false;              // a unit of its own, other than "NO UNIT"
    bool MainFuelIef = false;             // an IEF of one of the five main fuel types
    bool ConvertGcvToNcv = false;         // MainFuelIef and the GCV-to-NCV option on
    double NcvFactor = 0;                 // changes only when a main fuel type matches
    bool CanShowCo2Eq = false;            // a mass of a gas that has a GWP
    double Gwp = 0;                       // 1.0 when the gas has none
};

// Profiles the current row of the variable list. The look-ups run on the shared
// working dataset, which is left closed, or open on the GWP query's row (or empty
// result) when the variable is a mass of a gas. Database errors are not caught: the
// fields set before the failing step keep their new values, the others their old.
void ProfileVariable(VariableProfile& profile, const Dataset& variables, Dataset& search,
                     bool convertGcvToNcvOption);

// The NCV factor of the variable with this ID when it is an IEF of a main fuel type,
// nullopt otherwise. The classification query runs only when the variable's measure is
// the IEF measure. Leaves search closed.
std::optional<double> IsMainFuelIef(qint64 variableId, Dataset& search);

// The GWP of the current variable's gas when the variable is a mass of a gas that has
// one, nullopt otherwise. Runs its query only for a mass unit and a gas, and leaves
// search open on its result.
std::optional<double> LookUpGwp(const Dataset& variables, Dataset& search);

// Takes the GCV-to-NCV option as it stands now, for a search about to run.
void TakeGcvToNcvOption(VariableProfile& profile, bool convertGcvToNcvOption);

// The DIM_INST_UID of the measure of implied emission factors (IEF).
QString IefMeasureUid();

// The NCV factor of the main fuel type that a classification instance stands for,
// recognised by its own DIM_INST_UID or else its parent instance's. The five fuel
// types are tested in a fixed order and a later match wins; nullopt when none
// matches. Identifiers are compared exactly, in their braced upper-case form.
std::optional<double> MainFuelNcvFactor(const QString& classificationUid, const QString& parentUid);
