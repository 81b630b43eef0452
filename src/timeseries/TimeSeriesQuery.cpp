/*
 * Builds the time-series SQL as a list of lines and collects the bound values beside it.
 * TimeSeriesQuery writes the whole statement; TimeSeriesQueryOfType calls it and swaps the one
 * line that filters by source type, so both share columns, joins and ordering.
 */
#include "timeseries/TimeSeriesQuery.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString latestValuesLine = u"AND i.INFOSOURCE_TYPE = 'Latest submission value'"_s;

} // namespace

ComposedQuery TimeSeriesQuery(qint64 variableId, ValueKind valueKind, bool hasOwnUnit,
                              const QString& submissionYear) {
    ComposedQuery query;
    query.lines << u"SELECT r.[id] AS [id], p.[name] AS party, i.submission_year AS Syear,"_s
                << u"y.[year] AS Iyear, i.CV_ENERGY_REFERENCE_APPROACH AS CalorificValue,"_s;
    // Both branches give the alias StringValue, from NK for a numeric variable and String_value
    // otherwise, so a reader finds either by one name.
    if (valueKind == ValueKind::Double)
        query.lines << u"u.[name] AS unitname, r.num_value AS num_value, r.NK AS StringValue,"_s
                    << u"u.[name] AS [Unit], u.[id] AS UnitId"_s;
    else
        query.lines << u"u.[name] AS unitname, r.String_value AS StringValue"_s;
    // Every table is joined by equality, so a record without a matching unit, party or year drops
    // out. The variable id is an integer written as digits; the year is text and is bound.
    query.lines << u"FROM Record r, Unit u, Infosource i, Party p, Inv_year y, Variable v"_s
                << u"WHERE r.infosource_id = i.[id]"_s << u"AND i.party_id = p.[id]"_s
                << u"AND r.inv_year_id = y.[id]"_s << u"AND r.variable_id = v.[id]"_s
                << (hasOwnUnit ? u"AND v.unit_id = u.[id]"_s : u"AND r.unit_id = u.[id]"_s)
                << u"AND r.variable_id = %1"_s.arg(variableId)
                << u"AND i.SUBMISSION_YEAR = :SubmissionYear"_s << latestValuesLine
                << u"ORDER BY p.[name], y.[year]"_s;
    query.parameters.push_back({u"SubmissionYear"_s, submissionYear});
    return query;
}

ComposedQuery TimeSeriesQueryOfType(qint64 variableId, ValueKind valueKind, bool hasOwnUnit,
                                    const QString& submissionYear, const QString& infosourceType) {
    // The swap below looks up latestValuesLine as a whole list entry, so the line must stay an
    // entry of its own and unedited.
    ComposedQuery query = TimeSeriesQuery(variableId, valueKind, hasOwnUnit, submissionYear);
    // The same query with the type bound instead of the latest values' literal.
    query.lines.replace(query.lines.indexOf(latestValuesLine),
                        u"AND i.INFOSOURCE_TYPE = :InfosourceType"_s);
    query.parameters.push_back({u"InfosourceType"_s, infosourceType});
    return query;
}
