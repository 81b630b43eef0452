#pragma once

#include <QString>

// The entry of each filter list that stands for no restriction.
inline QString allEntry()
{
    return QStringLiteral("ALL");
}
