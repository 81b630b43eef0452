/*
 * Builds one SELECT over the record tables from the user's choices, as text lines plus bound
 * parameters. The value kind decides the value columns and the unit choice decides one join; each
 * filter other than "ALL" adds a condition, and where that compares with the user's text its
 * parameter is added beside it.
 */
#include "search/RecordQuery.h"

using namespace Qt::Literals::StringLiterals;

ComposedQuery RecordQuery(const RecordQueryChoices& choices) {
    const bool numeric = choices.valueKind == ValueKind::Double;
    ComposedQuery query;
    QStringList& lines = query.lines;

    lines << u"SELECT r.[id] AS RecordID, p.[name] AS Party,"_s
          << u"i.submission_year + '-v' + i.version_no AS Submission,"_s
          << u"y.[year] AS [Year],"_s;
    if (numeric) {
        const std::optional<int> places = choices.decimalPlaces.digits();
        // With 2 places the column reads round(r.num_value, 2); "As is" leaves the stored number
        // unrounded.
        const QString value = places ? u"round(r.num_value, %1)"_s.arg(*places) : u"r.num_value"_s;
        lines << value + u" AS [Value], r.NK AS NotationKeys, u.[name] AS [Unit],"_s;
    } else {
        lines << u"r.String_value AS [Value],"_s;
    }
    // Unit is joined in either case, for text values too: without that condition each record would
    // repeat once per unit.
    lines << u"r.Method AS Method, r.EF_used AS EF_used, i.Infosource_type AS Infosource_type"_s
          << u"FROM Record r, Unit u, Infosource i, Party p, Inv_year y, Variable v"_s
          << u"WHERE r.infosource_id = i.[id]"_s << u"AND i.party_id = p.[id]"_s
          << u"AND r.inv_year_id = y.[id]"_s << u"AND r.variable_id = v.[id]"_s
          << (choices.hasOwnUnit ? u"AND v.unit_id = u.[id]"_s : u"AND r.unit_id = u.[id]"_s);

    // The base year is a column of the party, so it is compared column to column and binds
    // nothing.
    if (choices.inventoryYear == BaseYearEntry()) {
        lines << u"AND y.[year] = p.base_year_fccc"_s;
    } else if (choices.inventoryYear != AllEntry()) {
        lines << u"AND y.[year] = :InvYear"_s;
        query.parameters.push_back({u"InvYear"_s, choices.inventoryYear});
    }
    if (choices.submissionYear != AllEntry()) {
        lines << u"AND i.submission_year = :SubmissionYear"_s;
        query.parameters.push_back({u"SubmissionYear"_s, choices.submissionYear});
    }
    if (choices.party != AllEntry()) {
        lines << u"AND p.[name] = :Party"_s;
        query.parameters.push_back({u"Party"_s, choices.party});
    }
    lines << u"AND r.variable_id = %1"_s.arg(choices.variableId)
          << u"ORDER BY p.[name], y.[year], i.INFOSOURCE_TYPE"_s;
    return query;
}
