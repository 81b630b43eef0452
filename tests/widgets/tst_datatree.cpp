// The data-bound tree: hierarchy from key and parent fields, sibling order, pictures,
// bad links, and the focused node kept with the current row.
#include "MemoryRowSource.h"
#include "ModelOutline.h"

#include "database/DataSource.h"
#include "database/Dataset.h"
#include "widgets/DataTree.h"
#include "widgets/StatePictures.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The names differ in case from the column names below, as parentID and PARENTID do, so each tree
// in these tests also relies on a field lookup that ignores case.
const DataTreeFields fields{u"TreenodeID"_s, u"parentID"_s, u"TreeNode"_s, u"Order"_s, u"TYPE"_s};
// Each test row lists its values in this order: key, parent key, text, sibling order, picture
// number. A {} stands for null.
const QStringList columns{u"TREENODEID"_s, u"PARENTID"_s, u"TreeNode"_s, u"Order"_s, u"Type"_s};

} // namespace

// QtTest runs init and cleanup around each test function and around each data row of hierarchy, so
// no rows, focus or expansion carry over between cases.
class DataTreeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void hierarchy_data();
    void hierarchy();
    void statePictures();
    void readOnly();
    void focusFollowsCurrentRowAndBack();
    void clickAndKeyboardActivation();
    void rowsReplacedAndCleared();
    void unboundDataSource();

private:
    // Deleted by cleanup, after the tree that was built on it.
    MemoryRowSource* source_ = nullptr;
    DataTree* tree_ = nullptr;
};

// The tree is bound to the source before a test gives it rows, so the tests reach the tree through
// the source's change signals and not through its constructor.
void DataTreeTest::init() {
    source_ = new MemoryRowSource;
    tree_ = new DataTree(source_, fields);
    // The tester checks the model's signals and indexes on each change and reports a broken rule
    // as a test failure. As a child of the tree it needs no delete of its own.
    new QAbstractItemModelTester(tree_->model(),
                                 QAbstractItemModelTester::FailureReportingMode::QtTest, tree_);
    tree_->resize(300, 400);
    tree_->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree_));
}

// The tree goes first because it was given a pointer to the source and must not outlive it.
void DataTreeTest::cleanup() {
    delete tree_;
    delete source_;
}

// The expected text holds one line per node, indented two spaces per level, so one comparison
// covers depth, order, and nodes lost or shown twice.
void DataTreeTest::hierarchy_data() {
    QTest::addColumn<QueryResult>("rows");
    QTest::addColumn<QString>("expected");
    // B has order 1 and A has order 2, so B comes first although its row is later. Under A, order
    // 10 puts A1 before A2 with 20, against the order of the rows.
    QTest::newRow("nested, siblings by order")
        << MemoryRowSource::table(columns, {{1, {}, u"A"_s, 2, 0},
                                            {2, 1, u"A2"_s, 20, 1},
                                            {3, 1, u"A1"_s, 10, 1},
                                            {4, {}, u"B"_s, 1, 0},
                                            {5, 3, u"A1x"_s, 1, 2}})
        << u"B\nA\n  A1\n    A1x\n  A2\n"_s;
    // Key 9 is named as a parent one row before it appears, so links can only be settled once the
    // keys of all rows are known.
    QTest::newRow("child before its parent in the rows")
        << MemoryRowSource::table(columns, {{7, 9, u"child"_s, 1, 0}, {9, {}, u"root"_s, 1, 0}})
        << u"root\n  child\n"_s;
    // No row has key 99. The node must stay visible at the top level and not vanish with its
    // missing parent.
    QTest::newRow("missing parent shows at the top")
        << MemoryRowSource::table(columns, {{1, {}, u"A"_s, 1, 0}, {2, 99, u"orphan"_s, 2, 0}})
        << u"A\norphan\n"_s;
    QTest::newRow("own parent") << MemoryRowSource::table(columns, {{1, 1, u"self"_s, 1, 0}})
                                << u"self\n"_s;
    // Rows 1, 2 and 3 point to each other: 1 to 3, 3 to 2, 2 to 1. The loop is cut at its first
    // row, so "one" moves to the top and the others hang below it. "hanging" is outside the loop
    // but reachable only through it.
    QTest::newRow("cycle shows once")
        << MemoryRowSource::table(columns, {{1, 3, u"one"_s, 1, 0},
                                            {2, 1, u"two"_s, 1, 0},
                                            {3, 2, u"three"_s, 1, 0},
                                            {4, 2, u"hanging"_s, 2, 0},
                                            {5, {}, u"root"_s, 0, 0}})
        << u"root\none\n  two\n    three\n    hanging\n"_s;
    // The order field may hold text too. The null sorts before "A" and "A" before "b", so the
    // third row comes out first.
    QTest::newRow("text order, nulls first")
        << MemoryRowSource::table(
               columns,
               {{1, {}, u"b"_s, u"b"_s, 0}, {2, {}, u"a"_s, u"A"_s, 0}, {3, {}, u"n"_s, {}, 0}})
        << u"n\na\nb\n"_s;
    // The key arrives as the double 1.0 and the parent link as the integer 1. They must count as
    // the same key.
    QTest::newRow("double keys match whole numbers")
        << MemoryRowSource::table(columns, {{1.0, {}, u"r"_s, 1, 0}, {2, 1, u"c"_s, 1, 0}})
        << u"r\n  c\n"_s;
    // Both numbers lie outside the range of a 64-bit integer, about 9.2e18 either way, so
    // converting them to one has no defined result. 1e300 must still match itself, and -1e19 must
    // match nothing.
    QTest::newRow("double keys beyond the whole numbers")
        << MemoryRowSource::table(
               columns,
               {{1e300, {}, u"r"_s, 1, 0}, {2, 1e300, u"c"_s, 1, 0}, {3, -1e19, u"orphan"_s, 2, 0}})
        << u"r\n  c\norphan\n"_s;
    QTest::newRow("empty") << MemoryRowSource::table(columns, {}) << QString();
}

void DataTreeTest::hierarchy() {
    QFETCH(QueryResult, rows);
    QFETCH(QString, expected);
    source_->setRows(rows);
    QCOMPARE(Outline(*tree_->model()), expected);
}

// The orders 1 to 5 keep the nodes in the sequence of the rows, so picture(n) belongs to the nth
// row given here.
void DataTreeTest::statePictures() {
    source_->setRows(MemoryRowSource::table(columns, {{1, {}, u"zero"_s, 1, 0},
                                                      {2, {}, u"two"_s, 2, 2},
                                                      {3, {}, u"three"_s, 3, 3},
                                                      {4, {}, u"minus"_s, 4, -1},
                                                      {5, {}, u"null"_s, 5, {}}}));
    const auto picture = [this](int row) {
        return tree_->model()->index(row, 0).data(Qt::DecorationRole);
    };
    // Drawn for the screen's density: 16 x 16 points, sharp at twice the pixels.
    const auto drawn = [&](int row, qreal scale) {
        return picture(row).value<QIcon>().pixmap(QSize(16, 16), scale).toImage();
    };
    QCOMPARE(drawn(0, 1).size(), QSize(16, 16));
    QCOMPARE(drawn(0, 2).size(), QSize(32, 32));
    // Two images are equal only if their pixel formats are equal too, so the drawn one is
    // converted to the format of the expected one first.
    QCOMPARE(drawn(0, 1).convertToFormat(QImage::Format_ARGB32_Premultiplied),
             StatePictures::Picture(0));
    QCOMPARE(drawn(1, 2).convertToFormat(QImage::Format_ARGB32_Premultiplied),
             StatePictures::Picture(2, 2));
    // Were the pictures alike, the comparisons above could not tell a wrong choice from a right
    // one.
    QVERIFY(StatePictures::Picture(0) != StatePictures::Picture(1));
    // The numbers 3 and -1 and a null have no picture. The model gives an empty value for them and
    // not a blank icon, so the view has no decoration to lay out.
    QVERIFY(picture(2).isNull());
    QVERIFY(picture(3).isNull());
    QVERIFY(picture(4).isNull());
    QCOMPARE(StatePictures::Picture(0).pixelColor(0, 0).alpha(), 0); // transparent ground
}

void DataTreeTest::readOnly() {
    source_->setRows(MemoryRowSource::table(columns, {{1, {}, u"A"_s, 1, 0}}));
    QCOMPARE(tree_->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(tree_->dragDropMode(), QAbstractItemView::NoDragDrop);
    // The flags are checked as well as the view's settings, since any other view on the same model
    // would go by the flags alone.
    const Qt::ItemFlags flags = tree_->model()->flags(tree_->model()->index(0, 0));
    QVERIFY(!(flags & (Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled)));
    QVERIFY(tree_->isHeaderHidden());
    QCOMPARE(tree_->model()->columnCount(), 1);
}

// The rows form a chain, A over B over C, so bringing C into view takes more than selecting it:
// its parents have to be opened.
void DataTreeTest::focusFollowsCurrentRowAndBack() {
    source_->setRows(MemoryRowSource::table(
        columns, {{1, {}, u"A"_s, 1, 0}, {2, 1, u"B"_s, 1, 0}, {3, 2, u"C"_s, 1, 0}}));
    QCOMPARE(tree_->focusedRow(), 0); // the first row is current after opening
    source_->setCurrentRow(2);
    QCOMPARE(tree_->focusedRow(), 2);
    QCOMPARE(tree_->currentIndex().data().toString(), u"C"_s);
    QVERIFY(tree_->isExpanded(tree_->currentIndex().parent()));

    tree_->setFocus();
    // Up moves from C to B, the visible node above it, and the source has to follow from row 2 to
    // row 1. This is the way back, from view to data.
    QTest::keyClick(tree_, Qt::Key_Up);
    QCOMPARE(tree_->currentIndex().data().toString(), u"B"_s);
    QCOMPARE(source_->currentRow(), 1);
}

void DataTreeTest::clickAndKeyboardActivation() {
    source_->setRows(
        MemoryRowSource::table(columns, {{1, {}, u"A"_s, 1, 0}, {2, {}, u"B"_s, 2, 1}}));
    QSignalSpy clicks(tree_, &DataTree::nodeClicked);
    const QRect second = tree_->visualRect(tree_->model()->index(1, 0));
    // Mouse events go to the viewport, whose coordinates visualRect uses, while the key events
    // below go to the tree itself.
    QTest::mouseClick(tree_->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).value<qsizetype>(), qsizetype(1));
    QCOMPARE(source_->currentRow(), 1); // the row is current when the click is told

    tree_->setFocus();
    // Up only moves the focus and tells no click. Return, Space and the keypad's Enter tell one
    // each, which makes 1 + 3 = 4 signals.
    QTest::keyClick(tree_, Qt::Key_Up);
    QTest::keyClick(tree_, Qt::Key_Return);
    QTest::keyClick(tree_, Qt::Key_Space);
    QTest::keyClick(tree_, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks.size(), 4);
    QCOMPARE(clicks.at(1).at(0).value<qsizetype>(), qsizetype(0));
    QCOMPARE(source_->currentRow(), 0);
}

// Node B is expanded into view and current when the rows are replaced, so the view holds indexes
// to nodes that are about to go.
void DataTreeTest::rowsReplacedAndCleared() {
    source_->setRows(
        MemoryRowSource::table(columns, {{1, {}, u"A"_s, 1, 0}, {2, 1, u"B"_s, 1, 0}}));
    tree_->expandAll();
    source_->setCurrentRow(1);
    source_->setRows(MemoryRowSource::table(columns, {{5, {}, u"X"_s, 1, 0}}));
    QCOMPARE(Outline(*tree_->model()), u"X\n"_s);
    // Row 1 no longer exists after the change, so the focus lands on the only row left.
    QCOMPARE(tree_->focusedRow(), 0);
    tree_->grab(); // paints only the new rows
    // Clearing leaves no rows at all, and the grab that follows makes the view paint in that
    // state.
    source_->clearRows();
    QCOMPARE(tree_->model()->rowCount(), 0);
    tree_->grab();
}

// The data source has no dataset here. It is declared before the tree, so the tree is destroyed
// first, as in cleanup.
void DataTreeTest::unboundDataSource() {
    DataSource dataSource;
    DataTree tree(&dataSource, fields);
    QCOMPARE(tree.model()->rowCount(), 0);
    tree.grab();
}

QTEST_MAIN(DataTreeTest)
#include "tst_datatree.moc"
