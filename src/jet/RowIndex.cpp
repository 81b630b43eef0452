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
    RunInParallel(parts, [&](std::size_t p) {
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
    // The row lists in full first, as four bytes a row, then encoded.
    std::vector<std::uint32_t> rows(all.keyed);
    std::vector<std::uint32_t> starts{0};
    const auto span = static_cast<std::size_t>(all.highest - all.lowest) + 1;

    if (span * parts <= all.keyed + 1024 * parts) {
        // Ids of an inventory are dense and few: a counting sort, each chunk counting and
        // placing its own rows, which keeps the row order within each key.
        std::vector<std::vector<std::uint32_t>> next(parts);
        RunInParallel(parts, [&](std::size_t p) {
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
                starts.push_back(position);
            }
        }
        RunInParallel(parts, [&](std::size_t p) {
            forEachKey(chunks[p], firstRow[p], [&](std::int32_t key, std::uint32_t row) {
                rows[next[p][static_cast<std::size_t>(key - all.lowest)]++] = row;
            });
        });
        index.encode(rows, starts);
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
            starts.push_back(static_cast<std::uint32_t>(i));
        if (i == 0 || pairs[i].first != pairs[i - 1].first)
            index.keys_.push_back(pairs[i].first);
        rows[i] = pairs[i].second;
    }
    starts.push_back(static_cast<std::uint32_t>(pairs.size()));
    pairs = {};
    index.encode(rows, starts);
    return index;
}

void RowIndex::encode(const std::vector<std::uint32_t>& rows,
                      const std::vector<std::uint32_t>& starts) {
    const std::size_t keyCount = starts.size() - 1;
    // The keys in runs of about equal rows, one per thread: each measures its bytes,
    // then writes them where the runs before it end.
    const std::size_t parts = ThreadsFor(rows.size(), 1 << 16);
    std::vector<std::size_t> firstKeys(parts + 1, keyCount);
    for (std::size_t p = 0, key = 0; p < parts; ++p) {
        firstKeys[p] = key;
        while (key < keyCount && starts[key] < rows.size() * (p + 1) / parts)
            ++key;
    }
    const auto forEachDistance = [&](std::size_t part, const auto& visit) {
        for (std::size_t key = firstKeys[part]; key < firstKeys[part + 1]; ++key) {
            std::uint32_t previous = 0;
            for (std::uint32_t i = starts[key]; i < starts[key + 1]; ++i) {
                visit(key, rows[i] - previous);
                previous = rows[i];
            }
        }
    };
    const auto length = [](std::uint32_t value) {
        std::size_t bytes = 1;
        while (value >= 0x80) {
            value >>= 7;
            ++bytes;
        }
        return bytes;
    };
    std::vector<std::size_t> partBytes(parts + 1, 0);
    RunInParallel(parts, [&](std::size_t part) {
        forEachDistance(
            part, [&](std::size_t, std::uint32_t value) { partBytes[part] += length(value); });
    });
    std::size_t total = 0;
    for (std::size_t& bytes : partBytes)
        total += std::exchange(bytes, total);
    bytes_.resize(total);
    starts_.assign(keyCount + 1, static_cast<std::uint32_t>(total));
    RunInParallel(parts, [&](std::size_t part) {
        std::size_t at = partBytes[part];
        std::size_t lastKey = keyCount;
        forEachDistance(part, [&](std::size_t key, std::uint32_t value) {
            if (key != lastKey)
                starts_[lastKey = key] = static_cast<std::uint32_t>(at);
            while (value >= 0x80) {
                bytes_[at++] = static_cast<std::uint8_t>(value | 0x80);
                value >>= 7;
            }
            bytes_[at++] = static_cast<std::uint8_t>(value);
        });
    });
}

void RowIndex::Rows::next() {
    if (at_ == end_) {
        atEnd_ = true;
        return;
    }
    std::uint32_t row = row_;
    if (at_ == *nextKeyStart_) { // each key's first row is counted from 0
        row = 0;
        ++nextKeyStart_;
    }
    std::uint32_t distance = 0;
    for (unsigned shift = 0;; shift += 7) {
        const std::uint8_t byte = bytes_[at_++];
        distance |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            break;
    }
    row_ = row + distance;
    atEnd_ = false;
}

RowIndex::Rows RowIndex::rowsBetween(std::int64_t lowest, std::int64_t highest) const {
    Rows rows;
    if (lowest > highest)
        return rows;
    const auto first = static_cast<std::size_t>(
        std::lower_bound(keys_.begin(), keys_.end(), lowest) - keys_.begin());
    const auto last = static_cast<std::size_t>(
        std::upper_bound(keys_.begin(), keys_.end(), highest) - keys_.begin());
    rows.bytes_ = bytes_.data();
    rows.nextKeyStart_ = starts_.data() + first;
    rows.at_ = starts_[first];
    rows.end_ = starts_[last];
    rows.next();
    return rows;
}

} // namespace jet
