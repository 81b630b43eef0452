#pragma once

#include <QString>

// The entry of each filter list that stands for no restriction.
inline QString AllEntry() {
    return QStringLiteral("ALL");
}

// The inventory-year entry, and the time-series grid's column, for the records of a party's
// base year before 1990.
inline QString BaseYearEntry() {
    return QStringLiteral("Base year");
}
