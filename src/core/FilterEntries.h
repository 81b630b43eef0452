#pragma once

#include <QString>

// The entry of each filter list that stands for no restriction.
inline QString allEntry() {
    return QStringLiteral("ALL");
}

// The inventory-year entry, and the time-series grid's column, for the records of a party's
// base year before 1990.
inline QString baseYearEntry() {
    return QStringLiteral("Base year");
}
