#pragma once

#include "core/ValueKind.h"
#include "database/ComposedQuery.h"

#include <QString>
#include <QStringList>

#include <optional>

class Connection;

// One side of a comparison of two submissions: the records of one submission year and
// information source type.
struct ComparisonSide {
    QString submissionYear;
    QString infosourceType;

    // "2013" for a year's latest submission values; "2013 Previous submission value" for
    // another type of that year.
    QString label() const;
    friend bool operator==(const ComparisonSide&, const ComparisonSide&) = default;
};

// The information source type the time-series search shows.
QString LatestSubmissionValue();

// The "Compare with" entry that turns the comparison off.
QString NoComparisonEntry();

// The "Compare with" choices: "(none)", every submission year of the list but "ALL" and
// the chosen one, then every type the chosen year holds but "Latest submission value".
QStringList CompareWithChoices(const QStringList& submissionYears, const QString& chosenYear,
                               const QStringList& typesOfChosenYear);

// The compared side of a "Compare with" choice: a submission year's latest values, or a
// type of the chosen year; nullopt for "(none)" and an empty choice.
std::optional<ComparisonSide> ComparedSideOf(const QString& choice, const QString& chosenYear);

// The later submission year of the two, by number: the grid is laid out for it.
QString LaterSubmissionYear(const QString& first, const QString& second);

// The distinct information source types of a submission year, in order; the year bound as
// :SubmissionYear.
ComposedQuery InfosourceTypesQuery(const QString& submissionYear);
// Those types, read on the connection by a look-up of its own, so that no dataset loses
// its rows.
QStringList InfosourceTypesOf(const Connection& connection, const QString& submissionYear);

// The time-series query of one side.
ComposedQuery ComparisonSideQuery(qint64 variableId, ValueKind valueKind, bool hasOwnUnit,
                                  const ComparisonSide& side);
