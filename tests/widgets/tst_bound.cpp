// The tree and the grid bound to real datasets on a database file made by our writer:
// rows read in place, told before they are freed, refreshed on reopening, and the
// current row shared with the dataset.
#include "MdbFixture.h"
#include "ModelOutline.h"

#include "core/Error.h"
#include "database/Connection.h"
#include "database/DataSource.h"
#include "database/Dataset.h"
#include "widgets/DataGrid.h"
#include "widgets/DataTree.h"
#include "widgets/RowTableModel.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The tests address Tree rows by position, from 0 for 'Energy' to 3 for 'Dangling', not by
// TreenodeID. Order sorts siblings, a NULL parent makes a top node, and parent 99 matches no row.
// The last Rec row holds a real tab character for the clipboard check.
const char* script = R"(
CREATE TABLE Tree (TreenodeID INTEGER, parentID INTEGER, TreeNode TEXT, [Order] INTEGER, TYPE INTEGER);
INSERT INTO Tree VALUES (1, NULL, 'Energy', 2, 0);
INSERT INTO Tree VALUES (2, 1, 'Fuel combustion', 1, 1);
INSERT INTO Tree VALUES (3, NULL, 'Agriculture', 1, 0);
INSERT INTO Tree VALUES (4, 99, 'Dangling', 3, 2);
CREATE TABLE Rec (ID INTEGER, Party TEXT, Yr TEXT, Val DOUBLE, Note TEXT);
INSERT INTO Rec VALUES (1, 'Austria', '1990', 2.5, 'a');
INSERT INTO Rec VALUES (2, 'Belgium', '1990', 0.1, NULL);
INSERT INTO Rec VALUES (3, 'Austria', '1991', 1e-5, 'tab	inside');
)";

} // namespace

// The slots share one open connection and only read through it; each makes its own Dataset, so no
// cursor or SQL text carries over from one slot to the next.
class BoundViewsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void treeOnDataset();
    void gridOnDataset();
    void gridFollowsSharedDataset();
    void dataSourcePointedElsewhere();
    void datasetDestroyedUnderTheGrid();

private:
    void openQuery(Dataset& dataset, const QString& statement);

    // Declared before connection_ so that it is destroyed after it: the connection is gone before
    // the directory with the database file is removed.
    QTemporaryDir directory_;
    std::unique_ptr<Connection> connection_;
};

void BoundViewsTest::initTestCase() {
    QVERIFY(directory_.isValid());
    const QString path =
        MakeMdbFromSql(directory_.path(), u"views.mdb"_s, QString::fromUtf8(script));
    connection_ = std::make_unique<Connection>();
    connection_->setConnectionString(u"Data Source="_s + path);
    connection_->open();
    // The clipboard check expects numbers such as 2.5 with a decimal point, which a system locale
    // might write with a comma.
    QLocale::setDefault(QLocale::c());
}

// Also works on a dataset that is already open. Views bound to it then see a close followed by an
// open, which is how the tests replace rows under a live view. An SQL error leaves as the
// exception thrown by open().
void BoundViewsTest::openQuery(Dataset& dataset, const QString& statement) {
    dataset.close();
    dataset.sql().clear();
    dataset.sql().append(statement);
    dataset.open();
}

void BoundViewsTest::treeOnDataset() {
    Dataset tree(*connection_, u"qrNavigationTree"_s);
    openQuery(tree, u"SELECT * FROM Tree"_s);
    DataSource source;
    source.setDataSet(&tree);
    // Some names differ in case from the table's columns, as with TreeNodeID against TreenodeID,
    // so fields have to be found regardless of case.
    DataTree view(&source, {u"TreeNodeID"_s, u"ParentID"_s, u"TreeNode"_s, u"Order"_s, u"TYPE"_s});
    // The tester stays attached through the close and reopen below, so the model's signals are
    // checked during those changes as well.
    QAbstractItemModelTester tester(view.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.show();
    // Siblings follow Order: Agriculture 1, Energy 2, Dangling 3. The node whose parent does not
    // exist is kept at the top level instead of being lost.
    QCOMPARE(Outline(*view.model()), u"Agriculture\nEnergy\n  Fuel combustion\nDangling\n"_s);
    QCOMPARE(view.focusedRow(), 0); // the dataset's first row, "Energy"
    QCOMPARE(view.currentIndex().data().toString(), u"Energy"_s);

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Down); // past the folded "Energy"
    // The child of the folded node is not visible, so one key press goes from row 0 to 'Dangling',
    // which is row 3.
    QCOMPARE(tree.currentRow(), 3);
    view.expandAll();
    // Starts again from 'Energy', now unfolded, so the same key reaches its child in row 1.
    view.setCurrentIndex(view.treeModel()->indexOfRow(0));
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(tree.currentRow(), 1);
    QCOMPARE(tree.asString(u"TreeNode"_s), u"Fuel combustion"_s);
    // The opposite direction: moving the dataset has to move the view's current node.
    tree.setCurrentRow(3);
    QCOMPARE(view.currentIndex().data().toString(), u"Dangling"_s);

    tree.close();
    QCOMPARE(view.model()->rowCount(), 0);
    // Grabbing paints the view, so paint code still holding on to the closed dataset's rows would
    // run here.
    view.grab();
    tree.open();
    // Three top nodes, not four rows, because 'Fuel combustion' sits under 'Energy'.
    QCOMPARE(view.model()->rowCount(), 3);
}

void BoundViewsTest::gridOnDataset() {
    Dataset search(*connection_, u"qSearch"_s);
    DataSource source;
    source.setDataSet(&search);
    DataGrid grid(&source);
    QAbstractItemModelTester tester(grid.groupingModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The listed field is the one left out: ID is missing from the captions below. The call comes
    // before the first open, so the columns have to appear when the fields do.
    grid.setColumnsFromFields({u"ID"_s});
    grid.setMultiSelect(true);
    grid.show();
    QCOMPARE(grid.groupingModel()->rowCount(), 0); // closed: no rows, no columns

    openQuery(search, u"SELECT * FROM Rec ORDER BY ID"_s);
    QCOMPARE(grid.visibleCaptions(), (QStringList{u"Party"_s, u"Yr"_s, u"Val"_s, u"Note"_s}));
    // Rows are read from the dataset in place.
    QCOMPARE(&grid.tableModel()->rows()->cells, &search.rows().cells);
    grid.view()->selectAll();
    grid.copySelectedRows();
    // A header line comes first and tabs separate the cells. Belgium's null Note becomes an empty
    // last cell, and the value containing a tab is quoted so that it stays one cell.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"Party\tYr\tVal\tNote\nAustria\t1990\t2.5\ta\nBelgium\t1990\t0.1\t\n"
             "Austria\t1991\t1E-5\t\"tab\tinside\"\n"_s);

    // Focus and current row go together.
    grid.view()->setFocus();
    // Without grouping, a top-level row of the grouping model has the same number as the dataset
    // row.
    grid.view()->setCurrentIndex(grid.groupingModel()->index(2, 0));
    QCOMPARE(search.currentRow(), 2);
    search.setCurrentRow(1);
    QCOMPARE(grid.focusedRow(), 1);

    // A failed reopen leaves the grid without rows and with its columns.
    search.close();
    search.sql().clear();
    search.sql().append(u"SELECT * FROM NoSuchTable"_s);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, search.open());
    QCOMPARE(grid.groupingModel()->rowCount(), 0);
    QCOMPARE(grid.visibleCaptions().size(), 4);
    grid.grab();
}

void BoundViewsTest::gridFollowsSharedDataset() {
    // One dataset serving several queries: the grid keeps its grouping through a
    // refresh and follows other fields when they come.
    Dataset search(*connection_, u"qSearch"_s);
    DataSource source;
    source.setDataSet(&search);
    DataGrid grid(&source);
    grid.setColumnsFromFields({u"ID"_s});
    grid.show();
    openQuery(search, u"SELECT * FROM Rec ORDER BY ID"_s);
    grid.setGroupFields({u"Party"_s});
    // Counts the group rows, Austria and Belgium, not the three records.
    QCOMPARE(grid.groupingModel()->rowCount(), 2);

    openQuery(search, u"SELECT * FROM Rec WHERE Party = 'Austria' ORDER BY ID"_s);
    QCOMPARE(grid.groupFields(), (QStringList{u"Party"_s}));
    // The number in brackets is the count of records in the group, here IDs 1 and 3.
    QCOMPARE(grid.groupingModel()->index(0, 0).data().toString(), u"Party: Austria (2)"_s);

    openQuery(search, u"SELECT TreeNode FROM Tree"_s);
    QCOMPARE(grid.visibleCaptions(), (QStringList{u"TreeNode"_s}));
    // Party is not among the new fields, so the grouping goes with it and the four Tree rows stand
    // at the top level.
    QVERIFY(grid.groupFields().isEmpty());
    QCOMPARE(grid.groupingModel()->rowCount(), 4);
    grid.fitColumnWidths();
    grid.grab();
}

void BoundViewsTest::dataSourcePointedElsewhere() {
    Dataset first(*connection_, u"first"_s);
    Dataset second(*connection_, u"second"_s);
    openQuery(first, u"SELECT * FROM Rec"_s);
    openQuery(second, u"SELECT * FROM Tree"_s);
    DataSource source;
    source.setDataSet(&first);
    DataGrid grid(&source);
    // An empty list leaves no field out.
    grid.setColumnsFromFields({});
    // Rec has three rows and Tree four, so the count alone tells which dataset the grid shows.
    QCOMPARE(grid.groupingModel()->rowCount(), 3);
    source.setDataSet(&second);
    QCOMPARE(grid.groupingModel()->rowCount(), 4);
    first.close(); // no longer followed
    QCOMPARE(grid.groupingModel()->rowCount(), 4);
    // Null is a valid dataset here and empties the grid.
    source.setDataSet(nullptr);
    QCOMPARE(grid.groupingModel()->rowCount(), 0);
}

void BoundViewsTest::datasetDestroyedUnderTheGrid() {
    // Source and grid are made outside the block below so that they outlive the dataset.
    DataSource source;
    DataGrid grid(&source);
    grid.setColumnsFromFields({});
    {
        Dataset search(*connection_, u"qSearch"_s);
        source.setDataSet(&search);
        // Nothing closes or detaches the dataset afterwards: it is destroyed while open at the end
        // of the block, and the grid has to let go of its rows by then.
        openQuery(search, u"SELECT * FROM Rec"_s);
        QCOMPARE(grid.groupingModel()->rowCount(), 3);
    }
    QCOMPARE(grid.groupingModel()->rowCount(), 0);
    grid.grab();
}

// Gives this test a main of its own with the application object that widgets and the clipboard
// need.
QTEST_MAIN(BoundViewsTest)
#include "tst_bound.moc"
