/*
 * Turns one stored time-series record into the text, comment and number of its cell. Text values,
 * notation keys and records without a number leave early. What remains is converted to the target
 * unit, divided by the NCV factor where that applies, and written by the number rule. That rule
 * stands on its own, so the comparison code can write differences and percentages in the same form
 * as the values.
 */
#include "timeseries/TimeSeriesCellValue.h"

#include "core/FloatFormat.h"
#include "core/NumberText.h"
#include "timeseries/TimeSeriesRecord.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "timeseries/UnitConversionTable.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// The grid's float format for n decimal places, parsed once for each n.
const FloatFormat& floatFormatFor(int decimalPlaces) {
    // Filled on the first call and kept from then on; the index is the number of places, so
    // decimalPlaces must lie between 0 and DecimalPlaces::maximum.
    static const std::array<std::optional<FloatFormat>, DecimalPlaces::maximum + 1> formats = [] {
        std::array<std::optional<FloatFormat>, DecimalPlaces::maximum + 1> parsed;
        for (int places = 0; places <= DecimalPlaces::maximum; ++places)
            parsed[static_cast<size_t>(places)] = FloatFormat::parse(TimeSeriesFloatFormat(places));
        return parsed;
    }();
    return *formats[static_cast<size_t>(decimalPlaces)];
}

} // namespace

TimeSeriesCellValue TimeSeriesNumber(long double value, const TimeSeriesValueRules& rules) {
    const double number = static_cast<double>(value);
    const std::optional<int> places = rules.decimalPlaces.digits();
    if (!places) {
        // Most values are doubles: their text is made at double precision, which gives
        // the same digits far faster than at the precision of the long double.
        QString text = static_cast<long double>(number) == value
                           ? GeneralNumberText(number, rules.locale)
                           : GeneralNumberText(value, rules.locale);
        return {std::move(text), std::nullopt, false, number};
    }
    // Only the text is cut to the chosen places; the number keeps the whole double for exports.
    return {floatFormatFor(*places).format(number, rules.locale), std::nullopt, false, number};
}

TimeSeriesCellValue TimeSeriesCellValueOf(const TimeSeriesRecord& record,
                                          const TimeSeriesValueRules& rules,
                                          const UnitConversionTable& conversions) {
    return TimeSeriesCellValueOf(RefOf(record), rules, conversions);
}

TimeSeriesCellValue TimeSeriesCellValueOf(const TimeSeriesRecordRef& record,
                                          const TimeSeriesValueRules& rules,
                                          const UnitConversionTable& conversions) {
    const QVariant& stringValue = *record.stringValue;
    // A string wins over a number held by the same record. In a variable that is not numeric a
    // null string gives an empty text and is not marked withoutValue.
    if (!rules.numeric || !stringValue.isNull())
        return {stringValue.toString(), std::nullopt, false, std::nullopt};

    const QVariant& numValue = *record.numValue;
    if (numValue.isNull())
        return {QString(), std::nullopt, false, std::nullopt, true};
    const double stored = numValue.toDouble();
    const double converted = [&] {
        try {
            return ConvertUnitValue(conversions, record.unitId, rules.targetUnitId, stored,
                                    rules.co2);
        } catch (const MissingMultiplier&) {
            throw Error(MissingMultiplierText(record.unitName.toString(), rules.targetUnitName));
        }
    }();
    // A zero result counts as a missing conversion only when the stored value was not zero; a
    // stored 0 converts to 0 and stays an ordinary number.
    const bool failed = converted == 0.0 && stored != 0.0;

    if (rules.convertGcvToNcv && record.calorificValue == u"GCV" && !failed) {
        // Divided in extended precision, so the "As is" text is made from the quotient before it
        // is rounded to a double.
        const long double net = static_cast<long double>(converted) / rules.ncvFactor;
        TimeSeriesCellValue value = TimeSeriesNumber(net, rules);
        // Made in one string: the stored number appended to the words, in the locale.
        QString comment = u"Converted from GCV to NCV. Original value is: "_s;
        comment.reserve(comment.size() + 24);
        AppendGeneralNumberText(comment, stored, DecimalSeparatorOf(rules.locale));
        value.comment = std::move(comment);
        return value;
    }
    // A stored 5 in kt without a conversion reads "5 (kt)" and carries no number, which keeps it
    // out of differences.
    if (failed)
        return {GeneralNumberText(stored, rules.locale) + u" ("_s + record.unitName.toString() +
                    u")"_s,
                std::nullopt, true, std::nullopt};
    return TimeSeriesNumber(converted, rules);
}
