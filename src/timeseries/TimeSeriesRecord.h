#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>

#include <array>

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

// The same fields seen where they lie, without a copy of any text or value: a search
// reads every record of its result once, and copies would cost more than the reading.
struct TimeSeriesRecordRef {
    QStringView party;
    QStringView inventoryYear;
    QStringView calorificValue;
    QStringView unitName;
    const QVariant* numValue = nullptr;
    const QVariant* stringValue = nullptr;
    qint64 unitId = 0;
};

// A view of a record that lives as long as the record and is not changed meanwhile.
TimeSeriesRecordRef RefOf(const TimeSeriesRecord& record);
// A record of its own, copied from a view.
TimeSeriesRecord RecordOf(const TimeSeriesRecordRef& record);

// Reads records out of a time-series result, its columns found once and without regard
// to case; a column the result lacks (num_value of a text variable) reads as null.
class TimeSeriesRecordReader {
public:
    explicit TimeSeriesRecordReader(const QueryResult& rows);
    TimeSeriesRecord read(qsizetype row) const;
    // The record in place. A text field that the result holds as another type is read
    // as its text, which lives in the reader until the next call.
    TimeSeriesRecordRef view(qsizetype row) const;

private:
    const QVariant& cell(qsizetype row, int column) const; // read in place
    QStringView text(qsizetype row, int column, QString& converted) const;

    const QueryResult& rows_;
    int party_, inventoryYear_, calorificValue_, unitName_, numValue_, stringValue_, unitId_;
    mutable std::array<QString, 4> converted_;
};
