/*
 * Turns a year's text into a number: "1990" gives 1990, and a range gives its midpoint, so
 * "1985-87" gives 1986.
 */
#include "chart/TrendData.h"

#include <QRegularExpression>

std::optional<double> TrendYearPosition(const QString& yearText) {
    static const QRegularExpression yearPattern(QStringLiteral("^\\s*(\\d{4})(?:-(\\d{2}))?\\s*$"));
    const QRegularExpressionMatch match = yearPattern.match(yearText);
    if (!match.hasMatch())
        return std::nullopt;
    const int first = match.captured(1).toInt();
    if (!match.hasCaptured(2))
        return first;
    // "1985-87": the last year shares the century of the first.
    int last = first / 100 * 100 + match.captured(2).toInt();
    // A range across a century: "1999-01" first gives 1901, then 2001, and so 2000.
    if (last < first)
        last += 100;
    return (first + last) / 2.0;
}
