#pragma once

#include <QString>

namespace jet {

// The versions of the libraries in use, as they report themselves at run time.
QString SqliteVersion();
QString MdbVersion();

} // namespace jet
