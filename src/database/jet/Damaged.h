#pragma once

#include <QString>

namespace jet {

// Throws the DatabaseError for a file whose structures are broken: detail says which.
[[noreturn]] void throwDamaged(const QString& detail);

} // namespace jet
