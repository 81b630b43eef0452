#pragma once

#include <QVariant>

#include <functional>
#include <vector>

// The rank of each value in the order of compareFieldValues, equal values sharing a
// rank, so that many rows sort and group by comparing whole numbers: each distinct
// value is compared only with other distinct values.
using ValueAt = std::function<const QVariant&(qsizetype)>;
std::vector<int> RankFieldValues(qsizetype count, const ValueAt& valueAt);
// The same for one column of cells held row by row: row r's value is first[r * stride].
std::vector<int> RankFieldValues(qsizetype count, const QVariant* first, qsizetype stride);
