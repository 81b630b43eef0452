/*
 * Turns a column of values into whole-number ranks, 0 for the first in order. Both public
 * functions wrap their way of reaching a row in an accessor and pass it to one template. That
 * template first tries a single pass over neighbouring rows, which is enough for a column already
 * in order. Otherwise hash tables reduce the rows to distinct values, these are sorted and
 * numbered, and each row takes the number of its value.
 */
#include "widgets/ValueRanks.h"

#include "widgets/FieldValueOrder.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

// The ranks of values that already come in order (as rows sorted by the query often
// do), found with one comparison per row; none when a value comes before the one above.
template <typename At>
std::optional<std::vector<int>> ranksInOrder(qsizetype count, const At& valueAt) {
    std::vector<int> ranks(static_cast<size_t>(count));
    int rank = 0;
    // Row 0 keeps the rank 0 it was created with, so a count of 0 or 1 needs no comparison. Values
    // 3, 3, 7 give 0, 0, 1.
    for (qsizetype row = 1; row < count; ++row) {
        const int order = CompareFieldValues(valueAt(row - 1), valueAt(row));
        if (order > 0)
            return std::nullopt;
        rank += order < 0 ? 1 : 0;
        ranks[static_cast<size_t>(row)] = rank;
    }
    return ranks;
}

template <typename At> std::vector<int> rankValues(qsizetype count, const At& valueAt) {
    if (std::optional<std::vector<int>> ranks = ranksInOrder(count, valueAt))
        return std::move(*ranks);
    // These point at the caller's values, so the accessor must return references that stay valid
    // until the sort and the numbering below are done.
    std::vector<const QVariant*> distinct;
    std::vector<int> distinctOf(static_cast<size_t>(count));
    QHash<QString, int> texts;
    QHash<qint64, int> wholes;
    QHash<double, int> numbers;
    QHash<QString, int> others; // keyed by type and text
    int nullIndex = -1;
    const auto add = [&](const QVariant& value) {
        distinct.push_back(&value);
        return static_cast<int>(distinct.size() - 1);
    };
    for (qsizetype row = 0; row < count; ++row) {
        const QVariant& value = valueAt(row);
        int index;
        // Tested before the types, so that null values share one entry whatever type they carry.
        if (value.isNull()) {
            if (nullIndex < 0)
                nullIndex = add(value);
            index = nullIndex;
        } else if (value.typeId() == QMetaType::QString) {
            auto found = texts.constFind(value.toString());
            index = found != texts.constEnd() ? *found
                                              : texts.insert(value.toString(), add(value)).value();
        } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
            // Both integer types use one table: a 5 held as Int and a 5 held as LongLong become
            // one entry.
            auto found = wholes.constFind(value.toLongLong());
            index = found != wholes.constEnd()
                        ? *found
                        : wholes.insert(value.toLongLong(), add(value)).value();
        } else if (value.typeId() == QMetaType::Double) {
            auto found = numbers.constFind(value.toDouble());
            index = found != numbers.constEnd()
                        ? *found
                        : numbers.insert(value.toDouble(), add(value)).value();
        } else {
            // The type id keeps values of different types apart when their texts are the same.
            const QString key = QString::number(value.typeId()) + u':' + value.toString();
            auto found = others.constFind(key);
            index = found != others.constEnd() ? *found : others.insert(key, add(value)).value();
        }
        distinctOf[static_cast<size_t>(row)] = index;
    }

    std::vector<int> order(distinct.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return CompareFieldValues(*distinct[static_cast<size_t>(a)],
                                  *distinct[static_cast<size_t>(b)]) < 0;
    });
    std::vector<int> rankOf(distinct.size());
    int rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        // Entries from different tables can still compare equal, such as a whole number and a
        // double, so the rank rises only where neighbours differ.
        if (i > 0 && CompareFieldValues(*distinct[static_cast<size_t>(order[i - 1])],
                                        *distinct[static_cast<size_t>(order[i])]) != 0)
            ++rank;
        rankOf[static_cast<size_t>(order[i])] = rank;
    }

    std::vector<int> ranks(static_cast<size_t>(count));
    // Rows 7, 3, 7 have the distinct values 7 and 3, so distinctOf is 0, 1, 0; sorting makes
    // rankOf 1, 0, and the rows get 1, 0, 1.
    for (size_t row = 0; row < ranks.size(); ++row)
        ranks[row] = rankOf[static_cast<size_t>(distinctOf[row])];
    return ranks;
}

} // namespace

std::vector<int> RankFieldValues(qsizetype count, const ValueAt& valueAt) {
    return rankValues(count, valueAt);
}

std::vector<int> RankFieldValues(qsizetype count, const QVariant* first, qsizetype stride) {
    // The written return type matters: without it the lambda would return a copy, and the pointers
    // kept while ranking would dangle. With a stride of 4, row 2 reads first[8].
    return rankValues(
        count, [first, stride](qsizetype row) -> const QVariant& { return first[row * stride]; });
}
