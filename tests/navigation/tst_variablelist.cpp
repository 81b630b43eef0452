/*
 * Checks the path from a tree node to the variable list. DeriveDimensionFilter walks from the
 * focused node up through its parents and collects dimension ids, RefreshVariableList turns that
 * filter into the query and opens it, and grVarsCustomDraw picks the font of each row. In these
 * tests clickNode loads the list, while focusNode only moves the tree's current row, which lets a
 * test call the later steps itself. Failures are part of the contract: a broken tree must leave
 * the loaded list, its query and its current variable unchanged.
 */
#include "TestRegistry.h"

#include "NavigationDatabase.h"
#include "core/Error.h"
#include "navigation/DimensionFilter.h"
#include "navigation/VariableList.h"

#include <QFont>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Lets the test tables hold a DimensionFilter as a column and QFETCH read it back.
Q_DECLARE_METATYPE(DimensionFilter)

// The tree of the fixture: A (1, category 11) > B (2, classification 12) >
// C (3, category 13) > 4 (no slot); 5 a root without a slot; 6 whose parent is
// missing; 7 and 8 each other's parent; 9 a classification root with 10 (measure)
// under it; 11 category 11 alone.
class TestVariableList : public QObject {
    Q_OBJECT
private slots:
    void filterFromTheFocusedNode_data() {
        QTest::addColumn<qint64>("node");
        QTest::addColumn<DimensionFilter>("filter");
        // The nearest node wins a slot: C gives category 13 and B classification 12, so category
        // 11 of the more distant A is not used. The values stand in the order category,
        // classification, gas, measure, parameter, AWMS, with -1 for unset.
        QTest::newRow("C") << qint64(3) << DimensionFilter{13, 12, -1, -1, -1, -1};
        QTest::newRow("B") << qint64(2) << DimensionFilter{11, 12, -1, -1, -1, -1};
        QTest::newRow("root A") << qint64(1) << DimensionFilter{11, -1, -1, -1, -1, -1};
        // A node without a slot of its own adds nothing but does not stop the walk, so it gets the
        // same filter as its parent C.
        QTest::newRow("no slot under C") << qint64(4) << DimensionFilter{13, 12, -1, -1, -1, -1};
        QTest::newRow("no slot, a root") << qint64(5) << DimensionFilter{};
        // Node 10 gives measure 31 and its parent, node 9, classification 42. The walk ends at
        // that root without a category, which is no error.
        QTest::newRow("no category") << qint64(10) << DimensionFilter{-1, 42, -1, 31, -1, -1};
    }
    void filterFromTheFocusedNode() {
        QFETCH(qint64, node);
        QFETCH(DimensionFilter, filter);
        NavigationDatabase db;
        QVERIFY(db.focusNode(node));
        // The walk has to visit parent rows of the same dataset that the tree shows, so its
        // current row is compared before and after.
        const qsizetype focused = db.dm().qrNavigationTree.currentRow();
        QCOMPARE(DeriveDimensionFilter(db.dm().qrNavigationTree), filter);
        QCOMPARE(DeriveDimensionFilter(db.dm().qrNavigationTree), filter); // the same twice
        QCOMPARE(db.dm().qrNavigationTree.currentRow(), focused);          // the focus stays
    }

    void listOfTheNode_data() {
        QTest::addColumn<qint64>("node");
        QTest::addColumn<QList<qint64>>("ids");
        // By name; 108 (unit names no row) and 109 (no unit) never show.
        QTest::newRow("C") << qint64(3) << QList<qint64>{103, 101, 104, 102};
        QTest::newRow("B") << qint64(2) << QList<qint64>{107, 106};
        QTest::newRow("no category") << qint64(10) << QList<qint64>{111, 118};
        QTest::newRow("classification only") << qint64(9) << QList<qint64>{115, 111, 118};
        // An empty filter restricts nothing but the join with Unit, so this is the full list;
        // other tests click node 5 to reach any of these variables.
        QTest::newRow("nothing set")
            << qint64(5) << QList<qint64>{103, 105, 101, 104, 115, 107, 106, 112,
                                          111, 118, 113, 116, 117, 114, 102};
    }
    void listOfTheNode() {
        QFETCH(qint64, node);
        QFETCH(QList<qint64>, ids);
        NavigationDatabase db;
        QVERIFY(db.clickNode(node));
        QCOMPARE(db.variableIds(), ids);
        QCOMPARE(db.dm().qrVars.currentRow(), 0); // the first variable is current
        // UnitName and UnitType are aliases set in the query, the other two come from Variable.*.
        // A missing column would give a field index below 0.
        for (const QString& column :
             {u"UnitName"_s, u"UnitType"_s, u"VARIABLE_TYPE"_s, u"GAS_ID"_s})
            QVERIFY2(db.dm().qrVars.fieldIndex(column) >= 0, qPrintable(column));
    }

    // At start-up the tree's current row is its first row (node A), before any click.
    void firstListIsThatOfTheFirstNode() {
        NavigationDatabase db;
        QCOMPARE(db.dm().qrNavigationTree.currentRow(), 0);
        QCOMPARE(db.dm().qrNavigationTree.asInteger(u"TreeNodeID"_s), 1);
        // The refresh returns the filter it used, so one call checks both the derived filter and
        // the list opened with it.
        QCOMPARE(RefreshVariableList(db.dm().qrNavigationTree, db.dm().qrVars),
                 (DimensionFilter{11, -1, -1, -1, -1, -1}));
        QCOMPARE(db.variableIds(), (QList<qint64>{107, 106}));
    }

    void queryTextOfTheClick() {
        NavigationDatabase db;
        QVERIFY(db.clickNode(3));
        // The lines are compared one by one with their leading blanks, which keep the words apart
        // once the lines are joined.
        QCOMPARE(
            db.dm().qrVars.sql(),
            (QStringList{u"SELECT Variable.*, Unit.Name as UnitName, Unit.Type as UnitType "
                         u"FROM Variable, Unit WHERE "_s,
                         u" CAT_ID = 13"_s, u" AND CLS_ID = 12"_s,
                         u" AND Variable.Unit_ID = Unit.ID "_s, u" ORDER BY Variable.[Name]"_s}));
    }

    void brokenLinksKeepTheList_data() {
        // A missing parent and a cycle both have to end in an Error. For the cycle 7 > 8 > 7 this
        // also means that the walk has to notice it and not run forever.
        QTest::addColumn<qint64>("node");
        QTest::newRow("parent names no row") << qint64(6);
        QTest::newRow("cycle") << qint64(7);
        QTest::newRow("cycle, other end") << qint64(8);
    }
    void brokenLinksKeepTheList() {
        QFETCH(qint64, node);
        NavigationDatabase db;
        QVERIFY(db.clickNode(3));
        // 104 is the third row. Selecting it shows later that the position was kept, since a
        // reopened list would stand on its first row, 103.
        QVERIFY(db.selectVariable(104));
        const QStringList query = db.dm().qrVars.sql();
        QVERIFY(db.focusNode(node));
        // The filter has to be derived completely before qrVars is touched; closing the list or
        // changing its query first would lose it when the walk throws.
        QVERIFY_THROWS_EXCEPTION(Error,
                                 RefreshVariableList(db.dm().qrNavigationTree, db.dm().qrVars));
        QVERIFY(db.dm().qrVars.isOpen());
        QCOMPARE(db.dm().qrVars.sql(), query);
        QCOMPARE(db.variableIds(), (QList<qint64>{103, 101, 104, 102}));
        QCOMPARE(db.dm().qrVars.asInteger(u"ID"_s), 104);
    }

    void emptyTreeIsAnError() {
        NavigationDatabase db;
        db.dm().qrNavigationTree.close();
        QVERIFY_THROWS_EXCEPTION(Error, DeriveDimensionFilter(db.dm().qrNavigationTree));
    }

    void failedOpenLeavesTheListClosed() {
        NavigationDatabase db;
        QVERIFY(db.clickNode(3));
        db.dm().qrVars.close();
        // sql() gives access to the stored lines themselves, so assigning here replaces the query
        // that the next open() runs.
        db.dm().qrVars.sql() = QStringList{u"SELECT * FROM NoSuchTable"_s};
        QVERIFY_THROWS_EXCEPTION(DatabaseError, db.dm().qrVars.open());
        QVERIFY(!db.dm().qrVars.isOpen());
    }

    void csVariableRowsInItalics() {
        NavigationDatabase db;
        QVERIFY(db.clickNode(3));
        const QueryResult& rows = db.dm().qrVars.rows();
        QStringList fonts;
        for (qsizetype row = 0; row < rows.rowCount(); ++row) {
            // A new font for each row, so that italics set for one row cannot carry over to the
            // next.
            QFont font;
            font.setBold(true); // the grid's font, kept apart from the italics
            grVarsCustomDraw(rows, row, font);
            fonts << (font.italic() ? u"italic"_s : u"normal"_s) +
                         (font.bold() ? u" bold"_s : u""_s);
        }
        // Activity data, CH4 emissions, Country notes (CRF_CS_VAR), NMVOC emissions.
        QCOMPARE(fonts, (QStringList{u"normal bold"_s, u"normal bold"_s, u"italic bold"_s,
                                     u"normal bold"_s}));
    }

    void rowsWithoutTheTypeColumnKeepTheirFont() {
        QueryResult rows;
        rows.columns = QStringList{u"ID"_s, u"Name"_s};
        // The marker text stands in the Name column on purpose: only a column called VARIABLE_TYPE
        // may turn the row italic, not the value found elsewhere.
        rows.cells = {QVariant(qint64(1)), QVariant(u"CRF_CS_VAR"_s)};
        QFont font;
        grVarsCustomDraw(rows, 0, font);
        // The result has one row, so index 5 is out of range and has to be ignored without reading
        // past the cells.
        grVarsCustomDraw(rows, 5, font); // a row that is not there
        QVERIFY(!font.italic());
    }
};

TALVENOR_REGISTER_TEST(TestVariableList)

#include "tst_variablelist.moc"
