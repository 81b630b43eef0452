// The frozen party column and label rows of a string grid on a shown window: whatever
// is clicked, selected, scrolled or refilled, every point of the grid shows the cell
// that belongs there, the frozen cells at the top and left, the others scrolled.
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The grid is far larger than the 520 x 300 window of the test, so there is room to scroll beneath
// the frozen cells.
constexpr int columns = 40;
constexpr int rows = 45;
constexpr int frozenRows = 3;

// Used for the first filling and again by one of the actions, with another tag. The guard holds
// back the model's change signal until all cells are written.
void fill(StringGrid& grid, const QString& tag) {
    StringGrid::UpdateGuard guard(grid);
    // The counts come before the texts, because writing to a cell outside the grid has no effect.
    grid.setColCount(columns);
    grid.setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            grid.setCellText(column, row, u"%1 %2,%3"_s.arg(tag).arg(column).arg(row));
    grid.setCellText(0, 0, u"Variable, a long label spanning the grid"_s);
    // The two label rows each become one cell as wide as the grid. setSpan takes the row first,
    // while setCellText takes the column first.
    for (int row : {0, 1})
        grid.setSpan(row, 0, 1, columns);
}

// The cell a frozen position shows: counted from the grid's first cell, unscrolled.
int frozenIndexAt(int position, int count, const std::function<int(int)>& size) {
    // The step adds the size of the cell just passed before it moves to the next index, so start
    // is the near edge of index. With a first column of 120 pixels, position 119 gives 0 and
    // position 120 goes on to column 1.
    for (int index = 0, start = 0; index < count; start += size(index), ++index)
        if (position < start + size(index))
            return index;
    return -1;
}

// The cell drawn at a point of the grid's viewport: the topmost view there tells.
QModelIndex drawnAt(StringGrid& grid, QPoint point) {
    QWidget* viewport = grid.viewport();
    // childAt expects coordinates of the grid itself, which differ from those of its viewport by
    // the frame, so the point is mapped first.
    QWidget* top = grid.childAt(viewport->mapTo(&grid, point));
    // childAt gives the innermost widget, which can be the viewport of a view, so the walk goes up
    // to the table view around it. It stops short of the grid, which is handled below.
    for (QWidget* widget = top; widget != nullptr && widget != &grid;
         widget = widget->parentWidget())
        if (auto* view = qobject_cast<QTableView*>(widget))
            return view->indexAt(view->viewport()->mapFromGlobal(viewport->mapToGlobal(point)));
    // No other table view lies over this point, so the grid itself draws the cell.
    return grid.indexAt(point);
}

// Checks every 7th pixel of the viewport; "" when each shows its own cell.
QString misdrawn(StringGrid& grid, int frozenWidth, int frozenHeight) {
    // Layout and scrolling that are still queued must be done before positions are compared.
    QApplication::processEvents();
    const QSize size = grid.viewport()->size();
    for (int y = 0; y < size.height(); y += 7)
        for (int x = 0; x < size.width(); x += 7) {
            // Left of the frozen width the column is counted from the first one, whatever the
            // scroll position. Right of it columnAt takes the scrolling into account. The rows
            // work the same way.
            const int column =
                x < frozenWidth
                    ? frozenIndexAt(x, columns, [&](int c) { return grid.columnWidth(c); })
                    : grid.columnAt(x);
            const int row = y < frozenHeight
                                ? frozenIndexAt(y, rows, [&](int r) { return grid.rowHeight(r); })
                                : grid.rowAt(y);
            if (row < 0 || column < 0)
                continue; // beyond the last cell
            const QModelIndex drawn = drawnAt(grid, {x, y});
            // A span is drawn from its first cell.
            const int spanColumn = row < 2 ? 0 : column;
            // The first mismatch ends the search, and its text names the point and both cells, so
            // a failing QCOMPARE against "" says what was drawn where.
            if (drawn.row() != row || drawn.column() != spanColumn)
                return u"at (%1, %2) cell (%3, %4) drawn instead of (%5, %6)"_s.arg(x)
                    .arg(y)
                    .arg(drawn.column())
                    .arg(drawn.row())
                    .arg(spanColumn)
                    .arg(row);
        }
    return {};
}

} // namespace

// One test body serves all cases. Each data row carries only the action to perform between two
// checks.
class FrozenPanesTest : public QObject {
    Q_OBJECT
private slots:
    void panesStayFrozen_data();
    void panesStayFrozen();
};

void FrozenPanesTest::panesStayFrozen_data() {
    QTest::addColumn<std::function<void(StringGrid&)>>("act");
    // Gives back an action and does nothing yet. The captures are copies because the action runs
    // after this function has returned.
    auto click = [](int column, int row, Qt::KeyboardModifiers modifiers = {}) {
        return [=](StringGrid& grid) {
            // The rectangle is asked for when the action runs, so it reflects the scrolling done
            // by earlier steps.
            const QRect cell = grid.visualRect(grid.model()->index(row, column));
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cell.center());
        };
    };
    // The explicit std::function is needed because test data must have exactly the type the column
    // was added with, and a lambda has a type of its own.
    QTest::newRow("click on a value cell") << std::function<void(StringGrid&)>(click(3, 6));
    QTest::newRow("click on a party") << std::function<void(StringGrid&)>(click(0, 8));
    // Row 2 is frozen but not spanned, unlike rows 0 and 1, so this clicks a single cell of the
    // top pane.
    QTest::newRow("click on a year") << std::function<void(StringGrid&)>(click(4, 2));
    QTest::newRow("click on a label") << std::function<void(StringGrid&)>(click(0, 1));
    // Selects from column 2, row 4 to column 5, row 9.
    QTest::newRow("shift click") << std::function<void(StringGrid&)>([=](StringGrid& grid) {
        click(2, 4)(grid);
        click(5, 9, Qt::ShiftModifier)(grid);
    });
    QTest::newRow("keys to the far corner and back")
        << std::function<void(StringGrid&)>([=](StringGrid& grid) {
               click(2, 5)(grid);
               // Ctrl+End makes the last cell current, which scrolls both ways. Ctrl+Home later
               // makes a frozen cell current, which is always in view.
               QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
               QTest::keyClick(&grid, Qt::Key_Left);
               click(10, 20)(grid);
               QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
               QTest::keyClick(&grid, Qt::Key_Down);
           });
    QTest::newRow("scrolled, then a click")
        << std::function<void(StringGrid&)>([=](StringGrid& grid) {
               // Half of the range leaves room to scroll on in both directions.
               grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum() / 2);
               grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum() / 2);
               QApplication::processEvents();
               const QPoint inside = grid.viewport()->rect().center();
               QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inside);
               // With the grid scrolled, these clicks are given as points and not as cells: 5
               // pixels from the left lies in the frozen column, 5 pixels from the top in the
               // frozen rows.
               QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, {5, inside.y()});
               QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, {inside.x(), 5});
           });
    QTest::newRow("select all") << std::function<void(StringGrid&)>([=](StringGrid& grid) {
        click(6, 7)(grid);
        QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    });
    QTest::newRow("a click, then filled again")
        << std::function<void(StringGrid&)>([=](StringGrid& grid) {
               click(30, 40)(grid);
               click(7, 7)(grid);
               // Refilling sets the counts, texts and spans again on a grid that already has its
               // panes, and freezePanes is then called a second time.
               fill(grid, u"b"_s);
               grid.freezePanes(1, frozenRows);
               click(8, 12)(grid);
           });
    QTest::newRow("a drag over the cells")
        << std::function<void(StringGrid&)>([](StringGrid& grid) {
               QWidget* viewport = grid.viewport();
               const QPoint from = grid.visualRect(grid.model()->index(5, 2)).center();
               // Two pixels inside the corner, so the drag ends within the viewport.
               const QPoint to = viewport->rect().bottomRight() - QPoint(2, 2);
               QTest::mousePress(viewport, Qt::LeftButton, {}, from);
               // The event names no button as its cause but the left one as held, which is what
               // makes a move a drag.
               QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton,
                                Qt::LeftButton, Qt::NoModifier);
               QApplication::sendEvent(viewport, &move);
               QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
           });
    QTest::newRow("rows hidden, then a click")
        << std::function<void(StringGrid&)>([=](StringGrid& grid) {
               // Rows 5 to 11 lie below the three frozen ones, so the frozen height stays valid.
               // Showing row 7 again after the click shifts the rows beneath it once more.
               for (int row = 5; row < 12; ++row)
                   grid.setRowHidden(row, true);
               click(4, 14)(grid);
               grid.setRowHidden(7, false);
           });
    QTest::newRow("the wheel over the party column")
        << std::function<void(StringGrid&)>([](StringGrid& grid) {
               const QPoint point(5, grid.viewport()->height() / 2);
               const QPoint at = grid.viewport()->mapTo(&grid, point);
               // The event goes to whichever widget is on top at this point, as a real wheel event
               // would, and not straight to the grid's viewport.
               QWidget* under = grid.childAt(at);
               // Wheel angles count 120 to a notch, so -360 is three notches downwards.
               QWheelEvent wheel(under->mapFrom(&grid, QPointF(at)),
                                 under->mapToGlobal(under->mapFrom(&grid, QPointF(at))), {},
                                 {0, -360}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
               QApplication::sendEvent(under, &wheel);
           });
}

void FrozenPanesTest::panesStayFrozen() {
    QFETCH(std::function<void(StringGrid&)>, act);
    StringGrid grid;
    fill(grid, u"a"_s);
    grid.setColumnWidth(0, 120);
    grid.freezePanes(1, frozenRows);
    grid.resize(520, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.activateWindow();
    // Measured once and used for all three checks, so an action must not change the width of the
    // first column or the height of the frozen rows.
    const int frozenWidth = grid.columnWidth(0);
    const int frozenHeight = frozenRows * StringGrid::fixedRowHeight;
    // Checking before the action shows that a later mismatch comes from the action and not from
    // the setup.
    QCOMPARE(misdrawn(grid, frozenWidth, frozenHeight), QString());

    act(grid);
    QCOMPARE(misdrawn(grid, frozenWidth, frozenHeight), QString());
    // And once more after the grid scrolled on, which the frozen panes follow.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->value() + 1);
    // One more step on each bar. setValue stops at the maximum, so a grid already scrolled to its
    // end simply stays there.
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->value() + 1);
    QCOMPARE(misdrawn(grid, frozenWidth, frozenHeight), QString());
}

QTEST_MAIN(FrozenPanesTest)
#include "tst_frozenpanes.moc"
