#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

struct QueryResult;

// One row of the time-series query, as placement and conversion read it.
struct TimeSeriesRecord {
    QString party;
    QString inventoryYear;  // Iyear
    QString calorificValue; // "GCV" marks gross calorific values
    QString unitName;       // unitname
    QVariant numValue;      // num_value; null when the record holds no number
    QVariant stringValue;   // the notation key of a numeric variable, or the text value
    qint64 unitId = 0;      // UnitId, the source unit of the conversion
};

// Reads records out of a time-series result, its columns found once and without regard
// to case; a column the result lacks (num_value of a text variable) reads as null.
class TimeSeriesRecordReader {
public:
    explicit TimeSeriesRecordReader(const QueryResult& rows);
    TimeSeriesRecord read(qsizetype row) const;

private:
    const QVariant& cell(qsizetype row, int column) const; // read in place

    const QueryResult& rows_;
    int party_, inventoryYear_, calorificValue_, unitName_, numValue_, stringValue_, unitId_;
};
