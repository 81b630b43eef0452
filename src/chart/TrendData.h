#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One value of a trend as the result view shows it.
struct TrendPoint {
    double year = 0.0;           // where it sits on the x axis
    QString yearText;            // the year as the view heads it ("1995", "1985-87")
    QString shown;               // the value's text as the view shows it
    std::optional<double> value; // none: a gap (notation key, failed conversion, empty cell)
};

// The line of one party (of one submission), its points in year order.
struct TrendLine {
    QString name;
    QString baseYear; // the party's own base year before 1990; empty when it has none
    QList<TrendPoint> points;
    // The value under "Base year" of a base-year party, drawn as a marked point of its own.
    std::optional<TrendPoint> basePoint;
    QStringList notationKeys; // "IE 1995", in year order
    // The line of the compared submission: drawn dashed in the colour of the line of
    // the same party before it.
    bool compared = false;
};

// What a chart draws: its lines with the labels of the view they come from.
struct TrendData {
    QString variable;       // the chart's title names it
    QString submissionYear; // and the submission it comes from
    QString unit;           // "kt of CO2-eq"
    QList<TrendLine> lines;
    QString note; // why the chart shows less than the view holds; empty when it does not
};

// Where a year text sits on the x axis: the year itself, or the middle of a range of
// years such as "1985-87". None for a text that names no year.
std::optional<double> TrendYearPosition(const QString& yearText);
