#pragma once

#include <QString>
#include <QStringList>

// The tables that the program's statements name. The program's own database must hold
// every one; any other Jet file may still be opened by the engine and the tools.
QStringList ProgramTables();

// The first of ProgramTables() that held lacks (names compared without regard to case),
// or an empty text when it lacks none.
QString MissingProgramTable(const QStringList& held);
