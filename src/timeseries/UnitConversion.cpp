/*
 * Converts a value by looking up a multiplier for the unit pair and then applying the warming
 * potential if wanted. A multiplier of 0 stands for a missing pair and ends the conversion early.
 */
#include "timeseries/UnitConversion.h"

#include "timeseries/UnitConversionTable.h"

Co2Equivalence Co2EquivalenceFor(bool canShowCo2Eq, double gwp, bool boxVisible, bool boxChecked) {
    return {canShowCo2Eq && boxVisible && boxChecked, gwp};
}

double GetUnitMultiplier(const UnitConversionTable& table, qint64 fromUnitId, qint64 toUnitId) {
    if (fromUnitId == toUnitId)
        return 1.0;
    return table.multiplier(fromUnitId, toUnitId).value_or(0.0);
}

double ConvertUnitValue(const UnitConversionTable& table, qint64 fromUnitId, qint64 toUnitId,
                        double value, const Co2Equivalence& co2) {
    const double multiplier = GetUnitMultiplier(table, fromUnitId, toUnitId);
    if (multiplier == 0.0)
        return 0.0;
    // With multiplier 1000 and potential 25, 2 becomes 2000, then 50000. Rounding waits until the
    // return where long double is wider than double.
    long double result = static_cast<long double>(value) * multiplier;
    if (co2.wanted)
        result *= co2.gwp;
    return static_cast<double>(result);
}
