#pragma once

#include "core/Error.h"

#include <QString>

#include <cstdint>

namespace jet {

// The error for a file whose structures are broken; detail says which, and where.
class DamagedFileError : public DatabaseError {
public:
    explicit DamagedFileError(const QString& detail);
    const QString& detail() const { return detail_; }

private:
    QString detail_;
};

[[noreturn]] void ThrowDamaged(const QString& detail);

// Every table definition keeps the number of its live rows; what holds fewer or more
// than that has lost pages or had them changed. what names the table ("table "Party"").
void CheckRowCount(const QString& what, std::uint64_t read, std::uint64_t kept);

} // namespace jet
