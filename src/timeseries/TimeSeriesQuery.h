#pragma once

#include "core/ValueKind.h"
#include "database/ComposedQuery.h"

#include <QString>
#include <QtGlobal>

// The time-series query: the "Latest submission value" records of the variable in one
// submission year, ordered by party and inventory year, with the columns id, party,
// Syear, Iyear, CalorificValue, unitname, then for a numeric variable
// num_value, StringValue (the notation key), Unit and UnitId, and for a text variable
// StringValue (the text value). The submission year is bound as :SubmissionYear.
ComposedQuery TimeSeriesQuery(qint64 variableId, ValueKind valueKind, bool hasOwnUnit,
                              const QString& submissionYear);

// The same query over the records of one information source type of that submission
// year (such as "Previous submission value"); the type, a choice of the user, is bound as
// :InfosourceType.
ComposedQuery TimeSeriesQueryOfType(qint64 variableId, ValueKind valueKind, bool hasOwnUnit,
                                    const QString& submissionYear, const QString& infosourceType);
