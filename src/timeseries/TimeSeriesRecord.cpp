/*
 * Turns rows of a query result into records, either as owning copies or as views into the result.
 * The reader looks up its columns once, and both ways of reading go through cell(), which supplies
 * a null value for an absent column.
 */
#include "timeseries/TimeSeriesRecord.h"

#include "core/QueryResult.h"

using namespace Qt::Literals::StringLiterals;

// The views and pointers refer to the argument's own members, so a temporary record would leave
// them dangling.
TimeSeriesRecordRef RefOf(const TimeSeriesRecord& record) {
    return {record.party,     record.inventoryYear, record.calorificValue, record.unitName,
            &record.numValue, &record.stringValue,  record.unitId};
}

// Both value pointers are dereferenced unchecked, so a default-constructed view must not be passed
// in.
TimeSeriesRecord RecordOf(const TimeSeriesRecordRef& record) {
    return {record.party.toString(),
            record.inventoryYear.toString(),
            record.calorificValue.toString(),
            record.unitName.toString(),
            *record.numValue,
            *record.stringValue,
            record.unitId};
}

// Only a reference to the result is kept, so it must outlive the reader.
TimeSeriesRecordReader::TimeSeriesRecordReader(const QueryResult& rows)
    : rows_(rows), party_(rows.columnIndex(u"party"_s)),
      inventoryYear_(rows.columnIndex(u"Iyear"_s)),
      calorificValue_(rows.columnIndex(u"CalorificValue"_s)),
      unitName_(rows.columnIndex(u"unitname"_s)), numValue_(rows.columnIndex(u"num_value"_s)),
      stringValue_(rows.columnIndex(u"StringValue"_s)), unitId_(rows.columnIndex(u"UnitId"_s)) {}

// The null value is static because a reference to it is returned. It later converts to an empty
// text or to unit id 0.
const QVariant& TimeSeriesRecordReader::cell(qsizetype row, int column) const {
    static const QVariant none;
    return column < 0 ? none : rows_.at(row, column);
}

// A stored QString is viewed directly inside the variant. Another type, such as the integer 1990,
// is written to `converted` as "1990" and viewed there.
QStringView TimeSeriesRecordReader::text(qsizetype row, int column, QString& converted) const {
    const QVariant& value = cell(row, column);
    if (value.metaType() == QMetaType::fromType<QString>())
        return *static_cast<const QString*>(value.constData());
    converted = value.toString();
    return converted;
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

// Each text field has its own buffer, since one row may need several conversions at once and a
// shared buffer would overwrite an earlier view. The buffers change even in this const method, so
// one reader must not serve two threads at the same time.
TimeSeriesRecordRef TimeSeriesRecordReader::view(qsizetype row) const {
    TimeSeriesRecordRef record;
    record.party = text(row, party_, converted_[0]);
    record.inventoryYear = text(row, inventoryYear_, converted_[1]);
    record.calorificValue = text(row, calorificValue_, converted_[2]);
    record.unitName = text(row, unitName_, converted_[3]);
    record.numValue = &cell(row, numValue_);
    record.stringValue = &cell(row, stringValue_);
    record.unitId = cell(row, unitId_).toLongLong();
    return record;
}
