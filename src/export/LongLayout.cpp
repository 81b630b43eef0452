/*
 * Builds the long layout, one record per line, by running a search's query again with a record's
 * columns. LongRecordsOfSearches splits each search into searches of one variable, checks them and
 * gathers what LongRecordsOf reads for each. LongRecordsOf swaps the query's select list, reads
 * the rows through Fields and, for a time series, converts the numbers. LongLayoutTable then owns
 * the finished records and serves them as cells.
 */
#include "export/LongLayout.h"

#include "database/ComposedQuery.h"
#include "database/Tdm.h"
#include "export/SavedSearchRun.h"
#include "export/SearchRunInputs.h"
#include "search/RecordQuery.h"
#include "timeseries/PartyChoice.h"
#include "timeseries/TimeSeriesCellValue.h"
#include "timeseries/TimeSeriesQuery.h"
#include "timeseries/TimeSeriesRecord.h"
#include "timeseries/TimeSeriesSearchTexts.h"
#include "timeseries/UnitConversionTable.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The search's own query (its tables, filters and order) with the columns of a record.
ComposedQuery longQuery(ComposedQuery query, bool numeric) {
    // Everything before the first line that starts with "FROM " is the old select list and goes.
    // The query must therefore begin its FROM clause on a line of its own, and must name its
    // tables p, y, i, u and r as the new columns expect.
    const auto from = std::find_if(query.lines.begin(), query.lines.end(),
                                   [](const QString& line) { return line.startsWith(u"FROM "_s); });
    query.lines.erase(query.lines.begin(), from);
    QStringList select{
        u"SELECT p.[name] AS Party, p.isocode AS PartyCode, y.[year] AS InventoryYear,"_s,
        u"i.submission_year AS SubmissionYear, i.version_no AS SubmissionVersion,"_s,
        u"i.INFOSOURCE_TYPE AS SourceType, i.CV_ENERGY_REFERENCE_APPROACH AS CalorificValue,"_s,
        u"u.[name] AS UnitName, u.[id] AS UnitId,"_s,
        numeric ? u"r.num_value AS NumValue, r.NK AS NotationKey"_s
                : u"r.String_value AS TextValue"_s};
    query.lines = select + query.lines;
    return query;
}

// The fields of the query's rows, each column found once; a field the query lacks
// (the number of a text variable) reads as null.
class Fields {
public:
    // The order must match the names in the constructor, as the enum's number indexes both the
    // names and the found columns; count comes last because it sizes the two arrays.
    enum Field {
        Party,
        PartyCode,
        InventoryYear,
        SubmissionYear,
        SubmissionVersion,
        SourceType,
        CalorificValue,
        UnitName,
        UnitId,
        NumValue,
        NotationKey,
        TextValue,
        count
    };
    explicit Fields(const QueryResult& rows) : rows_(rows) {
        static const char16_t* const names[count] = {
            u"Party",          u"PartyCode",         u"InventoryYear",
            u"SubmissionYear", u"SubmissionVersion", u"SourceType",
            u"CalorificValue", u"UnitName",          u"UnitId",
            u"NumValue",       u"NotationKey",       u"TextValue"};
        for (int field = 0; field < count; ++field)
            columns_[field] = rows.columnIndex(QString::fromUtf16(names[field]));
    }
    // A column that was not found has a negative index and reads as null. A numeric query selects
    // no TextValue and a text query no NumValue, so this happens in every run.
    QVariant at(qsizetype row, Field field) const {
        const int column = columns_[field];
        return column < 0 ? QVariant() : rows_.at(row, column);
    }
    QString text(qsizetype row, Field field) const {
        const QVariant value = at(row, field);
        return value.isNull() ? QString() : value.toString();
    }

private:
    const QueryResult& rows_;
    int columns_[count] = {};
};

} // namespace

std::vector<LongRecord> LongRecordsOf(Tdm& data, Dataset& query, const CheckedSearch& checked) {
    const SavedSearch& search = checked.search;
    const bool timeSeries = search.mode == SearchMode::TimeSeries;
    // A variable without a value kind is read as text, so its records carry no number.
    const ValueKind valueKind = checked.profile.ValueKind.value_or(ValueKind::String);
    const bool numeric = valueKind == ValueKind::Double;
    const SearchRunInputs run = SearchRunInputsOf(search, checked.profile);
    const TimeSeriesSearchInputs& inputs = run.timeSeries;
    // The query's own columns give way to a record's (the number as stored, unrounded).
    OpenComposedQuery(query, longQuery(timeSeries ? TimeSeriesQuery(search.variable.id, valueKind,
                                                                    checked.profile.HasOwnUnit,
                                                                    search.submissionYear)
                                                  : RecordQuery(run.records),
                                       numeric));
    // The conversion table is read just for a time series; a normal search keeps its numbers and
    // units as stored.
    const UnitConversionTable conversions =
        timeSeries ? UnitConversionTable::fromRows(data.qryghgunit.rows()) : UnitConversionTable();
    // A copy of the rules without rounding, so that the file gets the full converted number
    // whatever decimal places the search chose for the grid.
    TimeSeriesValueRules rules = inputs.rules;
    rules.decimalPlaces = DecimalPlaces::asIs();

    const QueryResult& rows = query.rows();
    const Fields fields(rows);
    std::vector<LongRecord> records;
    // Room for the most records there can be; the party choice may leave out some rows.
    records.reserve(static_cast<size_t>(rows.rowCount()));
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        LongRecord record;
        record.party = fields.text(row, Fields::Party);
        // A record is a value, whatever the choice says of rows without one.
        if (timeSeries && !PartyRowShown(search.partyChoice, record.party, true))
            continue;
        record.partyCode = fields.text(row, Fields::PartyCode);
        record.inventoryYear = fields.text(row, Fields::InventoryYear);
        record.submissionYear = fields.text(row, Fields::SubmissionYear);
        record.submissionVersion = fields.text(row, Fields::SubmissionVersion);
        record.sourceType = fields.text(row, Fields::SourceType);
        record.variableId = search.variable.id;
        record.variable = search.variable.name;
        record.unit = fields.text(row, Fields::UnitName);
        record.notationKey = fields.text(row, Fields::NotationKey);
        record.textValue = fields.text(row, Fields::TextValue);
        const QVariant number = fields.at(row, Fields::NumValue);
        // A null number leaves the value unset, which the table later shows as an empty cell,
        // different from a stored 0.
        if (!number.isNull()) {
            record.value = number.toDouble();
            if (timeSeries) {
                TimeSeriesRecord stored;
                stored.party = record.party;
                stored.inventoryYear = record.inventoryYear;
                stored.calorificValue = fields.text(row, Fields::CalorificValue);
                stored.unitName = record.unit;
                stored.numValue = number;
                stored.unitId = fields.at(row, Fields::UnitId).toLongLong();
                const TimeSeriesCellValue converted =
                    TimeSeriesCellValueOf(stored, rules, conversions);
                // Without a conversion the stored number stays, with its own unit.
                if (!converted.conversionFailed && converted.number) {
                    // Number and unit change together: a converted number beside the stored unit
                    // would be wrong by the conversion factor.
                    record.value = converted.number;
                    record.unit = TimeSeriesUnitText(rules);
                }
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<LongRecord> LongRecordsOfSearches(Tdm& data, const QList<SavedSearch>& searches) {
    std::vector<LongRecord> records;
    for (const SavedSearch& search : searches) {
        // A search with variable A and further variables B and C runs three times, in that order,
        // and its records follow one another in the result.
        QList<NamedId> variables{search.variable};
        variables << search.moreVariables;
        for (qsizetype index = 0; index < variables.size(); ++index) {
            SavedSearch one = search;
            one.variable = variables.at(index);
            // The copy must name a single variable, since each of the others gets its own turn in
            // this loop.
            one.moreVariables.clear();
            // The first variable is checked with the search's unit as it stands; the others may
            // fall back to their first unit choice, because the unit was chosen for the first.
            const CheckedSearch checked = CheckSavedSearch(
                data, one, index == 0 ? UnitFallback::None : UnitFallback::FirstChoice);
            // The same working dataset is opened anew for each variable. That works because the
            // records come back as values of their own before the next query replaces the rows.
            std::vector<LongRecord> more = LongRecordsOf(data, data.qSearch, checked);
            records.insert(records.end(), std::make_move_iterator(more.begin()),
                           std::make_move_iterator(more.end()));
        }
    }
    return records;
}

LongLayoutTable::LongLayoutTable(std::vector<LongRecord> records) : records_(std::move(records)) {}

QStringList LongLayoutTable::header() const {
    return {u"Party"_s,           u"Party code"_s,         u"Inventory year"_s,
            u"Submission year"_s, u"Submission version"_s, u"Source type"_s,
            u"Variable id"_s,     u"Variable"_s,           u"Unit"_s,
            u"Value"_s,           u"Notation key"_s,       u"Text value"_s};
}

// The case numbers are positions in header(), so a column added or moved there must be changed
// here as well. The row must be in range, while an unknown column gives an empty cell.
ExportCell LongLayoutTable::cell(qsizetype row, int column) const {
    const LongRecord& record = records_.at(static_cast<size_t>(row));
    // An empty text becomes an empty cell rather than a text of no length.
    const auto text = [](const QString& value) {
        return value.isEmpty() ? ExportCell{}
                               : ExportCell{ExportCell::Kind::Text, 0, value, {}, false};
    };
    const auto number = [](double value) {
        return ExportCell{ExportCell::Kind::Number, value, {}, {}, false};
    };
    switch (column) {
    case 0:
        return text(record.party);
    case 1:
        return text(record.partyCode);
    case 2:
        return text(record.inventoryYear);
    case 3:
        return text(record.submissionYear);
    case 4:
        return text(record.submissionVersion);
    case 5:
        return text(record.sourceType);
    case 6:
        // Cells hold numbers as double, which is exact for ids up to 2^53.
        return number(static_cast<double>(record.variableId));
    case 7:
        return text(record.variable);
    case 8:
        return text(record.unit);
    case 9:
        // The test is for presence, so a value of 0 is written as 0.
        return record.value ? number(*record.value) : ExportCell{};
    case 10:
        return text(record.notationKey);
    case 11:
        return text(record.textValue);
    default:
        return {};
    }
}
