#include "jet/Damaged.h"

namespace jet {

DamagedFileError::DamagedFileError(const QString& detail)
    : DatabaseError(
          QStringLiteral("The database file is damaged and cannot be read (%1).").arg(detail)),
      detail_(detail) {}

void throwDamaged(const QString& detail) {
    throw DamagedFileError(detail);
}

} // namespace jet
