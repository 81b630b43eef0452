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
    static const std::array<std::optional<FloatFormat>, DecimalPlaces::maximum + 1> formats = [] {
        std::array<std::optional<FloatFormat>, DecimalPlaces::maximum + 1> parsed;
        for (int places = 0; places <= DecimalPlaces::maximum; ++places)
            parsed[static_cast<size_t>(places)] = FloatFormat::parse(TimeSeriesFloatFormat(places));
        return parsed;
    }();
    return *formats[static_cast<size_t>(decimalPlaces)];
}

// The locale's decimal separator, asked of the locale once for as long as the same one
// is given: the user's regional settings answer each question through the system.
const QString& decimalPointOf(const QLocale& locale) {
    static QLocale asked = QLocale::c();
    static QString point = asked.decimalPoint();
    if (!(locale == asked)) {
        asked = locale;
        point = locale.decimalPoint();
    }
    return point;
}

// A number's text made with the point of the C locale, the locale's separator put in its
// place: the same text, without the system asked for the separator at every cell.
QString inLocale(QString text, const QLocale& locale) {
    const QString& point = decimalPointOf(locale);
    if (point != u"."_s)
        text.replace(u'.', point);
    return text;
}

// The C locale, made once rather than for every cell.
const QLocale& cLocale() {
    static const QLocale c = QLocale::c();
    return c;
}

} // namespace

TimeSeriesCellValue TimeSeriesNumber(long double value, const TimeSeriesValueRules& rules) {
    const double number = static_cast<double>(value);
    const std::optional<int> places = rules.decimalPlaces.digits();
    if (!places) {
        // Most values are doubles: their text is made at double precision, which gives
        // the same digits far faster than at the precision of the long double.
        const QString text = static_cast<long double>(number) == value
                                 ? GeneralNumberText(number, cLocale())
                                 : GeneralNumberText(value, cLocale());
        return {inLocale(text, rules.locale), std::nullopt, false, number};
    }
    return {inLocale(floatFormatFor(*places).format(number, cLocale()), rules.locale), std::nullopt,
            false, number};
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
    const bool failed = converted == 0.0 && stored != 0.0;

    if (rules.convertGcvToNcv && record.calorificValue == u"GCV" && !failed) {
        const long double net = static_cast<long double>(converted) / rules.ncvFactor;
        TimeSeriesCellValue value = TimeSeriesNumber(net, rules);
        // Made in one string: the stored number appended to the words, in the locale.
        QString comment = u"Converted from GCV to NCV. Original value is: "_s;
        comment.reserve(comment.size() + 24);
        AppendGeneralNumberText(comment, stored, decimalPointOf(rules.locale));
        value.comment = std::move(comment);
        return value;
    }
    if (failed)
        return {inLocale(GeneralNumberText(stored, cLocale()), rules.locale) + u" ("_s +
                    record.unitName.toString() + u")"_s,
                std::nullopt, true, std::nullopt};
    return TimeSeriesNumber(converted, rules);
}
