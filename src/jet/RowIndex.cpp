#include "jet/RowIndex.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace jet {

namespace {

// Calls visit(key, row) for every keyed row, in row order.
template <typename Visit> void forEachKey(const std::vector<KeyChunk>& chunks, Visit visit) {
    std::uint32_t row = 0;
    for (const KeyChunk& chunk : chunks)
        for (std::size_t i = 0; i < chunk.keys.size(); ++i, ++row)
            if (chunk.present[i])
                visit(chunk.keys[i], row);
}

} // namespace

RowIndex RowIndex::build(const std::vector<KeyChunk>& chunks) {
    std::int64_t lowest = std::numeric_limits<std::int32_t>::max();
    std::int64_t highest = std::numeric_limits<std::int32_t>::min();
    std::size_t keyed = 0;
    forEachKey(chunks, [&](std::int32_t key, std::uint32_t) {
        lowest = std::min<std::int64_t>(lowest, key);
        highest = std::max<std::int64_t>(highest, key);
        ++keyed;
    });
    RowIndex index;
    index.starts_.push_back(0);
    if (keyed == 0)
        return index;

    index.rows_.resize(keyed);
    const auto span = static_cast<std::uint64_t>(highest - lowest) + 1;
    if (span <= 4 * keyed + 1024) {
        // Ids of an inventory are dense: a counting sort, which keeps the row order.
        std::vector<std::uint32_t> counts(span, 0);
        forEachKey(chunks, [&](std::int32_t key, std::uint32_t) {
            ++counts[static_cast<std::size_t>(key - lowest)];
        });
        std::vector<std::uint32_t> next(span, 0);
        std::uint32_t position = 0;
        for (std::size_t k = 0; k < span; ++k) {
            next[k] = position;
            if (counts[k] == 0)
                continue;
            index.keys_.push_back(static_cast<std::int32_t>(lowest + static_cast<std::int64_t>(k)));
            position += counts[k];
            index.starts_.push_back(position);
        }
        counts = {};
        forEachKey(chunks, [&](std::int32_t key, std::uint32_t row) {
            index.rows_[next[static_cast<std::size_t>(key - lowest)]++] = row;
        });
        return index;
    }

    // Scattered keys: sort (key, row) pairs, which orders each key's rows as well.
    std::vector<std::pair<std::int32_t, std::uint32_t>> pairs;
    pairs.reserve(keyed);
    forEachKey(chunks, [&](std::int32_t key, std::uint32_t row) { pairs.emplace_back(key, row); });
    std::sort(pairs.begin(), pairs.end());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0 && pairs[i].first != pairs[i - 1].first)
            index.starts_.push_back(static_cast<std::uint32_t>(i));
        if (i == 0 || pairs[i].first != pairs[i - 1].first)
            index.keys_.push_back(pairs[i].first);
        index.rows_[i] = pairs[i].second;
    }
    index.starts_.push_back(static_cast<std::uint32_t>(pairs.size()));
    return index;
}

std::span<const std::uint32_t> RowIndex::rowsBetween(std::int64_t lowest,
                                                     std::int64_t highest) const {
    if (lowest > highest)
        return {};
    const auto first = static_cast<std::size_t>(
        std::lower_bound(keys_.begin(), keys_.end(), lowest) - keys_.begin());
    const auto last = static_cast<std::size_t>(
        std::upper_bound(keys_.begin(), keys_.end(), highest) - keys_.begin());
    return std::span<const std::uint32_t>(rows_).subspan(starts_[first],
                                                         starts_[last] - starts_[first]);
}

} // namespace jet
