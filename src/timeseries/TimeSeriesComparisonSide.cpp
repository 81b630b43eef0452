/*
 * Turns the entries of a "Compare with" list into sides of a comparison, and a side into the query
 * that reads its records. CompareWithChoices puts submission years and information source types
 * into one list of plain texts, and ComparedSideOf later tells the two apart by whether the text
 * is a whole number. The latest-submission type marks the ordinary case throughout: it is dropped
 * from labels and choices, and it selects the plain time-series query.
 */
#include "timeseries/TimeSeriesComparisonSide.h"

#include "core/FilterEntries.h"
#include "database/Connection.h"
#include "timeseries/TimeSeriesQuery.h"

using namespace Qt::Literals::StringLiterals;

QString ComparisonSide::label() const {
    if (infosourceType == LatestSubmissionValue())
        return submissionYear;
    return submissionYear + u' ' + infosourceType;
}

QString LatestSubmissionValue() {
    return u"Latest submission value"_s;
}

QString NoComparisonEntry() {
    return u"(none)"_s;
}

QStringList CompareWithChoices(const QStringList& submissionYears, const QString& chosenYear,
                               const QStringList& typesOfChosenYear) {
    QStringList choices{NoComparisonEntry()};
    // The contains checks keep a repeated year or type from being offered twice; the first
    // occurrence sets its place.
    for (const QString& year : submissionYears)
        if (year != AllEntry() && year != chosenYear && !choices.contains(year))
            choices << year;
    for (const QString& type : typesOfChosenYear)
        if (type != LatestSubmissionValue() && !type.isEmpty() && !choices.contains(type))
            choices << type;
    return choices;
}

std::optional<ComparisonSide> ComparedSideOf(const QString& choice, const QString& chosenYear) {
    if (choice.isEmpty() || choice == NoComparisonEntry())
        return std::nullopt;
    // Only the success flag of the conversion matters. With 2013 chosen, "2012" gives the latest
    // values of 2012, while "Previous submission value" gives that type of 2013.
    bool isYear = false;
    (void)choice.toInt(&isYear);
    if (isYear)
        return ComparisonSide{choice, LatestSubmissionValue()};
    return ComparisonSide{chosenYear, choice};
}

QString LaterSubmissionYear(const QString& first, const QString& second) {
    // A text that is no number counts as 0, and on a tie the first is returned.
    return second.toInt() > first.toInt() ? second : first;
}

ComposedQuery InfosourceTypesQuery(const QString& submissionYear) {
    ComposedQuery query;
    query.lines << u"SELECT DISTINCT INFOSOURCE_TYPE FROM Infosource"_s
                << u"WHERE submission_year = :SubmissionYear"_s << u"ORDER BY INFOSOURCE_TYPE"_s;
    query.parameters.push_back({u"SubmissionYear"_s, submissionYear});
    return query;
}

QStringList InfosourceTypesOf(const Connection& connection, const QString& submissionYear) {
    const ComposedQuery typesQuery = InfosourceTypesQuery(submissionYear);
    const QueryResult types = connection.query(typesQuery.lines.join(u'\n'), typesQuery.parameters);
    QStringList names;
    for (qsizetype row = 0; row < types.rowCount(); ++row)
        names << types.at(row, 0).toString();
    return names;
}

ComposedQuery ComparisonSideQuery(qint64 variableId, ValueKind valueKind, bool hasOwnUnit,
                                  const ComparisonSide& side) {
    // Latest values go through the same query as the plain search.
    if (side.infosourceType == LatestSubmissionValue())
        return TimeSeriesQuery(variableId, valueKind, hasOwnUnit, side.submissionYear);
    return TimeSeriesQueryOfType(variableId, valueKind, hasOwnUnit, side.submissionYear,
                                 side.infosourceType);
}
