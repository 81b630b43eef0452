#pragma once

#include <QtGlobal>

class UnitConversionTable;

// Whether values are shown in CO2 equivalents: the variable is a mass of a gas with a
// global warming potential, and the "in CO2-eq" box is visible and checked.
struct Co2Equivalence {
    bool wanted = false;
    double gwp = 1.0;
};
Co2Equivalence Co2EquivalenceFor(bool canShowCo2Eq, double gwp, bool boxVisible, bool boxChecked);

// 1 when the ids are equal (the table is not consulted); otherwise the multiplier of
// the pair's row, 0 when there is none. A row with a null multiplier raises Error.
double GetUnitMultiplier(const UnitConversionTable& table, qint64 fromUnitId, qint64 toUnitId);

// The value in the target unit, times the global warming potential when CO2 equivalents
// are wanted (also without a unit change). 0 when the multiplier is 0, which tells the
// caller that no conversion exists. The products are formed in extended precision,
// multiplier first, and rounded to a double once.
double ConvertUnitValue(const UnitConversionTable& table, qint64 fromUnitId, qint64 toUnitId,
                        double value, const Co2Equivalence& co2);
