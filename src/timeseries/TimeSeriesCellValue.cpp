#include "timeseries/TimeSeriesCellValue.h"

#include "timeseries/NumberText.h"
#include "timeseries/TimeSeriesRecord.h"
#include "timeseries/UnitConversionTable.h"

using namespace Qt::Literals::StringLiterals;

QString TimeSeriesNumberText(long double value, const TimeSeriesValueRules& rules)
{
    if (!rules.decimalPlaces)
        return GeneralNumberText(value, rules.decimalSeparator);
    return FixedNumberText(static_cast<double>(value), *rules.decimalPlaces,
                           rules.decimalSeparator);
}

TimeSeriesCellValue TimeSeriesCellValueOf(const TimeSeriesRecord& record,
                                          const TimeSeriesValueRules& rules,
                                          const UnitConversionTable& conversions)
{
    if (!rules.numeric || !record.stringValue.isNull())
        return {record.stringValue.toString(), std::nullopt};

    const double stored = record.numValue.toDouble();
    const double converted =
        ConvertUnitValue(conversions, record.unitId, rules.targetUnitId, stored, rules.co2);
    const bool failed = converted == 0.0 && stored != 0.0;

    if (rules.convertGcvToNcv && record.calorificValue == u"GCV" && !failed) {
        const long double net = static_cast<long double>(converted) / rules.ncvFactor;
        return {TimeSeriesNumberText(net, rules),
                u"Converted from GCV to NCV. Original value is: "_s
                    + GeneralNumberText(stored, rules.decimalSeparator)};
    }
    if (failed)
        return {GeneralNumberText(stored, rules.decimalSeparator) + u" ("_s + record.unitName
                    + u")"_s,
                std::nullopt};
    return {TimeSeriesNumberText(converted, rules), std::nullopt};
}
