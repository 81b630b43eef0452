#pragma once

#include "core/DecimalPlaces.h"
#include "timeseries/UnitConversion.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <optional>

class UnitConversionTable;
struct TimeSeriesRecord;
struct TimeSeriesRecordRef;

// What turns the records of one time-series search into cell texts.
struct TimeSeriesValueRules {
    bool numeric = false;         // the variable's values are numbers
    bool convertGcvToNcv = false; // the variable is an IEF of a main fuel type, option on
    double ncvFactor = 0.0;
    qint64 targetUnitId = 0; // the unit id of the chosen unit
    QString targetUnitName;  // its name, for the text of a conversion without multiplier
    Co2Equivalence co2;
    DecimalPlaces decimalPlaces;
    QLocale locale; // the user's regional settings: decimal separator
};

struct TimeSeriesCellValue {
    QString text;
    std::optional<QString> comment; // set only by a gross-to-net conversion
    bool conversionFailed = false;  // the stored value and its unit are shown instead
    // The number the text shows, as a double (for exports at full precision); nullopt
    // for a text value, a notation key or a failed conversion.
    std::optional<double> number;
    // A numeric record with neither a number nor a notation key: nothing was reported,
    // so its cell stays empty.
    bool withoutValue = false;
};

// The text (and comment) of a record's cell: a text value or notation key as it is; a
// numeric record without a number marked withoutValue; else
// the value converted to the target unit, divided by the NCV factor for a GCV submission,
// written by the number rule; or, when no conversion exists, the stored value and its
// unit name in parentheses. A conversion row with a null multiplier raises Error naming
// the record's unit and the target unit.
TimeSeriesCellValue TimeSeriesCellValueOf(const TimeSeriesRecord& record,
                                          const TimeSeriesValueRules& rules,
                                          const UnitConversionTable& conversions);
TimeSeriesCellValue TimeSeriesCellValueOf(const TimeSeriesRecordRef& record,
                                          const TimeSeriesValueRules& rules,
                                          const UnitConversionTable& conversions);

// The number rule: the general text form with "As is", else exactly n decimal places.
// A value formed in extended precision is rounded to a double only for the latter.
TimeSeriesCellValue TimeSeriesNumber(long double value, const TimeSeriesValueRules& rules);
