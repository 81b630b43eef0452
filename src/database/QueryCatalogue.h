#pragma once

#include <QStringList>

// The fixed texts of the data module's catalogue queries, line by line, blanks
// included.
QStringList NavigationTreeQuery();
QStringList PartyQuery();
QStringList InventoryYearQuery();
QStringList SubmissionYearQuery();
QStringList StartupVariableQuery();
QStringList UnitConversionQuery();
