#pragma once

#include <QVariant>

#include <functional>
#include <vector>

// The rank of each value in the order of compareFieldValues, equal values sharing a
// rank, so that many rows sort and group by comparing whole numbers: each distinct
// value is compared only with other distinct values.
using ValueAt = std::function<const QVariant&(qsizetype)>;
std::vector<int> RankFieldValues(qsizetype count, const ValueAt& valueAt);
