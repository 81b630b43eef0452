/*
 * Builds the texts shown around a search and the range of its data cells, from the arguments
 * alone.
 */
#include "timeseries/TimeSeriesSearchTexts.h"

#include "timeseries/TimeSeriesCellValue.h"

using namespace Qt::Literals::StringLiterals;

std::optional<QString> TimeSeriesSearchRefusal(const QString& submissionYear) {
    if (submissionYear == u"ALL")
        return u"Please select a specific submission year"_s;
    return std::nullopt;
}

QString TimeSeriesUnitLabel(const QString& unitText, bool co2BoxVisible, bool co2BoxChecked) {
    QString label = u"Unit: "_s + unitText;
    if (co2BoxVisible && co2BoxChecked)
        label += u" of CO2-eq"_s;
    return label;
}

QString TimeSeriesUnitText(const TimeSeriesValueRules& rules) {
    return rules.co2.wanted ? rules.targetUnitName + u" of CO2-eq"_s : rules.targetUnitName;
}

// 2 decimal places give "%.2f".
QString TimeSeriesFloatFormat(int decimalPlaces) {
    return u"%."_s + QString::number(decimalPlaces) + u"f"_s;
}

// The bounds are inclusive: 45 rows by 30 columns give rows 3 to 44 and columns 1 to 29. With 3
// rows the last row is 2, before the first, so the area is empty.
GridArea TimeSeriesDataArea(int rowCount, int columnCount) {
    return {1, columnCount - 1, 3, rowCount - 1};
}
