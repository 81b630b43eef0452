// The string grid on the offscreen platform: cells, alignment, comments, the float
// format, column sizing, range selection and the clipboard.
#include "widgets/KeptContents.h"
#include "widgets/StringGrid.h"
#include "widgets/StringGridModel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Each test starts from a new grid with its default size of 15 columns and 45 rows, shown at 800 x
// 600, so tests may resize and fill it freely.
class StringGridTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void countsAndAddressing();
    void cellsOutsideTheGridAreIgnored();
    void alignmentAndComments();
    void clearCellEmptiesAllButAlignment();
    void areaChangesActAsEachCell();
    void commentTooltipIsPlainText();
    void commentTooltipShowsOnOneLine();
    void looksAndBehaviour();
    void floatFormat();
    void autoSize();
    void allColumnsSizeAsEachAlone();
    void copyRangeWithKeyboard();
    void copyRangeWithMouse();
    void cutAndPasteChangeOnlyTheView();
    void selectionColours();
    void batchedUpdates();
    void resizedGridShowsWhatAFullRepaintShows();

private:
    // Made by init and deleted by cleanup, once per test.
    StringGrid* grid_ = nullptr;
    // A child of grid_ and deleted with it, so it must not be used or deleted after cleanup.
    QAbstractItemModelTester* tester_ = nullptr;
};

void StringGridTest::init() {
    grid_ = new StringGrid;
    // The tester listens for the whole test and turns a broken model rule, such as a row change
    // that was not announced properly, into a failure of that test.
    tester_ = new QAbstractItemModelTester(
        grid_->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, grid_);
    grid_->resize(800, 600);
    grid_->show();
    // Tests that read positions, pixels or the tooltip need a window that is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(grid_));
}

void StringGridTest::cleanup() {
    delete grid_;
    grid_ = nullptr;
}

void StringGridTest::countsAndAddressing() {
    // These are the counts of a grid nobody has set up yet.
    QCOMPARE(grid_->colCount(), 15);
    QCOMPARE(grid_->rowCountValue(), 45);
    grid_->setColCount(23);
    grid_->setRowCount(5);
    QCOMPARE(grid_->model()->columnCount(), 23);
    QCOMPARE(grid_->model()->rowCount(), 5);
    // The grid's own calls take the column first, while the model's index takes the row first. The
    // next checks read the same cell both ways.
    grid_->setCellText(22, 2, u"2010"_s);
    grid_->setCellText(0, 4, u"Austria"_s);
    QCOMPARE(grid_->cellText(22, 2), u"2010"_s);
    QCOMPARE(grid_->model()->index(2, 22).data().toString(), u"2010"_s); // (column, row)
    QCOMPARE(grid_->model()->index(4, 0).data().toString(), u"Austria"_s);

    // At least one column always remains, so 0 becomes 1, and what column 0 held survives. Rows
    // may go down to none, which is why -3 gives 0 further below.
    grid_->setColCount(0);
    QCOMPARE(grid_->colCount(), 1);
    QCOMPARE(grid_->cellText(0, 4), u"Austria"_s);
    grid_->setColCount(3);
    QCOMPARE(grid_->cellText(2, 2), QString()); // a column that comes back is empty
    grid_->setRowCount(-3);
    QCOMPARE(grid_->rowCountValue(), 0);
}

// The calls are harmless on all sides of the grid: just past the last column, before the first
// row, far outside, and before the first column.
void StringGridTest::cellsOutsideTheGridAreIgnored() {
    grid_->setColCount(2);
    grid_->setRowCount(2);
    grid_->setCellText(2, 0, u"x"_s);
    grid_->setCellText(0, -1, u"x"_s);
    grid_->setAlignment(5, 5, Qt::AlignRight);
    grid_->setComment(-1, 0, u"c"_s);
    // Reading outside the grid gives the values of an untouched cell: empty text, left alignment,
    // no comment.
    QCOMPARE(grid_->cellText(2, 0), QString());
    QCOMPARE(grid_->cellText(0, 2), QString());
    QCOMPARE(grid_->alignment(5, 5), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(grid_->comment(-1, 0), QString());
}

void StringGridTest::alignmentAndComments() {
    grid_->setCellText(1, 2, u"Base year"_s);
    grid_->setAlignment(1, 2, Qt::AlignHCenter);
    grid_->setAlignment(3, 4, Qt::AlignRight);
    const auto alignmentOf = [this](int column, int row) {
        return grid_->model()->index(row, column).data(Qt::TextAlignmentRole).toInt();
    };
    // Only the horizontal part is set by the caller. The model adds the top alignment, and an
    // untouched cell reads as left and top.
    QCOMPARE(alignmentOf(1, 2), int(Qt::AlignHCenter | Qt::AlignTop));
    QCOMPARE(alignmentOf(3, 4), int(Qt::AlignRight | Qt::AlignTop));
    QCOMPARE(alignmentOf(0, 0), int(Qt::AlignLeft | Qt::AlignTop));

    grid_->setComment(3, 4, u"Converted from GCV to NCV. Original value is: 95"_s);
    QCOMPARE(grid_->comment(3, 4), u"Converted from GCV to NCV. Original value is: 95"_s);
    QVERIFY(grid_->model()
                ->index(4, 3)
                .data(Qt::ToolTipRole)
                .toString()
                .contains(u"Original value is: 95"_s));
    // The cell to the left has no comment, and its tooltip is an empty value and not an empty
    // string, so no tooltip is offered.
    QVERIFY(grid_->model()->index(4, 2).data(Qt::ToolTipRole).isNull());
    grid_->setCellText(3, 4, u"100.00"_s);
    grid_->removeComment(3, 4);
    QCOMPARE(grid_->comment(3, 4), QString());
    QCOMPARE(grid_->cellText(3, 4), u"100.00"_s); // removing a comment leaves the text
    QVERIFY(grid_->model()->index(4, 3).data(Qt::ToolTipRole).isNull());
}

void StringGridTest::clearCellEmptiesAllButAlignment() {
    // The cell gets one of everything it can hold here, so each check after the clearing has
    // something to lose.
    grid_->setCellNumber(3, 4, u"1.50"_s, 1.5);
    grid_->setAlignment(3, 4, Qt::AlignRight);
    grid_->setComment(3, 4, u"note"_s);
    grid_->setHint(3, 4, u"hint"_s);
    grid_->setDimmed(3, 4, true);
    grid_->setBackground(3, 4, Qt::yellow);
    // The spy starts after the setup, so it counts only what clearing tells.
    QSignalSpy changes(grid_->model(), &QAbstractItemModel::dataChanged);
    grid_->clearCell(3, 4);
    QCOMPARE(grid_->cellText(3, 4), QString());
    QCOMPARE(grid_->cellNumber(3, 4), std::nullopt);
    QCOMPARE(grid_->comment(3, 4), QString());
    QCOMPARE(grid_->hint(3, 4), QString());
    QVERIFY(!grid_->isDimmed(3, 4));
    QVERIFY(!grid_->background(3, 4).isValid());
    // Alignment belongs to the layout of the grid and not to the contents, so it outlives the
    // clearing.
    QCOMPARE(grid_->alignment(3, 4), Qt::AlignRight);
    // Six things were removed, but the cell tells a single change.
    QCOMPARE(changes.size(), 1);
    grid_->clearCell(3, 4); // an empty cell is not told again
    grid_->clearCell(99, 99);
    QCOMPARE(changes.size(), 1);
}

// Clearing and aligning an area give each cell what the one-cell calls give it, touch
// nothing outside, tell one change over the area, and none when nothing changed.
void StringGridTest::areaChangesActAsEachCell() {
    // The reference grid. It gets the same contents as grid_ but is cleared and aligned one cell
    // at a time, and at the end the two must agree everywhere.
    StringGrid single;
    for (StringGrid* grid : {grid_, &single}) {
        grid->setColCount(6);
        grid->setRowCount(7);
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 6; ++column) {
                // The pattern mixes full, partly filled and empty cells. At column 2, row 4 the
                // sum is 6, so there is no number, yet the cell has a comment, a hint, dimming, a
                // background and right alignment.
                if ((row + column) % 3 != 0)
                    grid->setCellNumber(column, row, u"%1.5"_s.arg(row * 10 + column), row + 0.5);
                if (column == 2)
                    grid->setComment(column, row, u"note"_s);
                if (row == 4) {
                    grid->setHint(column, row, u"hint"_s);
                    grid->setDimmed(column, row, true);
                    grid->setBackground(column, row, Qt::yellow);
                }
                if (column % 2 == 0)
                    grid->setAlignment(column, row, Qt::AlignRight);
            }
    }
    QSignalSpy changes(grid_->model(), &QAbstractItemModel::dataChanged);
    // The four numbers are first column, first row, last column and last row, the last ones
    // included. This covers columns 1 to 4 and rows 3 to 9, cut to row 6.
    grid_->clearCells(1, 3, 4, 9); // rows beyond the grid are left out
    // The vertical part is dropped: the reference grid is given AlignRight alone, and both must
    // report the same alignment.
    grid_->setAlignments(1, 3, 4, 9, Qt::AlignRight | Qt::AlignVCenter);
    for (int row = 3; row < 7; ++row)
        for (int column = 1; column <= 4; ++column) {
            single.clearCell(column, row);
            single.setAlignment(column, row, Qt::AlignRight);
        }
    // The comparison runs over the whole grid, not just the area, so a change that spills over its
    // edge shows as well.
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 6; ++column) {
            const QString at = u"(%1,%2)"_s.arg(column).arg(row);
            QVERIFY2(grid_->cellText(column, row) == single.cellText(column, row), qPrintable(at));
            QVERIFY2(grid_->cellNumber(column, row) == single.cellNumber(column, row),
                     qPrintable(at));
            QVERIFY2(grid_->comment(column, row) == single.comment(column, row), qPrintable(at));
            QVERIFY2(grid_->hint(column, row) == single.hint(column, row), qPrintable(at));
            QVERIFY2(grid_->isDimmed(column, row) == single.isDimmed(column, row), qPrintable(at));
            QVERIFY2(grid_->background(column, row) == single.background(column, row),
                     qPrintable(at));
            QVERIFY2(grid_->alignment(column, row) == single.alignment(column, row),
                     qPrintable(at));
        }
    // One change for the clearing and one for the alignment, each over the cut area from row 3,
    // column 1 to row 6, column 4.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), grid_->model()->index(3, 1));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), grid_->model()->index(6, 4));
    // The cells are already empty and right-aligned, so repeating both calls tells nothing.
    grid_->clearCells(1, 3, 4, 6);
    grid_->setAlignments(1, 3, 4, 6, Qt::AlignRight);
    // The first column, 5, lies beyond the last, 3, so no cell is meant, although column 5 itself
    // does hold values that clearing would change.
    grid_->clearCells(5, 0, 3, 2); // an empty area
    QCOMPARE(changes.size(), 2);

    // In a batch the area joins the one change told at its end.
    grid_->setCellText(0, 0, u"x"_s);
    changes.clear();
    {
        const StringGrid::UpdateGuard batch(*grid_);
        grid_->setCellText(5, 1, u"y"_s);
        grid_->setAlignments(2, 2, 3, 5, Qt::AlignLeft);
    }
    QCOMPARE(changes.size(), 1);
    // The change covers the smallest rectangle around both edits: the cell at column 5, row 1 and
    // the area of columns 2 to 3, rows 2 to 5. Together they span rows 1 to 5 and columns 2 to 5.
    QCOMPARE(changes.at(0).at(0).toModelIndex(), grid_->model()->index(1, 2));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), grid_->model()->index(5, 5));
}

void StringGridTest::commentTooltipIsPlainText() {
    grid_->setCellText(0, 3, u"<b>Party</b>"_s);
    grid_->setComment(0, 3, u"<i>note</i> & more"_s);
    QCOMPARE(grid_->model()->index(3, 0).data().toString(), u"<b>Party</b>"_s);
    // Qt may read a tooltip as rich text, so the comment's markup signs must arrive escaped. The
    // cell text is handed out as it was written.
    const QString tip = grid_->model()->index(3, 0).data(Qt::ToolTipRole).toString();
    QVERIFY(tip.contains(u"&lt;i&gt;note&lt;/i&gt; &amp; more"_s));
    QVERIFY(!tip.contains(u"<i>"_s));
}

// The pointer resting on a cell with a comment shows the comment as written, on one
// line, not broken into a narrow column of words.
void StringGridTest::commentTooltipShowsOnOneLine() {
    const QString comment = u"Converted from GCV to NCV. Original value is: 51.4956467903226"_s;
    grid_->setCellText(3, 4, u"57.22"_s);
    grid_->setComment(3, 4, comment);
    const QRect cell = grid_->visualRect(grid_->model()->index(4, 3));
    // Sending the help event directly stands in for the pointer resting on the cell, so the test
    // need not wait for the tooltip delay.
    QHelpEvent rest(QEvent::ToolTip, cell.center(), grid_->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid_->viewport(), &rest);

    QLabel* tip = nullptr;
    // The tooltip may take a moment to appear, so the search is repeated until it succeeds or
    // times out. Qt's tooltip widget is a private class, hence the search by class name among the
    // top-level windows. The assignment inside the macro keeps the label for the checks below.
    QTRY_VERIFY((tip = [] {
                    for (QWidget* widget : QApplication::topLevelWidgets())
                        if (widget->inherits("QTipLabel") && widget->isVisible())
                            return qobject_cast<QLabel*>(widget);
                    return static_cast<QLabel*>(nullptr);
                }()) != nullptr);
    QCOMPARE(tip->text().contains(u"Original value is: 51.4956467903226"_s), true);
    const QFontMetrics metrics(tip->font());
    // Less than two line heights leaves room for one line plus margins only.
    QVERIFY2(tip->height() < 2 * metrics.lineSpacing(),
             qPrintable(u"tooltip %1 px high for lines of %2 px"_s.arg(tip->height())
                            .arg(metrics.lineSpacing())));
    // The label must also be wide enough for the whole comment, since one line alone could still
    // be cut off.
    QVERIFY(tip->width() >= metrics.horizontalAdvance(comment));
    // The tooltip is a window of its own and would otherwise stay behind for the next test.
    QToolTip::hideText();
}

void StringGridTest::looksAndBehaviour() {
    QCOMPARE(grid_->rowHeight(0), 21);
    // Rows added later must get the same height as those the grid began with.
    grid_->setRowCount(60);
    QCOMPARE(grid_->rowHeight(59), 21);
    QCOMPARE(grid_->font().pointSize(), 8);
    QVERIFY(grid_->horizontalHeader()->isHidden());
    QVERIFY(grid_->verticalHeader()->isHidden());
    // With fixed sections that cannot be moved, sizes change only through calls, and the position
    // of a column on screen follows its number.
    QCOMPARE(grid_->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(grid_->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QVERIFY(!grid_->horizontalHeader()->sectionsMovable());
    QVERIFY(!grid_->verticalHeader()->sectionsMovable());
    QCOMPARE(grid_->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!(grid_->model()->flags(grid_->model()->index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(grid_->wordWrap());
    QVERIFY(grid_->showGrid());

    // Typing into a cell changes nothing.
    grid_->setCurrentIndex(grid_->model()->index(3, 1));
    QTest::keyClicks(grid_, u"123"_s);
    QTest::keyClick(grid_, Qt::Key_F2);
    QCOMPARE(grid_->cellText(1, 3), QString());
}

void StringGridTest::floatFormat() {
    QCOMPARE(grid_->floatFormat(), u"%.2f"_s);
    // The locale decides the decimal sign, so it is set here to keep the result the same on every
    // machine.
    grid_->setLocale(QLocale::c());
    grid_->setFloat(1, 3, 100.0);
    QCOMPARE(grid_->cellText(1, 3), u"100.00"_s);
    QVERIFY(grid_->setFloatFormat(u"%.0f"_s));
    // No decimals are kept, so 2.6 is rounded to 3 and not cut to 2.
    grid_->setFloat(1, 3, 2.6);
    QCOMPARE(grid_->cellText(1, 3), u"3"_s);
    // A format that does not describe one floating-point number is refused, and the one set before
    // stays in force.
    QVERIFY(!grid_->setFloatFormat(u"%s%n"_s));
    QCOMPARE(grid_->floatFormat(), u"%.0f"_s);
    grid_->setLocale(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(grid_->setFloatFormat(u"%.3f"_s));
    // The German locale gives a decimal comma, and the three decimals are filled up with zeros.
    // There is no group separator: 1234,500 and not 1.234,500.
    QCOMPARE(grid_->formatFloat(1234.5), u"1234,500"_s);
}

void StringGridTest::autoSize() {
    grid_->setColCount(3);
    grid_->setRowCount(3);
    grid_->setCellText(0, 0, u"A long party name of some length"_s);
    grid_->setCellText(0, 1, u"Short"_s);
    grid_->setCellText(1, 1, u"1990"_s);
    // For a text of several lines the longest line decides the width, not the text as a whole.
    grid_->setCellText(2, 0, u"line one\nthe much longer line two"_s);
    const QFontMetrics metrics(grid_->font());
    grid_->autoSizeColumns();
    const int longWidth = metrics.horizontalAdvance(u"A long party name of some length"_s);
    QVERIFY(grid_->columnWidth(0) > longWidth);
    // The column is wider than the text by some padding, but by less than 20 pixels, which rules
    // out a width that is merely large.
    QVERIFY(grid_->columnWidth(0) < longWidth + 20);
    QVERIFY(grid_->columnWidth(1) > metrics.horizontalAdvance(u"1990"_s));
    QVERIFY(grid_->columnWidth(1) < grid_->columnWidth(0));
    QVERIFY(grid_->columnWidth(2) > metrics.horizontalAdvance(u"the much longer line two"_s));

    // A column can become narrower, and one column sizes alone.
    grid_->setCellText(0, 0, u"x"_s);
    grid_->setCellText(1, 1, u"a much wider cell text than before"_s);
    const int before = grid_->columnWidth(0);
    // The second argument is extra room, so the width must exceed that of the text by more than 10
    // pixels. Column 0 has a shorter text by now but keeps its width until it is sized itself.
    grid_->autoSizeColumn(1, 10);
    QCOMPARE(grid_->columnWidth(0), before);
    QVERIFY(grid_->columnWidth(1) >
            metrics.horizontalAdvance(u"a much wider cell text than before"_s) + 10);
    // Sizes from column 0 onwards. The widest text left there is "Short", so the column shrinks.
    grid_->autoSizeColumns(0);
    QVERIFY(grid_->columnWidth(0) < before);
    QVERIFY(grid_->columnWidth(0) > 0);
}

// Sizing all columns in one pass over the cells gives each the width it gets alone.
void StringGridTest::allColumnsSizeAsEachAlone() {
    // The list includes an empty text, one of two lines and one with a letter outside ASCII, cases
    // where a quick estimate of the width could differ from a full measurement.
    const QStringList texts{
        u"1990"_s,       u"12,345.67"_s,        QString(),  u"Hungary"_s,
        u"\u00c5land"_s, u"two\nlines of it"_s, u"-0.01"_s, u"A party name of some length"_s,
        u"NE"_s};
    grid_->setColCount(7);
    grid_->setRowCount(11);
    for (int row = 0; row < 11; ++row)
        for (int column = 0; column < 7; ++column)
            grid_->setCellText(column, row, texts.at((row * 7 + column * 3) % texts.size()));
    // The starts cover the whole grid, parts of it, the last column alone, a start just past the
    // end that sizes nothing, and a negative one that counts as 0.
    for (const int from : {0, 1, 3, 6, 7, -2}) {
        grid_->autoSizeColumns(from, 3);
        QList<int> together;
        for (int column = 0; column < 7; ++column)
            together << grid_->columnWidth(column);
        for (int column = std::max(from, 0); column < 7; ++column) {
            // The column is first made 5 pixels wide, so the sizing that follows has to set the
            // width itself and cannot pass by leaving it as it was.
            grid_->setColumnWidth(column, 5);
            grid_->autoSizeColumn(column, 3);
            QCOMPARE(grid_->columnWidth(column), together.at(column));
        }
        // Gives each column a different width, 30 to 36, so the next round cannot match on widths
        // left over from this one.
        for (int column = 0; column < 7; ++column)
            grid_->setColumnWidth(column, 30 + column);
    }
}

void StringGridTest::copyRangeWithKeyboard() {
    grid_->setColCount(4);
    grid_->setRowCount(4);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            grid_->setCellText(column, row, u"%1,%2"_s.arg(column).arg(row));
    // A tab separates cells in the copied text, so a cell that contains one has to be put in
    // quotes.
    grid_->setCellText(2, 2, u"tab\there"_s);
    grid_->setFocus();
    // From column 1, row 1 the two Shift keys extend the selection by one column and one row, to
    // the four cells of columns 1 to 2 and rows 1 to 2.
    grid_->setCurrentIndex(grid_->model()->index(1, 1));
    QTest::keyClick(grid_, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(grid_, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid_, Qt::Key_C, Qt::ControlModifier);
    // Tabs separate cells and each row ends with a line break, the last one too.
    QCOMPARE(QGuiApplication::clipboard()->text(), u"1,1\t2,1\n1,2\t\"tab\there\"\n"_s);
    // The range is also offered as HTML for programs that prefer it to plain text.
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());

    // Two cells apart (Ctrl+click on the frozen party column): the cells between are empty.
    grid_->selectionModel()->select(grid_->model()->index(0, 0),
                                    QItemSelectionModel::ClearAndSelect);
    // The selection model is used directly here to get two separate cells. The copied range is the
    // rectangle around them, so row 1 gives an empty line.
    grid_->selectionModel()->select(grid_->model()->index(2, 0), QItemSelectionModel::Select);
    QCOMPARE(grid_->selectedRangeText(), u"0,0\n\n0,2\n"_s);
}

void StringGridTest::copyRangeWithMouse() {
    grid_->setColCount(3);
    grid_->setRowCount(3);
    grid_->setCellText(0, 0, u"a"_s);
    grid_->setCellText(1, 0, u"b"_s);
    grid_->setCellText(0, 1, u"c"_s);
    grid_->setCellText(1, 1, u"d"_s);
    QWidget* viewport = grid_->viewport();
    const QPoint from = grid_->visualRect(grid_->model()->index(0, 0)).center();
    const QPoint to = grid_->visualRect(grid_->model()->index(1, 1)).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // The left button is passed as held, without which the move would not extend the selection.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    // The grid has a third row and column, which must stay out of the text.
    QCOMPARE(grid_->selectedRangeText(), u"a\tb\nc\td\n"_s);
    QTest::keyClick(grid_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"a\tb\nc\td\n"_s);
}

void StringGridTest::cutAndPasteChangeOnlyTheView() {
    grid_->setColCount(2);
    grid_->setRowCount(2);
    grid_->setCellText(0, 0, u"a"_s);
    grid_->setCellText(1, 0, u"b"_s);
    grid_->setFocus();
    grid_->setCurrentIndex(grid_->model()->index(0, 0));
    QTest::keyClick(grid_, Qt::Key_Right, Qt::ShiftModifier);
    // Cutting puts the text on the clipboard and then empties the cells it came from.
    QTest::keyClick(grid_, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"a\tb\n"_s);
    QCOMPARE(grid_->cellText(0, 0), QString());
    QCOMPARE(grid_->cellText(1, 0), QString());

    // A paste grows the grid to hold the text.
    QGuiApplication::clipboard()->setText(u"1\t2\t3\n4\t\"5\n6\"\t7\n"_s);
    grid_->setCurrentIndex(grid_->model()->index(1, 1));
    QTest::keyClick(grid_, Qt::Key_V, Qt::ControlModifier);
    // The paste starts at column 1, row 1, so it needs 1 + 3 = 4 columns and 1 + 2 = 3 rows, where
    // the grid had two of each.
    QCOMPARE(grid_->colCount(), 4);
    QCOMPARE(grid_->rowCountValue(), 3);
    QCOMPARE(grid_->cellText(1, 1), u"1"_s);
    QCOMPARE(grid_->cellText(3, 1), u"3"_s);
    QCOMPARE(grid_->cellText(2, 2), u"5\n6"_s);
    QCOMPARE(grid_->cellText(3, 2), u"7"_s);

    // A huge text grows the grid only so far.
    QGuiApplication::clipboard()->setText(QString(5000, u'\t') + u"1\n"_s.repeated(2000));
    grid_->setCurrentIndex(grid_->model()->index(0, 0));
    QTest::keyClick(grid_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(grid_->colCount(), 1024);
    // Besides the limit of 1024 columns the whole grid may have at most 2^20 cells, so at full
    // width no more than 1024 rows fit.
    QVERIFY(qsizetype(grid_->rowCountValue()) * grid_->colCount() <= qsizetype(1) << 20);
    // The second line of the text is a single 1, which lands in column 0 and leaves the cells
    // beside it alone.
    QCOMPARE(grid_->cellText(0, 1), u"1"_s);
    QCOMPARE(grid_->cellText(1, 1), u"1"_s); // from the paste before: only pasted cells change
    QCOMPARE(grid_->cellText(1, 0), QString());
}

void StringGridTest::selectionColours() {
    QCOMPARE(grid_->palette().color(QPalette::Active, QPalette::Highlight), QColor(182, 202, 234));
    // The colour is the same in an inactive window, so a selection does not fade when the user
    // turns to another one.
    QCOMPARE(grid_->palette().color(QPalette::Inactive, QPalette::Highlight),
             QColor(182, 202, 234));
    QCOMPARE(grid_->palette().color(QPalette::Active, QPalette::HighlightedText),
             QColor(Qt::black));
    QCOMPARE(grid_->selectionMode(), QAbstractItemView::ContiguousSelection);

    // The comment mark is drawn red in the top right corner of the cell.
    grid_->setColCount(2);
    grid_->setRowCount(2);
    grid_->setColumnWidth(1, 60);
    grid_->setComment(1, 1, u"note"_s);
    // Selection and current cell are removed because their colours or focus frame could cover the
    // pixels checked below.
    grid_->clearSelection();
    grid_->setCurrentIndex({});
    QTest::qWait(1);
    const QRect cell = grid_->visualRect(grid_->model()->index(1, 1));
    const QImage image = grid_->viewport()->grab().toImage();
    // One pixel in from the corner, which keeps clear of the cell's edge and the grid lines.
    QCOMPARE(image.pixelColor(cell.right() - 1, cell.top() + 1), QColor(Qt::red));
    // The opposite corner must not be red, so the mark is a mark and not a background.
    QVERIFY(image.pixelColor(cell.left() + 2, cell.bottom() - 2) != QColor(Qt::red));
    // The same corner of the cell above, which has no comment, shows that the red comes from the
    // comment.
    const QRect plain = grid_->visualRect(grid_->model()->index(0, 1));
    QVERIFY(image.pixelColor(plain.right() - 1, plain.top() + 1) != QColor(Qt::red));
}

void StringGridTest::batchedUpdates() {
    QSignalSpy changes(grid_->model(), &QAbstractItemModel::dataChanged);
    {
        // Guards may be nested. Only the end of the outermost one tells the change, so the count
        // is still 0 after the inner block has closed.
        const StringGrid::UpdateGuard outer(*grid_);
        {
            const StringGrid::UpdateGuard inner(*grid_);
            grid_->setCellText(2, 3, u"a"_s);
            grid_->setComment(5, 4, u"b"_s);
        }
        grid_->setAlignment(1, 7, Qt::AlignRight);
        QCOMPARE(changes.size(), 0);
        QCOMPARE(grid_->cellText(2, 3), u"a"_s); // written at once, told later
    }
    QCOMPARE(changes.size(), 1);
    // The edits at (2, 3), (5, 4) and (1, 7) are told as one rectangle: columns 1 to 5 and rows 3
    // to 7.
    QCOMPARE(changes.at(0).at(0).toModelIndex(), grid_->model()->index(3, 1));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), grid_->model()->index(7, 5));
    {
        const StringGrid::UpdateGuard shrinking(*grid_);
        grid_->setCellText(10, 40, u"x"_s);
        // The changed cell is in row 40 and goes away with the rows, so a change told for it would
        // name an index that no longer exists.
        grid_->setRowCount(5);
    }
    QCOMPARE(changes.size(), 1); // nothing of the change is left to tell
    // Outside a batch a write is told at once, which also shows that the guards above left no
    // batch open.
    grid_->setCellText(0, 0, u"c"_s);
    QCOMPARE(changes.size(), 2);
}

void StringGridTest::resizedGridShowsWhatAFullRepaintShows() {
    // A grid with frozen rows and columns in a raised panel, both keeping what they
    // painted when resized, as in the main window, inside a window that keeps its size:
    // each resize of the panel, smaller or larger along either side, scrolled or not,
    // leaves on screen what painting it all again gives.
    QWidget window;
    window.resize(800, 600);
    // The panel has no layout above it, so the test can set its size while the window's size stays
    // fixed.
    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    KeepContentsWhenResized(*panel);
    auto* grid = new StringGrid(panel);
    (new QVBoxLayout(panel))->addWidget(grid);
    grid->setColCount(30);
    grid->setRowCount(80);
    for (int column = 0; column < 30; ++column)
        for (int row = 0; row < 80; ++row)
            grid->setCellText(column, row, u"%1.%2"_s.arg(column).arg(row));
    grid->freezePanes(1, 2);
    panel->setGeometry(0, 0, 700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Reads the pixels that are on screen. Grabbing the widget instead would paint it afresh and
    // hide contents left over from before the resize.
    const auto shown = [&window] { return window.screen()->grabWindow(window.winId()).toImage(); };
    for (const bool scrolled : {false, true}) {
        if (scrolled) {
            // At the end of both ranges a larger viewport leaves less to scroll, so growing the
            // panel also shifts the cells.
            grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        }
        // From 700 x 500 the steps make the panel lower, then narrower, then larger both ways, and
        // at last wider but lower at once.
        for (const QSize size :
             {QSize(700, 300), QSize(500, 300), QSize(650, 520), QSize(720, 480)}) {
            panel->resize(size);
            QCoreApplication::processEvents();
            const QImage before = shown();
            QVERIFY(!before.isNull());
            // Paints everything again at once. If the resize left any pixel out of date, the
            // picture taken before differs from the one after.
            window.repaint();
            QVERIFY2(
                shown() == before,
                qPrintable(
                    u"%1 x %2, scrolled %3"_s.arg(size.width()).arg(size.height()).arg(scrolled)));
        }
    }
}

QTEST_MAIN(StringGridTest)
#include "tst_stringgrid.moc"
