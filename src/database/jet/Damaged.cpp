/*
 * Builds the one message for broken structures, with the detail in brackets.
 */
#include "database/jet/Damaged.h"

#include "database/Error.h"

namespace jet {

void throwDamaged(const QString& detail)
{
    throw DatabaseError(QStringLiteral("The database file is damaged and cannot be read (%1).").arg(detail));
}

} // namespace jet
