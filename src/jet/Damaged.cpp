#include "jet/Damaged.h"

#include <QLocale>

namespace jet {

DamagedFileError::DamagedFileError(const QString& detail)
    : DatabaseError(QStringLiteral("The database file is damaged: %1.").arg(detail)),
      detail_(detail) {}

void ThrowDamaged(const QString& detail) {
    throw DamagedFileError(detail);
}

void CheckRowCount(const QString& what, std::uint64_t read, std::uint64_t kept) {
    if (read == kept)
        return;
    const QLocale english(QLocale::English, QLocale::UnitedStates); // 141,402
    const QString readText = english.toString(static_cast<qulonglong>(read));
    const QString keptText = english.toString(static_cast<qulonglong>(kept));
    if (read < kept)
        ThrowDamaged(QStringLiteral("%1 holds %2 of its %3 rows").arg(what, readText, keptText));
    ThrowDamaged(QStringLiteral("%1 holds %2 rows, more than the %3 it counts")
                     .arg(what, readText, keptText));
}

} // namespace jet
