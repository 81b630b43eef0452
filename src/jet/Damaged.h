#pragma once

#include "core/Error.h"

#include <QString>

namespace jet {

// The error for a file whose structures are broken; detail says which, and where.
class DamagedFileError : public DatabaseError {
public:
    explicit DamagedFileError(const QString& detail);
    const QString& detail() const { return detail_; }

private:
    QString detail_;
};

[[noreturn]] void throwDamaged(const QString& detail);

} // namespace jet
