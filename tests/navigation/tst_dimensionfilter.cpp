/*
 * Checks how a tree node is turned into a dimension filter, using small trees held in memory.
 * ApplyTreeNode gets a look-up function and walks from the focused node through its parents,
 * filling the slot that belongs to each node's dimension. A fake tree answers the look-ups and
 * counts them, so the tests can check both the resulting slots and the length of the walk. Broken
 * trees must end in an error.
 */
#include "TestRegistry.h"

#include "core/Error.h"
#include "navigation/DimensionFilter.h"

#include <QMap>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A tree as TreenodeID -> (DimensionInstanceID, DimensionID, parentID); null parent
// for a root. Counts the look-ups it answers.
struct FakeTree {
    QMap<qint64, QVariantList> rows;
    int lookups = 0;

    TreeNodeLookup lookup() {
        // The function captures this, so the tree must outlive it, and the look-ups are counted on
        // that very object. An unknown key gives nullopt and is counted too.
        return [this](qint64 key) -> std::optional<QVariantList> {
            ++lookups;
            const auto it = rows.constFind(key);
            if (it == rows.constEnd())
                return std::nullopt;
            return *it;
        };
    }
};

QVariantList Node(qint64 instance, qint64 dimension, const QVariant& parent = QVariant()) {
    return {QVariant(instance), QVariant(dimension), parent};
}

// The example path: A (692, 11) -> B (690, 12) -> C (692, 13), plus a node of a
// dimension without a slot under C.
FakeTree ExamplePath() {
    FakeTree tree;
    tree.rows[1] = Node(11, 692);
    tree.rows[2] = Node(12, 690, qint64(1));
    tree.rows[3] = Node(13, 692, qint64(2));
    tree.rows[4] = Node(99, 700, qint64(3));
    return tree;
}

// Slots that are left out stay at -1, which means unset, so a test names just the slots it expects
// to be filled.
DimensionFilter Filter(qint32 cat, qint32 cls, qint32 gas = -1, qint32 measure = -1,
                       qint32 par = -1, qint32 awms = -1) {
    return {cat, cls, gas, measure, par, awms};
}

} // namespace

Q_DECLARE_METATYPE(DimensionFilter)

class TestDimensionFilter : public QObject {
    Q_OBJECT
private slots:
    void resetUnsetsEverySlot() {
        DimensionFilter filter{1, 2, 3, 4, 5, 6};
        ResetDimensionFilter(filter);
        QCOMPARE(filter, Filter(-1, -1, -1, -1, -1, -1));
    }

    // The instance is 7 throughout, so the slot where 7 turns up shows the mapping. 687 and 694
    // lie just outside the range 688 to 693 and must fill nothing.
    void eachDimensionHasItsSlot_data() {
        QTest::addColumn<qint64>("dimension");
        QTest::addColumn<DimensionFilter>("expected");
        QTest::newRow("688 gas") << qint64(688) << Filter(-1, -1, 7);
        QTest::newRow("689 parameter") << qint64(689) << Filter(-1, -1, -1, -1, 7);
        QTest::newRow("690 classification") << qint64(690) << Filter(-1, 7);
        QTest::newRow("691 awms") << qint64(691) << Filter(-1, -1, -1, -1, -1, 7);
        QTest::newRow("692 category") << qint64(692) << Filter(7, -1);
        QTest::newRow("693 measure") << qint64(693) << Filter(-1, -1, -1, 7);
        QTest::newRow("687 none") << qint64(687) << Filter(-1, -1);
        QTest::newRow("694 none") << qint64(694) << Filter(-1, -1);
    }
    void eachDimensionHasItsSlot() {
        QFETCH(qint64, dimension);
        QFETCH(DimensionFilter, expected);
        FakeTree tree;
        tree.rows[5] = Node(7, dimension);
        DimensionFilter filter;
        ApplyTreeNode(filter, 5, tree.lookup());
        QCOMPARE(filter, expected);
    }

    void walksToTheRootNearestWins_data() {
        QTest::addColumn<qint64>("focused");
        QTest::addColumn<DimensionFilter>("expected");
        QTest::addColumn<int>("lookups");
        // From C the walk meets 13 for the category, then 12 for the classification, then A's 11
        // for the category again. That slot is already taken, so 13 stays. All three nodes are
        // still looked up.
        QTest::newRow("C") << qint64(3) << Filter(13, 12) << 3;
        QTest::newRow("B") << qint64(2) << Filter(11, 12) << 2;
        QTest::newRow("root A") << qint64(1) << Filter(11, -1) << 1;
        QTest::newRow("no slot under C") << qint64(4) << Filter(13, 12) << 4;
    }
    void walksToTheRootNearestWins() {
        QFETCH(qint64, focused);
        QFETCH(DimensionFilter, expected);
        QFETCH(int, lookups);
        FakeTree tree = ExamplePath();
        DimensionFilter filter;
        ApplyTreeNode(filter, focused, tree.lookup());
        QCOMPARE(filter, expected);
        QCOMPARE(tree.lookups, lookups);
    }

    void pathWithoutSlotsLeavesAllUnset() {
        FakeTree tree;
        tree.rows[1] = Node(50, 1);
        tree.rows[2] = Node(51, 2, qint64(1));
        DimensionFilter filter;
        ApplyTreeNode(filter, 2, tree.lookup());
        QCOMPARE(filter, DimensionFilter{});
    }

    // The expected filter holds what was set before the error, as slots filled on the way are not
    // rolled back. From 42 the walk fills measure with 42, category with 40 and classification
    // with 41, and then comes back to 40.
    void brokenLinksEndWithAnError_data() {
        QTest::addColumn<qint64>("focused");
        QTest::addColumn<DimensionFilter>("setBeforeTheError");
        QTest::newRow("dangling parent") << qint64(12) << Filter(21, -1);
        QTest::newRow("unknown key") << qint64(0) << Filter(-1, -1);
        QTest::newRow("own parent") << qint64(30) << Filter(-1, -1, 30);
        QTest::newRow("cycle of two") << qint64(40) << Filter(40, 41);
        QTest::newRow("into a cycle") << qint64(42) << Filter(40, 41, -1, 42);
    }
    void brokenLinksEndWithAnError() {
        QFETCH(qint64, focused);
        QFETCH(DimensionFilter, setBeforeTheError);
        FakeTree tree;
        tree.rows[12] = Node(21, 692, qint64(999)); // 999 names no row
        tree.rows[30] = Node(30, 688, qint64(30));
        tree.rows[40] = Node(40, 692, qint64(41));
        tree.rows[41] = Node(41, 690, qint64(40));
        tree.rows[42] = Node(42, 693, qint64(40));
        DimensionFilter filter;
        QVERIFY_THROWS_EXCEPTION(Error, ApplyTreeNode(filter, focused, tree.lookup()));
        QCOMPARE(filter, setBeforeTheError);
        // The longest case, 42, has three different nodes, so four look-ups leave room for one
        // repeat and no more.
        QVERIFY(tree.lookups <= 4); // the walk never goes round
    }

    void errorNamesTheMissingNode() {
        FakeTree tree;
        tree.rows[12] = Node(21, 692, qint64(999));
        DimensionFilter filter;
        try {
            ApplyTreeNode(filter, 12, tree.lookup());
            QFAIL("no error");
        } catch (const Error& error) {
            // The text must give 999, the key that was not found, and not just the focused node
            // 12.
            QVERIFY2(error.text().contains(u"999"_s), qPrintable(error.text()));
        }
    }
};

TALVENOR_REGISTER_TEST(TestDimensionFilter)

#include "tst_dimensionfilter.moc"
