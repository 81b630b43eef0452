/*
 * Compares two field values in two stages: first by the rank of their kind, then, within one kind,
 * by a comparison suited to it. Pairs of texts skip the ranking.
 */
#include "widgets/FieldValueOrder.h"

#include "database/FieldValue.h"
#include "jet/Collation.h"

#include <QDateTime>

#include <cmath>

namespace {

bool isWhole(const QVariant& v) {
    return v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
           v.typeId() == QMetaType::Bool;
}

int kindRank(const QVariant& v) {
    // Tested first, so that a null of a number or date type still ranks as null. A null against a
    // date gives ranks 0 and 2, hence -1.
    if (v.isNull())
        return 0;
    if (IsNumberCell(v))
        return 1;
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        return 2;
    if (v.typeId() == QMetaType::QString)
        return 3;
    return 4;
}

template <typename T> int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Read in place, without a copy per comparison; equal texts need no collation.
int compareTexts(const QVariant& a, const QVariant& b) {
    // The cast is valid only when both variants hold a QString; both callers check that first.
    const auto& x = *static_cast<const QString*>(a.constData());
    const auto& y = *static_cast<const QString*>(b.constData());
    return x == y ? 0 : jet::CompareJetText(x, y);
}

} // namespace

int CompareFieldValues(const QVariant& a, const QVariant& b) {
    // Two texts, the usual case, without sorting out the kinds first.
    const QMetaType text = QMetaType::fromType<QString>();
    if (a.metaType() == text && b.metaType() == text)
        return compareTexts(a, b);
    const int rankA = kindRank(a);
    const int rankB = kindRank(b);
    if (rankA != rankB)
        return threeWay(rankA, rankB);
    switch (rankA) {
    case 0:
        return 0;
    case 1:
        // Whole numbers stay in 64 bits: as doubles, 9007199254740993 and 9007199254740992 would
        // come out equal.
        if (isWhole(a) && isWhole(b))
            return threeWay(a.toLongLong(), b.toLongLong());
        {
            // Not-a-number sorts before every other number, so the order stays strict.
            const double x = a.toDouble();
            const double y = b.toDouble();
            if (std::isnan(x) || std::isnan(y))
                return threeWay(!std::isnan(x), !std::isnan(y));
            return threeWay(x, y);
        }
    case 2:
        return threeWay(a.toDateTime(), b.toDateTime());
    case 3:
        return compareTexts(a, b);
    default:
        return threeWay(a.toByteArray(), b.toByteArray());
    }
}
