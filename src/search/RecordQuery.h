#pragma once

#include "core/DecimalPlaces.h"
#include "core/FilterEntries.h"
#include "core/ValueKind.h"
#include "database/ComposedQuery.h"

#include <QString>
#include <QtGlobal>

// What the record query of a normal search is made from, read at the moment of the search.
struct RecordQueryChoices {
    qint64 variableId = 0;
    ValueKind valueKind = ValueKind::String;
    bool hasOwnUnit = false; // every record shown in the variable's own unit
    DecimalPlaces decimalPlaces;
    QString party = AllEntry();          // "ALL" or a party name
    QString inventoryYear = AllEntry();  // "ALL", "Base year" or an inventory year
    QString submissionYear = AllEntry(); // "ALL" or a submission year
};

// The record query: every record of the variable that passes the three choices, ordered
// by party, inventory year and information-source type. Party, inventory year and
// submission year are bound as :InvYear, :SubmissionYear and :Party in that order; the
// decimal places enter the text only as their whole number.
ComposedQuery RecordQuery(const RecordQueryChoices& choices);
