#pragma once

#include "chart/TrendData.h"

#include <QList>
#include <QString>

#include <optional>

// One row of the normal search's result table, as the chart reads it.
struct TrendRecord {
    QString party;
    QString submission;     // "2012-v1"
    QString infosourceType; // rows of one party and year may differ only in it
    QString year;           // the inventory year's text
    QString baseYear;       // the party's base year before 1990; empty when none
    std::optional<double> value;
    QString shown;       // the value as the table shows it
    QString notationKey; // empty when the record has none
};

// The Value column by Year, one line per party, in the order the parties first come.
// When the records span several submissions (or information-source types) each of these
// gets its own line, named after it. A record with a notation key or without a value is
// a gap; a year that names no year is left out. The points of a line are in year order.
QList<TrendLine> TrendLinesOfRecords(const QList<TrendRecord>& records);
