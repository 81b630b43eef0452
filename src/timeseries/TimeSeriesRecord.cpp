#include "timeseries/TimeSeriesRecord.h"

#include "core/QueryResult.h"

using namespace Qt::Literals::StringLiterals;

TimeSeriesRecordReader::TimeSeriesRecordReader(const QueryResult& rows)
    : rows_(rows), party_(rows.columnIndex(u"party"_s)),
      inventoryYear_(rows.columnIndex(u"Iyear"_s)),
      calorificValue_(rows.columnIndex(u"CalorificValue"_s)),
      unitName_(rows.columnIndex(u"unitname"_s)), numValue_(rows.columnIndex(u"num_value"_s)),
      stringValue_(rows.columnIndex(u"StringValue"_s)), unitId_(rows.columnIndex(u"UnitId"_s)) {}

const QVariant& TimeSeriesRecordReader::cell(qsizetype row, int column) const {
    static const QVariant none;
    return column < 0 ? none : rows_.at(row, column);
}

TimeSeriesRecord TimeSeriesRecordReader::read(qsizetype row) const {
    TimeSeriesRecord record;
    record.party = cell(row, party_).toString();
    record.inventoryYear = cell(row, inventoryYear_).toString();
    record.calorificValue = cell(row, calorificValue_).toString();
    record.unitName = cell(row, unitName_).toString();
    record.numValue = cell(row, numValue_);
    record.stringValue = cell(row, stringValue_);
    record.unitId = cell(row, unitId_).toLongLong();
    return record;
}
