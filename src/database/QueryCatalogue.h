#pragma once

#include <QStringList>

// The fixed texts of the data module's catalogue queries, line by line, blanks
// included.
QStringList navigationTreeQuery();
QStringList partyQuery();
QStringList inventoryYearQuery();
QStringList submissionYearQuery();
QStringList startupVariableQuery();
QStringList unitConversionQuery();
