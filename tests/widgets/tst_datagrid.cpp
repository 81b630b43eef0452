// The data-bound grid: columns, sorting, grouping, selection, copying, column fitting,
// the row font hook and the current row, driven as a user does on real widgets.
#include "MemoryRowSource.h"

#include "jet/Collation.h"
#include "widgets/CellText.h"
#include "widgets/DataGrid.h"
#include "widgets/GridDragData.h"
#include "widgets/GridHeader.h"
#include "widgets/GroupPanel.h"
#include "widgets/RowTableModel.h"
#include "widgets/TextWidthCache.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

#include <clocale>

using namespace Qt::StringLiterals;

namespace {

// RecordID is hidden in most tests, so view column 0 is Party, 1 is Year and 2 is Value, while
// column numbers in the rows themselves still count RecordID.
const QStringList resultFields{u"RecordID"_s, u"Party"_s, u"Year"_s, u"Value"_s};

// The values are picked for their text: 0.1 * 3 is not exactly 0.3 but is shown so, 1e-5 takes an
// exponent, one value is null and one is an integer. Party and Year both repeat, so grouping by
// either gives groups of several rows.
QueryResult resultRows() {
    return MemoryRowSource::table(resultFields, {{11, u"Hungary"_s, u"1990"_s, 2.5},
                                                 {12, u"Austria"_s, u"1991"_s, 0.1 * 3},
                                                 {13, u"Hungary"_s, u"1989"_s, {}},
                                                 {14, u"Austria"_s, u"1990"_s, qint64(7)},
                                                 {15, u"Bulgaria"_s, u"1990"_s, 1e-5}});
}

// The rows as shown, one line per row: group rows as their text, data rows as their
// cells joined by '|', indented by depth.
QString shown(const QAbstractItemModel& model, const QModelIndex& parent = {}, int depth = 0) {
    // Walks the model depth first. A row with children counts as a group row and gives only the
    // text of its column 0; a row without children gives all its columns, and the recursive call
    // for it adds nothing.
    QString text;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex first = model.index(row, 0, parent);
        QStringList cells;
        if (model.hasChildren(first)) {
            cells << first.data().toString();
        } else {
            for (int c = 0; c < model.columnCount(parent); ++c)
                cells << model.index(row, c, parent).data().toString();
        }
        // Two spaces for each level: a data row under two groups is at depth 2 and is indented by
        // four.
        text += QString(depth * 2, u' ') + cells.join(u'|') + u'\n';
        text += shown(model, first, depth + 1);
    }
    return text;
}

} // namespace

class DataGridTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after each test function, so no test sees the columns,
    // sorting or selection of another.
    void init();
    void cleanup();
    void columnsFromFields();
    void columnsFollowOtherFieldsAndKeepGrouping();
    void fixedColumns();
    void noSortUntilHeaderClick();
    void headerClicksSort();
    void headerClickAgreesWithTheEngineOrder();
    void groupByDroppingHeaders();
    void groupFieldThatIsAlsoASortKey();
    void dragHeaderWithTheMouse();
    void ungroupByDroppingBackAndByKey();
    void dropsFromAnotherGridAreRefused();
    void selectAndCopyWithMouse();
    void selectAndCopyWithKeyboard();
    void copyGroupedRowsAndQuoting();
    void focusedRowFollowsCurrentRowAndBack();
    void clicksAndKeyActivation();
    void notEditable();
    void rowFontHook();
    void fitColumnWidths();
    void fitColumnWidthsInRowFonts();
    void widestCellIsTheWidestText();
    void columnMenu();
    void rowsFreedWhileShown();
    void manyRows();

private:
    void clickHeader(int column, Qt::KeyboardModifiers modifiers = {});
    void dropOnPanel(const QString& field, int x = 10000);
    void show();

    MemoryRowSource* source_ = nullptr;
    DataGrid* grid_ = nullptr;
};

// The source is made first because the grid is built on its address. The settings made here are
// the state each test starts from.
void DataGridTest::init() {
    source_ = new MemoryRowSource;
    grid_ = new DataGrid(source_);
    // The testers check the models' rules on each change they signal and report a breach as a test
    // failure. They are children of the grid and are deleted with it.
    new QAbstractItemModelTester(grid_->groupingModel(),
                                 QAbstractItemModelTester::FailureReportingMode::QtTest, grid_);
    new QAbstractItemModelTester(grid_->tableModel(),
                                 QAbstractItemModelTester::FailureReportingMode::QtTest, grid_);
    // Names the hidden column in another case than the field RecordID; columnsFromFields checks
    // that it is still matched.
    grid_->setColumnsFromFields({u"recordid"_s});
    grid_->setKeyField(u"RecordID"_s);
    grid_->setMultiSelect(true);
    grid_->setGroupPanelVisible(true);
    QLocale::setDefault(QLocale::c());
}

void DataGridTest::cleanup() {
    // The grid goes before the source, since it was built on a pointer to it.
    delete grid_;
    delete source_;
}

void DataGridTest::show() {
    grid_->resize(700, 400);
    grid_->show();
    // Header positions and cell rectangles are only used for clicks once the window is exposed and
    // laid out.
    QVERIFY(QTest::qWaitForWindowExposed(grid_));
}

void DataGridTest::clickHeader(int column, Qt::KeyboardModifiers modifiers) {
    GridHeader* header = grid_->header();
    // The middle of the section, in viewport coordinates, stays clear of the section's edges,
    // where a press would start a resize instead of a click.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, at);
}

// Delivers a drag as the drag manager does: the enter event picks the target, the
// drop goes to it.
bool dropOn(QWidget* target, const QMimeData* data, QPoint at) {
    // The return value tells whether the drop was taken: a refused enter ends the drag here, as no
    // drop would follow it, and a drop may still be refused by its own handler.
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

void DataGridTest::dropOnPanel(const QString& field, int x) {
    // The default x lies far beyond the panel and is cut to two pixels from its right end, which
    // puts the new level last; x = 0 puts it first.
    GroupPanel* panel = grid_->groupPanel();
    // No QDrag takes over the mime data here, so the unique_ptr owns it and must outlive both
    // events.
    std::unique_ptr<QMimeData> data(GridDragData::Make(GridDragData::Kind::Column, grid_, field));
    // A failed QVERIFY returns from this helper only; the calling test is marked as failed but
    // runs on.
    QVERIFY(
        dropOn(panel, data.get(), QPoint(std::min(x, panel->width() - 2), panel->height() / 2)));
}

void DataGridTest::columnsFromFields() {
    source_->setRows(resultRows());
    QCOMPARE(grid_->visibleCaptions(), (QStringList{u"Party"_s, u"Year"_s, u"Value"_s}));
    // The hidden RecordID is still one of the columns: four in all, three with visible captions.
    QCOMPARE(grid_->columns().size(), 4);
    QVERIFY(!grid_->columns().at(0).visible);
    QCOMPARE(grid_->keyField(), u"RecordID"_s);
    // Numbers in the general text form, never cut to a few digits; nulls empty.
    QCOMPARE(
        shown(*grid_->groupingModel()),
        u"Hungary|1990|2.5\nAustria|1991|0.3\nHungary|1989|\nAustria|1990|7\nBulgaria|1990|1E-5\n"_s);
    // Column 2 holds 2.5 in the first row; numbers are set to the right, centred vertically.
    QCOMPARE(grid_->groupingModel()->index(0, 2).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));

    // Closing keeps the columns and shows no rows.
    source_->clearRows();
    QCOMPARE(grid_->groupingModel()->rowCount(), 0);
    QCOMPARE(grid_->visibleCaptions(), (QStringList{u"Party"_s, u"Year"_s, u"Value"_s}));
}

void DataGridTest::columnsFollowOtherFieldsAndKeepGrouping() {
    source_->setRows(resultRows());
    grid_->setGroupFields({u"Party"_s, u"Value"_s});
    grid_->setSortKeys({{u"Year"_s, Qt::DescendingOrder}});
    // An odd width that no default would give, so that finding it again after the next setRows
    // shows the columns were not rebuilt.
    grid_->view()->setColumnWidth(0, 222);

    // The same fields again: columns, widths and grouping stay.
    source_->setRows(resultRows());
    QCOMPARE(grid_->groupFields(), (QStringList{u"Party"_s, u"Value"_s}));
    QCOMPARE(grid_->view()->columnWidth(0), 222);

    // Other fields: columns made anew, grouping kept where its column remains.
    source_->setRows(MemoryRowSource::table({u"RecordID"_s, u"Party"_s, u"Year"_s, u"Method"_s},
                                            {{1, u"Chile"_s, u"2000"_s, u"T1"_s}}));
    QCOMPARE(grid_->visibleCaptions(), (QStringList{u"Party"_s, u"Year"_s, u"Method"_s}));
    // Value is not among the new fields, so its group level is dropped while Party stays. Year is
    // still there and keeps its sort key, checked next.
    QCOMPARE(grid_->groupFields(), (QStringList{u"Party"_s}));
    QCOMPARE(grid_->sortKeys(), (QList<SortKey>{{u"Year"_s, Qt::DescendingOrder}}));
    QCOMPARE(grid_->groupPanel()->fields(), (QStringList{u"Party"_s}));
    QCOMPARE(shown(*grid_->groupingModel()), u"Party: Chile (1)\n  Chile|2000|T1\n"_s);
}

void DataGridTest::fixedColumns() {
    // Each column is given as field, caption and visibility. With columns set this way the fields
    // of the rows no longer decide what is shown.
    grid_->setColumns({{u"ID"_s, {}, false},
                       {u"Name"_s, u"Variable Name"_s, true},
                       {u"VARIABLE_TYPE"_s, u"Type"_s, false},
                       {u"Missing"_s, u"Missing"_s, true}});
    // Field names differ from the columns only in case and are still found. Missing has no field
    // in these rows: it keeps its caption and its cells are empty, hence the bare bar after
    // Emissions.
    source_->setRows(MemoryRowSource::table({u"id"_s, u"NAME"_s, u"variable_type"_s},
                                            {{1, u"Emissions"_s, u"CRF_CS_VAR"_s}}));
    QCOMPARE(grid_->visibleCaptions(), (QStringList{u"Variable Name"_s, u"Missing"_s}));
    QCOMPARE(shown(*grid_->groupingModel()), u"Emissions|\n"_s);
    // None of the columns has a field here, yet they all stay, and Other does not become a column.
    source_->setRows(MemoryRowSource::table({u"Other"_s}, {{1}}));
    QCOMPARE(grid_->visibleCaptions(), (QStringList{u"Variable Name"_s, u"Missing"_s}));
}

void DataGridTest::noSortUntilHeaderClick() {
    // Rows may be shorter than the field list; the cells left out are shown empty, which gives the
    // two trailing bars in the expected text.
    source_->setRows(MemoryRowSource::table(resultFields, {{3, u"b"_s}, {1, u"c"_s}, {2, u"a"_s}}));
    show();
    // QTreeView sorts as soon as its own sorting is switched on, which would lose the order of the
    // source, so it has to stay off; header clicks sort through the grid's sort keys instead.
    QVERIFY(!grid_->view()->isSortingEnabled());
    QVERIFY(grid_->sortKeys().isEmpty());
    QCOMPARE(shown(*grid_->groupingModel()), u"b||\nc||\na||\n"_s);
}

void DataGridTest::headerClicksSort() {
    source_->setRows(MemoryRowSource::table(
        resultFields,
        {{1, u"b"_s, u"2"_s}, {2, u"a"_s, u"2"_s}, {3, u"B"_s, u"1"_s}, {4, u"a"_s, u"1"_s}}));
    show();
    const auto keys = [this] { return grid_->sortKeys(); };
    clickHeader(0);
    QCOMPARE(keys(), (QList<SortKey>{{u"Party"_s, Qt::AscendingOrder}}));
    QCOMPARE(shown(*grid_->groupingModel()), u"a|2|\na|1|\nb|2|\nB|1|\n"_s); // stable, any case
    // Shift adds a second key behind Party, so Year only orders rows whose parties are equal; a
    // further Shift click on the same column turns that key around and leaves Party alone.
    clickHeader(1, Qt::ShiftModifier);
    QCOMPARE(shown(*grid_->groupingModel()), u"a|1|\na|2|\nB|1|\nb|2|\n"_s);
    clickHeader(1, Qt::ShiftModifier);
    QCOMPARE(keys(),
             (QList<SortKey>{{u"Party"_s, Qt::AscendingOrder}, {u"Year"_s, Qt::DescendingOrder}}));
    // A plain click leaves only its own column as key. Party was already ascending, so it turns
    // descending, and the Year key goes.
    clickHeader(0);
    QCOMPARE(keys(), (QList<SortKey>{{u"Party"_s, Qt::DescendingOrder}}));
    // Descending is not ascending read backwards: equal parties keep the source order, so b|2
    // stays before B|1 and a|2 before a|1.
    QCOMPARE(shown(*grid_->groupingModel()), u"b|2|\nB|1|\na|2|\na|1|\n"_s);
    // The sort mark is drawn at the right end of the sorted section only.
    const QImage header = grid_->header()->grab().toImage();
    // Counts dark pixels in the strip at the section's right end where the mark goes. Widget
    // coordinates index the image directly, which holds for a device pixel ratio of 1. The caption
    // must not reach into the strip, or the unsorted section would not count 0.
    const auto darkPixelsIn = [&](int section) {
        int dark = 0;
        const int right = grid_->header()->sectionViewportPosition(section) +
                          grid_->header()->sectionSize(section);
        for (int x = right - GridHeader::sortMarkWidth; x < right; ++x)
            for (int y = 0; y < header.height(); ++y)
                if (qGray(header.pixel(x, y)) < 100)
                    ++dark;
        return dark;
    };
    QVERIFY(darkPixelsIn(0) > 5);
    QCOMPARE(darkPixelsIn(1), 0);
    // Control takes the column out of the keys; with no key left the rows are back in source
    // order.
    clickHeader(0, Qt::ControlModifier);
    QVERIFY(keys().isEmpty());
    QCOMPARE(shown(*grid_->groupingModel()), u"b|2|\na|2|\nB|1|\na|1|\n"_s);
}

namespace {

// The names as the engine's ORDER BY ... COLLATE JET gives them.
QStringList engineOrder(const QStringList& names) {
    // Gives an order that does not depend on the grid's code, by sorting the names in a database
    // held in memory with the collation the engine registers.
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    // Closes the database on return. sqlite3_close refuses while statements are open, so each
    // statement is finalized before that.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(db, sqlite3_close);
    // The collation must be registered on this connection before the SELECT is prepared; SQLite
    // rejects a statement that names an unknown one.
    jet::RegisterJetCollation(db);
    sqlite3_exec(db, "CREATE TABLE t(name TEXT)", nullptr, nullptr, nullptr);
    for (const QString& name : names) {
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO t VALUES (?)", -1, &insert, nullptr);
        const QByteArray utf8 = name.toUtf8();
        // The length is given in UTF-8 bytes, not characters, and SQLITE_TRANSIENT has SQLite copy
        // the bytes, as the buffer ends with each pass of the loop.
        sqlite3_bind_text(insert, 1, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_finalize(insert);
    }
    QStringList ordered;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM t ORDER BY name COLLATE JET", -1, &select, nullptr);
    // The text pointer is valid only until the next step, so each name is copied into a QString at
    // once.
    while (sqlite3_step(select) == SQLITE_ROW)
        ordered << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    sqlite3_finalize(select);
    return ordered;
}

} // namespace

void DataGridTest::headerClickAgreesWithTheEngineOrder() {
    // Under the C locale a locale-aware compare puts "Côte d'Ivoire" after "Czech
    // Republic"; the engine keeps it beside "Cote".
    std::setlocale(LC_ALL, "C");
    const QStringList expected{u"Canada"_s,  u"Côte d'Ivoire"_s,  u"Croatia"_s,
                               u"cyprus"_s,  u"Czech Republic"_s, u"Turkey"_s,
                               u"Türkiye"_s, u"Turkmenistan"_s,   u"Tuvalu"_s};
    // Checks the expected list against the engine first, so a later mismatch points to the grid
    // and not to the list.
    QCOMPARE(engineOrder(expected), expected);
    QList<QVariantList> rows;
    // Rows go in from last to first, so the expected order can only come from sorting and not from
    // the source.
    for (qsizetype i = expected.size() - 1; i >= 0; --i)
        rows.append({int(i), expected[i], u"1990"_s});
    source_->setRows(MemoryRowSource::table(resultFields, rows));
    show();
    clickHeader(0);
    QString sorted;
    for (const QString& name : expected)
        sorted += name + u"|1990|\n"_s;
    QCOMPARE(shown(*grid_->groupingModel()), sorted);
    // Grouping by the column orders its groups the same way.
    grid_->setGroupFields({u"Party"_s});
    QStringList groups;
    for (int row = 0; row < grid_->groupingModel()->rowCount(); ++row)
        groups << grid_->groupingModel()->index(row, 0).data().toString();
    // One group for each name: names that differ only by an accent, an umlaut or a few letters
    // must not fall into one group.
    QCOMPARE(groups.size(), expected.size());
    // Only the name is looked for, as the group text also has the field name and the row count
    // around it.
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(groups[i].contains(expected[i]), qPrintable(groups[i]));
}

void DataGridTest::groupFieldThatIsAlsoASortKey() {
    source_->setRows(resultRows());
    // The group level takes the order of its sort key, wherever that stands among the
    // keys; the other keys order the rows within the groups.
    grid_->setGroupFields({u"Party"_s});
    // Party is the second key but the group level, so it puts Hungary before Austria; Year then
    // puts 1989 before 1990 inside Hungary.
    grid_->setSortKeys({{u"Year"_s, Qt::AscendingOrder}, {u"Party"_s, Qt::DescendingOrder}});
    QCOMPARE(shown(*grid_->groupingModel()),
             u"Party: Hungary (2)\n  Hungary|1989|\n  Hungary|1990|2.5\n"
             u"Party: Bulgaria (1)\n  Bulgaria|1990|1E-5\n"
             u"Party: Austria (2)\n  Austria|1990|7\n  Austria|1991|0.3\n"_s);
}

void DataGridTest::groupByDroppingHeaders() {
    source_->setRows(resultRows());
    show();
    dropOnPanel(u"Party"_s);
    QCOMPARE(grid_->groupFields(), (QStringList{u"Party"_s}));
    // With no sort key the groups come in ascending order, while the rows inside keep the source
    // order: Austria has 1991 before 1990.
    QCOMPARE(shown(*grid_->groupingModel()),
             u"Party: Austria (2)\n  Austria|1991|0.3\n  Austria|1990|7\n"
             "Party: Bulgaria (1)\n  Bulgaria|1990|1E-5\n"
             "Party: Hungary (2)\n  Hungary|1990|2.5\n  Hungary|1989|\n"_s);
    QVERIFY(grid_->view()->isExpanded(grid_->groupingModel()->index(0, 0)));
    // A group row spans all columns, so its text is not cut at the width of the first one.
    QVERIFY(grid_->view()->isFirstColumnSpanned(0, {}));

    // A second level dropped in front of the first.
    dropOnPanel(u"Year"_s, 0);
    QCOMPARE(grid_->groupFields(), (QStringList{u"Year"_s, u"Party"_s}));
    QCOMPARE(grid_->groupPanel()->levelButton(0)->text(), u"Year"_s);
    // Only the first five lines are compared: the whole 1989 group and the start of 1990, which
    // holds three parties with one row each.
    QCOMPARE(
        shown(*grid_->groupingModel()).section(u'\n', 0, 4),
        u"Year: 1989 (1)\n  Party: Hungary (1)\n    Hungary|1989|\nYear: 1990 (3)\n  Party: Austria (1)"_s);

    // A header click on a grouped column orders its groups.
    clickHeader(1);
    // The first click makes Year ascending, which is the order groups have without a key, so only
    // the second click changes what is on top.
    QCOMPARE(grid_->groupingModel()->index(0, 0).data().toString(), u"Year: 1989 (1)"_s);
    clickHeader(1);
    QCOMPARE(grid_->groupingModel()->index(0, 0).data().toString(), u"Year: 1991 (1)"_s);
    // Paints the grouped grid once; nothing is compared, so this step can only fail by a crash or
    // an assertion while painting.
    grid_->grab();
}

void DataGridTest::dragHeaderWithTheMouse() {
    // The offscreen platform ends every drag at once without a drop; what is checked
    // here is that a drag is no click and that the header takes clicks after it.
    source_->setRows(resultRows());
    show();
    GridHeader* header = grid_->header();
    const QPoint start(header->sectionViewportPosition(1) + 20, 8);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, start);
    // The event is built by hand so that it reports the left button as held during the move.
    // Thirty pixels is well beyond Qt's default distance for starting a drag.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(30, 0),
                     header->viewport()->mapToGlobal(start + QPoint(30, 0)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &move);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, start + QPoint(30, 0));
    QVERIFY(grid_->sortKeys().isEmpty());
    // Waits out the double-click interval, so that the next press cannot be paired with the one
    // that began the drag.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    clickHeader(0);
    QCOMPARE(grid_->sortKeys(), (QList<SortKey>{{u"Party"_s, Qt::AscendingOrder}}));
}

void DataGridTest::ungroupByDroppingBackAndByKey() {
    source_->setRows(resultRows());
    show();
    grid_->setGroupFields({u"Party"_s, u"Year"_s});
    std::unique_ptr<QMimeData> data(
        GridDragData::Make(GridDragData::Kind::Group, grid_, u"Party"_s));
    // A level of the group panel dropped on the header leaves the grouping; the other level moves
    // up, so button 0 below is the one for Year.
    QVERIFY(dropOn(grid_->header()->viewport(), data.get(), QPoint(20, 5)));
    QCOMPARE(grid_->groupFields(), (QStringList{u"Year"_s}));

    QTest::qWait(1); // the old buttons go in the event loop
    QToolButton* button = grid_->groupPanel()->levelButton(0);
    QVERIFY(button);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Delete);
    QVERIFY(grid_->groupFields().isEmpty());
    QTest::qWait(1);
    // Five lines for five rows: no group line is left.
    QCOMPARE(shown(*grid_->groupingModel()).count(u'\n'), 5);
    // A flat list has no branches to fold, so the view gives no room to the expanders.
    QVERIFY(!grid_->view()->rootIsDecorated());
}

void DataGridTest::dropsFromAnotherGridAreRefused() {
    source_->setRows(resultRows());
    show();
    // The other grid is on the same source and has the same field names, so only the grid named in
    // the drag data can tell the two apart. It is a local and ends before cleanup deletes the
    // source.
    DataGrid other(source_);
    std::unique_ptr<QMimeData> data(
        GridDragData::Make(GridDragData::Kind::Column, &other, u"Party"_s));
    QVERIFY(!dropOn(grid_->groupPanel(), data.get(), QPoint(5, 5)));
    QVERIFY(!dropOn(grid_->header()->viewport(), data.get(), QPoint(5, 5)));
    QVERIFY(grid_->groupFields().isEmpty());
}

void DataGridTest::selectAndCopyWithMouse() {
    source_->setRows(resultRows());
    show();
    QWidget* viewport = grid_->view()->viewport();
    // The position is worked out anew at each click, through column 1, so it holds even if the
    // view has scrolled in between.
    const auto rowCentre = [this](int row) {
        return grid_->view()->visualRect(grid_->groupingModel()->index(row, 1)).center();
    };
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rowCentre(0));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, rowCentre(1));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, rowCentre(4));
    // A plain click on row 0, Shift up to row 1, then Control adding row 4: the range and the
    // single row are both kept, and the numbers come in ascending order.
    QCOMPARE(grid_->selectedRows(), (std::vector<qsizetype>{0, 1, 4}));
    grid_->view()->setFocus();
    QTest::keyClick(grid_->view(), Qt::Key_C, Qt::ControlModifier);
    // The copy starts with the visible captions, separates cells by tabs and ends each line with a
    // line feed. The hidden RecordID is left out.
    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        u"Party\tYear\tValue\nHungary\t1990\t2.5\nAustria\t1991\t0.3\nBulgaria\t1990\t1E-5\n"_s);
    // The same rows are also put on the clipboard as an HTML table.
    QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains(u"<td>Bulgaria</td>"_s));
}

void DataGridTest::selectAndCopyWithKeyboard() {
    source_->setRows(resultRows());
    show();
    grid_->view()->setFocus();
    // Setting the row on the source moves the grid's current row too; Shift and Down then extend
    // from there, which selects rows 2 and 3.
    source_->setCurrentRow(2);
    QTest::keyClick(grid_->view(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid_->view(), Qt::Key_C, Qt::ControlModifier);
    // The null value of row 2 is copied as an empty cell, so its tab is still there and the
    // columns stay in line.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"Party\tYear\tValue\nHungary\t1989\t\nAustria\t1990\t7\n"_s);
    QTest::keyClick(grid_->view(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(grid_->selectedRows().size(), size_t(5));
}

void DataGridTest::copyGroupedRowsAndQuoting() {
    // The cells contain the characters that would break up tab-separated text: a tab, a line feed
    // and double quotes.
    source_->setRows(MemoryRowSource::table(
        resultFields,
        {{1, u"a\tb"_s, u"1"_s}, {2, u"say \"x\""_s, u"2"_s}, {3, u"a\tb"_s, u"line\nbreak"_s}}));
    show();
    grid_->setGroupFields({u"Party"_s});
    grid_->setSortKeys({{u"Year"_s, Qt::DescendingOrder}});
    // Selecting a group row copies its rows, in the order shown.
    grid_->view()->selectionModel()->select(grid_->groupingModel()->index(0, 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
    QCOMPARE(grid_->groupingModel()->index(0, 0).data().toString(), u"Party: a\tb (2)"_s);
    grid_->copySelectedRows();
    // Cells with a tab or a line feed are put in quotes, the plain 1 is not. Year descending puts
    // the text starting with l before 1, the reverse of the source order.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"Party\tYear\tValue\n\"a\tb\"\t\"line\nbreak\"\t\n\"a\tb\"\t1\t\n"_s);
    // The first row inside the second group, selected alone: ClearAndSelect drops the group row
    // chosen before.
    grid_->view()->selectionModel()->select(
        grid_->groupingModel()->index(0, 0, grid_->groupingModel()->index(1, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Quotes inside a quoted cell are doubled, so say "x" is written with two quotes on each side
    // of x and one around the whole.
    QCOMPARE(grid_->selectedRowsText(), u"Party\tYear\tValue\n\"say \"\"x\"\"\"\t2\t\n"_s);
}

void DataGridTest::focusedRowFollowsCurrentRowAndBack() {
    source_->setRows(resultRows());
    show();
    // The first row is current as soon as rows arrive.
    QCOMPARE(grid_->focusedRow(), 0);
    source_->setCurrentRow(3);
    QCOMPARE(grid_->focusedRow(), 3);
    grid_->view()->setFocus();
    QTest::keyClick(grid_->view(), Qt::Key_Up);
    // The other direction: moving in the grid by keyboard moves the source's current row, from 3
    // to 2.
    QCOMPARE(source_->currentRow(), 2);

    // Sorting and grouping keep the current row on the same record.
    clickHeader(0);
    // focusedRow is the row's number in the source, not its place on screen: sorted by Party,
    // Hungary 1989 is shown last but is still row 2.
    QCOMPARE(grid_->focusedRow(), 2);
    // By Year, row 2 is the only row of the 1989 group at the top, so the next Down lands on the
    // group row of 1990 and the one after that on a data row.
    grid_->setGroupFields({u"Year"_s});
    QCOMPARE(grid_->focusedRow(), 2);
    QCOMPARE(source_->currentRow(), 2);
    QTest::keyClick(grid_->view(), Qt::Key_Down); // onto the group row of 1990
    // A group row has no number in the source, which focusedRow reports as -1; code that uses the
    // result as an index has to test for that.
    QCOMPARE(grid_->focusedRow(), -1);
    QCOMPARE(source_->currentRow(), 2); // a group row leaves the current row
    QTest::keyClick(grid_->view(), Qt::Key_Down);
    QVERIFY(grid_->focusedRow() >= 0);
    QCOMPARE(source_->currentRow(), grid_->focusedRow());
}

void DataGridTest::clicksAndKeyActivation() {
    source_->setRows(resultRows());
    show();
    QSignalSpy clicks(grid_, &DataGrid::rowClicked);
    QSignalSpy doubleClicks(grid_, &DataGrid::rowDoubleClicked);
    // The two spies cannot tell which signal came first, so both handlers also write to one list.
    QList<QString> order;
    connect(grid_, &DataGrid::rowClicked, this, [&] { order << u"click"_s; });
    connect(grid_, &DataGrid::rowDoubleClicked, this, [&] { order << u"double"_s; });
    const QPoint second = grid_->view()->visualRect(grid_->groupingModel()->index(1, 0)).center();
    QTest::mouseClick(grid_->view()->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(clicks.size(), 1);
    // The signal carries the row's number in the source; the grid is unsorted here, so it equals
    // the row on screen.
    QCOMPARE(clicks.at(0).at(0).value<qsizetype>(), qsizetype(1));
    QCOMPARE(source_->currentRow(), 1);
    QTest::mouseDClick(grid_->view()->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(doubleClicks.size(), 1);
    // A double click also raises a plain click, and that one has to come first: a click handler
    // runs before the double-click handler.
    QCOMPARE(order.last(), u"double"_s);
    QCOMPARE(order.at(order.size() - 2), u"click"_s);

    clicks.clear();
    grid_->view()->setFocus();
    // Moving the current row with Down raises no click; Return and Space raise one each on row 2,
    // which makes two.
    QTest::keyClick(grid_->view(), Qt::Key_Down);
    QTest::keyClick(grid_->view(), Qt::Key_Return);
    QTest::keyClick(grid_->view(), Qt::Key_Space);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.at(0).at(0).value<qsizetype>(), qsizetype(2));

    // On a group row Enter folds the group and raises no click.
    grid_->setGroupFields({u"Party"_s});
    // Clears the earlier clicks, so that the final count of 0 speaks for the group row alone.
    clicks.clear();
    const QModelIndex group = grid_->groupingModel()->index(0, 0);
    grid_->view()->setCurrentIndex(group);
    QTest::keyClick(grid_->view(), Qt::Key_Return);
    QVERIFY(!grid_->view()->isExpanded(group));
    QCOMPARE(clicks.size(), 0);
}

void DataGridTest::notEditable() {
    source_->setRows(resultRows());
    show();
    QCOMPARE(grid_->view()->editTriggers(), QAbstractItemView::NoEditTriggers);
    const QModelIndex cell = grid_->groupingModel()->index(0, 0);
    QVERIFY(!(grid_->groupingModel()->flags(cell) & Qt::ItemIsEditable));
    grid_->view()->setCurrentIndex(cell);
    // F2 and plain typing are the usual ways to open an editor in an item view; neither may change
    // the cell.
    QTest::keyClick(grid_->view(), Qt::Key_F2);
    QTest::keyClicks(grid_->view(), u"xyz"_s);
    QCOMPARE(cell.data().toString(), u"Hungary"_s);
}

void DataGridTest::rowFontHook() {
    // VARIABLE_TYPE is hidden, yet the hook below can read it, because the hook gets the rows
    // themselves and not the visible columns.
    grid_->setColumns(
        {{u"Name"_s, u"Variable Name"_s, true}, {u"VARIABLE_TYPE"_s, u"Type"_s, false}});
    source_->setRows(
        MemoryRowSource::table({u"Name"_s, u"VARIABLE_TYPE"_s},
                               {{u"plain"_s, u"CRF_VAR"_s}, {u"special"_s, u"CRF_CS_VAR"_s}}));
    // The hook is called with the row's number in the source and alters the font it is handed; a
    // row it leaves alone keeps the grid's font.
    grid_->setRowFontHook([](const QueryResult& rows, qsizetype row, QFont& font) {
        const int type = static_cast<int>(rows.columns.indexOf(u"VARIABLE_TYPE"_s));
        if (rows.at(row, type).toString() == u"CRF_CS_VAR"_s)
            font.setItalic(true);
    });
    show();
    auto* delegate = qobject_cast<DataGridDelegate*>(grid_->view()->itemDelegate());
    QVERIFY(delegate);
    // Asks the delegate for the font directly, which is steadier than looking for slanted letters
    // in an image; the grab at the end only runs the painting with the hook set.
    QVERIFY(!delegate->cellFont(grid_->groupingModel()->index(0, 0), grid_->font()).italic());
    QVERIFY(delegate->cellFont(grid_->groupingModel()->index(1, 0), grid_->font()).italic());
    grid_->grab();
}

void DataGridTest::fitColumnWidths() {
    source_->setRows(MemoryRowSource::table(
        resultFields, {{1, u"A much longer party name here"_s, u"1990"_s, 1.5},
                       {2, u"B"_s, u"1991"_s, 123456.789}}));
    show();
    grid_->fitColumnWidths();
    // Cells and captions are measured in their own fonts, as the view and the header may differ.
    const QFontMetrics cells(grid_->view()->font());
    const QFontMetrics headers(grid_->header()->font());
    // Strictly wider than the text, since the cell also needs room beside it.
    QVERIFY(grid_->view()->columnWidth(0) >
            cells.horizontalAdvance(u"A much longer party name here"_s));
    QVERIFY(grid_->view()->columnWidth(1) > headers.horizontalAdvance(u"Year"_s));
    QVERIFY(grid_->view()->columnWidth(1) < grid_->view()->columnWidth(0));
    QVERIFY(grid_->view()->columnWidth(2) > cells.horizontalAdvance(u"123456.789"_s));

    // Narrower again after new rows.
    source_->setRows(MemoryRowSource::table(resultFields, {{1, u"C"_s, u"1990"_s, 1.0}}));
    // New rows with the same fields keep the old widths, so it takes this second call to make the
    // column narrower.
    grid_->fitColumnWidths();
    QVERIFY(grid_->view()->columnWidth(0) <
            cells.horizontalAdvance(u"A much longer party name here"_s));
    // With a cell as short as C the caption sets the width: a fitted column never cuts its own
    // caption.
    QVERIFY(grid_->view()->columnWidth(0) > headers.horizontalAdvance(u"Party"_s));
}

void DataGridTest::fitColumnWidthsInRowFonts() {
    const QString text = u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"_s;
    source_->setRows(MemoryRowSource::table(resultFields, {{1, text}, {2, u"x"_s}}));
    show();
    // Only the row whose RecordID is 1 is enlarged. Doubling the point size needs a font whose
    // size is set in points, as pointSize gives -1 for one set in pixels.
    grid_->setRowFontHook([](const QueryResult& rows, qsizetype row, QFont& font) {
        if (rows.at(row, 0).toInt() == 1)
            font.setPointSize(font.pointSize() * 2);
    });
    grid_->fitColumnWidths();
    QFont big = grid_->view()->font();
    big.setPointSize(big.pointSize() * 2);
    // Measured in the plain font the column would be about half as wide as this text needs, so the
    // fit must ask the hook for each row's font.
    QVERIFY(grid_->view()->columnWidth(0) > QFontMetrics(big).horizontalAdvance(text));
}

void DataGridTest::widestCellIsTheWidestText() {
    // Values read in place and texts passed over unmeasured give the widest of the texts
    // as shown, whatever comes first: short and long, wide and narrow letters, letters
    // beyond ASCII, numbers in a locale whose separator is not the point.
    const QList<QVariant> values{
        u"iiiiiiii"_s,
        u"WW"_s,
        2.5,
        -1234.125,
        1e-5,
        qint64(12),
        u"\u03a9\u03a9\u03a9"_s,
        QVariant(),
        u"ii"_s,
        true,
        u"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"_s};
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German)}) {
        // Each of the eleven values comes first once. What may be passed over depends on the
        // widest text so far, so the order of the values is part of what is tested: with first = 9
        // the order is 9, 10, 0, 1 and so on.
        for (qsizetype first = 0; first < values.size(); ++first) {
            // A new cache for each order, so that widths kept from an earlier pass cannot hide a
            // wrong one.
            TextWidthCache widths(QFont(), locale);
            int widest = 0;
            int expected = 0;
            for (qsizetype i = 0; i < values.size(); ++i) {
                const QVariant& value = values.at((first + i) % values.size());
                // The result of one call is the lower bound for the next, while the expected width
                // measures the full text of each value.
                widest = widths.widestCell(widest, value);
                expected = std::max(expected, widths.width(CellText(value, locale)));
            }
            QCOMPARE(widest, expected);
        }
    }
    // Each number alone, as wide as its text: whole and fractional, tiny and huge, fixed
    // point and exponent, with up to 15 digits and more.
    QList<double> numbers{0.0,
                          -0.0,
                          7.0,
                          100.0,
                          1e14,
                          1e15,
                          123456789012345.0,
                          0.001,
                          1e-4,
                          5e-5,
                          -1.5e20,
                          1e-300,
                          0.1 * 3,
                          1.0 / 3.0,
                          2.675,
                          -99.5,
                          1e308,
                          4.9e-324,
                          523.45,
                          1234567890123456.0};
    quint64 seed = 42;
    for (int i = 0; i < 2000; ++i) {
        // The unsigned product wraps around at 64 bits, which is well defined, so the same numbers
        // come up on each run and platform.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The upper 53 bits divided by 2 to the 53rd: a double holds them exactly, and the result
        // lies from 0 up to but not including 1.
        const double mantissa = static_cast<double>(seed >> 11) / static_cast<double>(1ULL << 53);
        // The remainder runs from 0 to 44, so the exponent runs from -22 to 22, on both sides of
        // where the text changes to exponent form.
        const int exponent = static_cast<int>((seed >> 3) % 45) - 22;
        const double number = (i % 3 == 0 ? -1 : 1) * mantissa * std::pow(10.0, exponent);
        // Each number is also added rounded to two places, as 12.3456 becomes 12.35: short
        // fractions like those in real data beside ones with all their digits.
        numbers << number << std::round(number * 100) / 100;
    }
    // The widest so far is passed as 0, so no number can be skipped as too narrow and each has to
    // give its own width.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German)}) {
        TextWidthCache widths(QFont(), locale);
        for (const double number : numbers)
            QVERIFY2(widths.widestCell(0, number) == widths.width(CellText(number, locale)),
                     qPrintable(CellText(number, locale)));
    }
}

void DataGridTest::columnMenu() {
    source_->setRows(resultRows());
    show();
    // Makes the menu anew for each action, since the actions on offer depend on the grid's present
    // sorting and grouping. The unique_ptr deletes it before its parent grid would.
    const auto trigger = [this](int column, const char* name) {
        std::unique_ptr<QMenu> menu(grid_->columnMenu(column, grid_));
        // Actions are found by object name, so their visible text may change without breaking the
        // test, but the names may not.
        QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(action, name);
        QVERIFY(action->isEnabled());
        action->trigger();
    };
    // Each step works on the state left by the one before: ungroup needs the group just made and
    // clearSort the key set here.
    trigger(1, "sortDescending");
    QCOMPARE(grid_->sortKeys(), (QList<SortKey>{{u"Year"_s, Qt::DescendingOrder}}));
    trigger(0, "group");
    QCOMPARE(grid_->groupFields(), (QStringList{u"Party"_s}));
    trigger(0, "ungroup");
    QVERIFY(grid_->groupFields().isEmpty());
    trigger(1, "clearSort");
    QVERIFY(grid_->sortKeys().isEmpty());
    // Squeezes the column far below any fitted width, so that the fit has something to change.
    grid_->view()->setColumnWidth(0, 3);
    trigger(0, "fitWidths");
    QVERIFY(grid_->view()->columnWidth(0) > 3);
}

void DataGridTest::rowsFreedWhileShown() {
    // Each replacement frees the old rows at once; painting and copying after it must
    // read only the new ones (the address sanitizer checks this).
    show();
    source_->setRows(resultRows());
    grid_->setGroupFields({u"Party"_s});
    // Selects everything, so that the selection refers to rows which the next setRows removes.
    grid_->view()->selectAll();
    grid_->grab();
    source_->setRows(MemoryRowSource::table(resultFields, {{9, u"Zed"_s, u"2001"_s, 1.0}}));
    grid_->grab();
    // The grouping outlives the change of rows and is applied to the new ones at once.
    QCOMPARE(shown(*grid_->groupingModel()), u"Party: Zed (1)\n  Zed|2001|1\n"_s);
    source_->clearRows();
    grid_->grab();
    // Copying with no rows left has to cope with an empty selection and must not reach for the
    // rows just freed.
    grid_->copySelectedRows();
    QCOMPARE(grid_->selectedRows().size(), size_t(0));
    QCOMPARE(grid_->groupFields(), (QStringList{u"Party"_s}));
}

void DataGridTest::manyRows() {
    QList<QVariantList> rows;
    // Party repeats every 50 rows and Year every 30, so a party has 400 rows in only three years:
    // Party 0 comes at rows 0, 50 and 100, which are 1990, 2010 and 2000.
    for (int i = 0; i < 20000; ++i)
        rows.append({i, u"Party %1"_s.arg(i % 50), QString::number(1990 + i % 30), i * 0.5});
    source_->setRows(MemoryRowSource::table(resultFields, rows));
    show();
    grid_->setGroupFields({u"Party"_s, u"Year"_s});
    QCOMPARE(grid_->groupingModel()->rowCount(), 50);
    grid_->view()->setFocus();
    QTest::keyClick(grid_->view(), Qt::Key_A, Qt::ControlModifier);
    // Only data rows are counted; the 50 party rows and 150 year rows are selected too but add
    // nothing.
    QCOMPARE(grid_->selectedRows().size(), size_t(20000));
    const QModelIndex firstGroup = grid_->groupingModel()->index(0, 0);
    // Goes down two levels, first party and then its first year, to the first data row there.
    const QModelIndex leaf =
        grid_->groupingModel()->index(0, 1, grid_->groupingModel()->index(0, 0, firstGroup));
    QVERIFY(grid_->view()->selectionModel()->isSelected(leaf));
    QVERIFY(grid_->view()->selectionModel()->isSelected(firstGroup));
    grid_->setGroupFields({});
    clickHeader(2);
    QCOMPARE(grid_->groupingModel()->index(0, 2).data().toString(), u"0"_s);
    clickHeader(2);
    // The last row has the highest value, 19999 * 0.5 = 9999.5, which comes to the top at the
    // second click.
    QCOMPARE(grid_->groupingModel()->index(0, 2).data().toString(), u"9999.5"_s);
    grid_->view()->selectAll();
    // A line feed for each of the 20000 rows and one for the line of captions.
    QCOMPARE(grid_->selectedRowsText().count(u'\n'), 20001);
    // No width is checked; the call only has to get through all the rows.
    grid_->fitColumnWidths();
}

// QTEST_MAIN supplies main with a QApplication, which the widgets need, and runs the private slots
// in the order they are declared.
QTEST_MAIN(DataGridTest)
#include "tst_datagrid.moc"
