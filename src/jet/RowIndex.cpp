#include "jet/RowIndex.h"

#include "jet/Parallel.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace jet {

namespace {

// Calls visit(key, row) for every keyed row of one chunk, in row order; firstRow is
// the number of the chunk's first row in the table.
template <typename Visit>
void forEachKey(const KeyChunk& chunk, std::uint32_t firstRow, const Visit& visit) {
    auto nextNull = chunk.nullRows.begin();
    for (std::uint32_t i = 0; i < chunk.keys.size(); ++i) {
        if (nextNull != chunk.nullRows.end() && *nextNull == i) {
            ++nextNull;
            continue;
        }
        visit(chunk.keys[i], firstRow + i);
    }
}

struct KeySpan {
    std::int64_t lowest = std::numeric_limits<std::int32_t>::max();
    std::int64_t highest = std::numeric_limits<std::int32_t>::min();
    std::size_t keyed = 0;
};

} // namespace

RowIndex RowIndex::build(const std::vector<KeyChunk>& chunks) {
    const std::size_t parts = chunks.size();
    std::vector<std::uint32_t> firstRow(parts + 1, 0);
    for (std::size_t p = 0; p < parts; ++p)
        firstRow[p + 1] = firstRow[p] + static_cast<std::uint32_t>(chunks[p].keys.size());

    std::vector<KeySpan> spans(parts);
    runInParallel(parts, [&](std::size_t p) {
        forEachKey(chunks[p], 0, [&](std::int32_t key, std::uint32_t) {
            spans[p].lowest = std::min<std::int64_t>(spans[p].lowest, key);
            spans[p].highest = std::max<std::int64_t>(spans[p].highest, key);
            ++spans[p].keyed;
        });
    });
    KeySpan all;
    for (const KeySpan& span : spans) {
        all.lowest = std::min(all.lowest, span.lowest);
        all.highest = std::max(all.highest, span.highest);
        all.keyed += span.keyed;
    }
    RowIndex index;
    index.starts_.push_back(0);
    if (all.keyed == 0)
        return index;
    index.rows_.resize(all.keyed);
    const auto span = static_cast<std::size_t>(all.highest - all.lowest) + 1;

    if (span * parts <= all.keyed + 1024 * parts) {
        // Ids of an inventory are dense and few: a counting sort, each chunk counting and
        // placing its own rows, which keeps the row order within each key.
        std::vector<std::vector<std::uint32_t>> next(parts);
        runInParallel(parts, [&](std::size_t p) {
            next[p].assign(span, 0);
            forEachKey(chunks[p], 0, [&](std::int32_t key, std::uint32_t) {
                ++next[p][static_cast<std::size_t>(key - all.lowest)];
            });
        });
        std::uint32_t position = 0;
        for (std::size_t k = 0; k < span; ++k) {
            const std::uint32_t keyStart = position;
            for (std::size_t p = 0; p < parts; ++p)
                position += std::exchange(next[p][k], position);
            if (position != keyStart) {
                index.keys_.push_back(static_cast<std::int32_t>(all.lowest) +
                                      static_cast<std::int32_t>(k));
                index.starts_.push_back(position);
            }
        }
        runInParallel(parts, [&](std::size_t p) {
            forEachKey(chunks[p], firstRow[p], [&](std::int32_t key, std::uint32_t row) {
                index.rows_[next[p][static_cast<std::size_t>(key - all.lowest)]++] = row;
            });
        });
        return index;
    }

    // Scattered keys: sort (key, row) pairs, which orders each key's rows as well.
    std::vector<std::pair<std::int32_t, std::uint32_t>> pairs;
    pairs.reserve(all.keyed);
    for (std::size_t p = 0; p < parts; ++p)
        forEachKey(chunks[p], firstRow[p],
                   [&](std::int32_t key, std::uint32_t row) { pairs.emplace_back(key, row); });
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
