#pragma once

#include <QString>

// The program's version, as the build gives it ("3.1").
QString ProgramVersion();
