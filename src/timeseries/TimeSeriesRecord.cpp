#include "timeseries/TimeSeriesRecord.h"

#include "database/QueryResult.h"

namespace {

int columnOf(const QueryResult& rows, const char16_t* name)
{
    const QString wanted = QString::fromUtf16(name);
    for (int column = 0; column < rows.columnCount(); ++column) {
        if (rows.columns.at(column).compare(wanted, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

} // namespace

TimeSeriesRecordReader::TimeSeriesRecordReader(const QueryResult& rows)
    : rows_(rows), party_(columnOf(rows, u"party")), inventoryYear_(columnOf(rows, u"Iyear")),
      calorificValue_(columnOf(rows, u"CalorificValue")), unitName_(columnOf(rows, u"unitname")),
      numValue_(columnOf(rows, u"num_value")), stringValue_(columnOf(rows, u"StringValue")),
      unitId_(columnOf(rows, u"UnitId"))
{
}

QVariant TimeSeriesRecordReader::cell(qsizetype row, int column) const
{
    return column < 0 ? QVariant() : rows_.at(row, column);
}

TimeSeriesRecord TimeSeriesRecordReader::read(qsizetype row) const
{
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
