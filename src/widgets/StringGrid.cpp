/*
 * Shows a grid of text cells as a table view over its own model and adds frozen panes, number
 * formatting, column sizing and the clipboard. The cell accessors hand straight on to the model.
 * Copy, cut and paste first reduce the selection to one rectangle, then read or write cells
 * through the model. Cut and paste hold their cell changes in one batch with an UpdateGuard. The
 * frozen panes exist only after freezePanes(), and scrollTo() behaves like that of a plain table
 * view until then.
 */
#include "widgets/StringGrid.h"

#include "widgets/FrozenPanes.h"
#include "widgets/KeptContents.h"
#include "widgets/StringGridDelegate.h"
#include "widgets/StringGridModel.h"
#include "widgets/TabSeparatedText.h"
#include "widgets/TextWidthCache.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>

namespace {

constexpr int cellMargin = 4; // on each side of the text
const QString defaultFloatFormat = QStringLiteral("%.2f");

QFont gridFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

// Both ends are inclusive: left 2 and right 4 make 3 columns. The default, with right -1 before
// left 0, is empty; the counts mean something only when isEmpty() is false.
struct Range {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool isEmpty() const { return right < left || bottom < top; }
    qsizetype rowCount() const { return bottom - top + 1; }
    int columnCount() const { return right - left + 1; }
};

// Gives the smallest rectangle round the selected ranges: columns 1 to 2 and 4 to 5 yield 1 to 5.
// With nothing selected the current cell stands in, and without one the range stays empty.
Range selectedRange(const QItemSelectionModel* selection) {
    Range range;
    const QItemSelection ranges = selection->selection();
    if (ranges.isEmpty()) {
        const QModelIndex current = selection->currentIndex();
        if (current.isValid())
            range = {current.column(), current.row(), current.column(), current.row()};
        return range;
    }
    range = {ranges.front().left(), ranges.front().top(), ranges.front().right(),
             ranges.front().bottom()};
    for (const QItemSelectionRange& r : ranges) {
        range.left = std::min(range.left, r.left());
        range.top = std::min(range.top, r.top());
        range.right = std::max(range.right, r.right());
        range.bottom = std::max(range.bottom, r.bottom());
    }
    return range;
}

// The texts of the range's cells, (0, 0) its top left cell; a cell between the ranges of
// a selection of several (Ctrl+click) is left empty.
CellTextFunction cellsOf(const StringGridModel& model, const Range& range,
                         const QItemSelectionModel* selection) {
    const bool several = selection->selection().size() > 1;
    // The function keeps a reference to the model and the selection pointer, so it must be used
    // while both live; the range is copied.
    return [&model, range, selection, several](qsizetype row, int column) {
        const int gridColumn = range.left + column;
        const int gridRow = range.top + static_cast<int>(row);
        if (several && !selection->isSelected(model.index(gridRow, gridColumn)))
            return QString();
        return model.cellText(gridColumn, gridRow);
    };
}

} // namespace

const QColor StringGrid::selectionColor = QColor(182, 202, 234);

// The default format must be one that FloatFormat::parse() accepts, because the result is used
// directly.
StringGrid::StringGrid(QWidget* parent)
    : QTableView(parent), model_(new StringGridModel(this)), floatFormatText_(defaultFloatFormat),
      floatFormat_(*FloatFormat::parse(defaultFloatFormat)) {
    setModel(model_);
    setItemDelegate(new StringGridDelegate(this));
    setFont(gridFont());

    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setDefaultSectionSize(defaultColumnWidth);
    // Room for both margins and the grid line: 2 * 4 + 1 = 9 pixels.
    horizontalHeader()->setMinimumSectionSize(2 * cellMargin + 1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionsMovable(false);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fixedRowHeight);

    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false); // Tab moves on to the next control
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setCornerButtonEnabled(false);
    setSortingEnabled(false);
    setDragEnabled(false);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: #c0c0c0; }"));

    QPalette colours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, selectionColor);
        colours.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    setPalette(colours);
    // A resize leaves the cells in sight where they are (the chart dock opening below
    // the grid): only what it uncovers is painted.
    KeepContentsWhenResized(*this);
    // The cells are painted on the viewport and the frame on the grid, so each needs its own call.
    // The viewport is no QFrame, and its resizes therefore add no edge strips.
    KeepContentsWhenResized(*viewport());
    model_->setColCount(15);
    model_->setRowCount(45);
}

StringGrid::~StringGrid() = default;

// New panes are made only when a count changes; a repeated call with the same counts just calls
// sync() on the existing ones.
void StringGrid::freezePanes(int columns, int rows) {
    if (frozenPanes_ == nullptr || columns != frozenColumns_ || rows != frozenRows_) {
        delete frozenPanes_;
        frozenPanes_ = new FrozenPanes(this, columns, rows);
        frozenColumns_ = columns;
        frozenRows_ = rows;
    }
    frozenPanes_->sync();
}

void StringGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (frozenPanes_ == nullptr || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // A frozen cell is always in sight: the grid scrolls only along its other axis.
    const bool frozenColumn = index.column() < frozenColumns_;
    const bool frozenRow = index.row() < frozenRows_;
    if (frozenColumn && frozenRow)
        return;
    // For a frozen row the first row in sight below the frozen ones takes its place, so that the
    // grid has little cause to scroll vertically. rowAt() gives -1 where there is no row, and the
    // lower bound then makes it the first unfrozen row.
    const int row =
        frozenRow ? std::max(rowAt(frozenPanes_->frozenHeight() + 1), frozenRows_) : index.row();
    const int column = frozenColumn
                           ? std::max(columnAt(frozenPanes_->frozenWidth() + 1), frozenColumns_)
                           : index.column();
    QTableView::scrollTo(model()->index(row, column), hint);
    // A cell that came to lie under the frozen rows or columns is brought out from under
    // them, so that the cursor never moves out of sight.
    if (!frozenRow)
        while (verticalScrollBar()->value() > 0 &&
               rowViewportPosition(row) < frozenPanes_->frozenHeight())
            verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    // Stepping by one works whether the scroll bar counts cells or pixels. The loop ends when the
    // column is clear of the frozen ones, or at 0, where nothing is left to scroll back.
    if (!frozenColumn)
        while (horizontalScrollBar()->value() > 0 &&
               columnViewportPosition(column) < frozenPanes_->frozenWidth())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - 1);
}

// Pairs beginUpdate() with endUpdate() by scope, so an early return cannot leave the batch open.
// It refers to the grid's model and so must not outlive the grid.
StringGrid::UpdateGuard::UpdateGuard(StringGrid& grid) : model_(*grid.model_) {
    model_.beginUpdate();
}

StringGrid::UpdateGuard::~UpdateGuard() {
    model_.endUpdate();
}

int StringGrid::colCount() const {
    return model_->colCount();
}
int StringGrid::rowCountValue() const {
    return model_->rowCountValue();
}
void StringGrid::setColCount(int count) {
    model_->setColCount(count);
}
void StringGrid::setRowCount(int count) {
    model_->setRowCount(count);
}

// The cell accessors take the column before the row, the reverse of the order in model_->index();
// both are int, so the compiler does not notice a swap.
QString StringGrid::cellText(int column, int row) const {
    return model_->cellText(column, row);
}
void StringGrid::setCellText(int column, int row, QString text) {
    model_->setCellText(column, row, std::move(text));
}
void StringGrid::setCellNumber(int column, int row, QString text, double number) {
    model_->setCellNumber(column, row, std::move(text), number);
}
std::optional<double> StringGrid::cellNumber(int column, int row) const {
    return model_->cellNumber(column, row);
}
Qt::Alignment StringGrid::alignment(int column, int row) const {
    return model_->alignment(column, row);
}
void StringGrid::setAlignment(int column, int row, Qt::Alignment horizontal) {
    model_->setAlignment(column, row, horizontal);
}
QString StringGrid::comment(int column, int row) const {
    return model_->comment(column, row);
}
void StringGrid::setComment(int column, int row, QString text) {
    model_->setComment(column, row, std::move(text));
}
void StringGrid::removeComment(int column, int row) {
    model_->removeComment(column, row);
}
bool StringGrid::isDimmed(int column, int row) const {
    return model_->isDimmed(column, row);
}
void StringGrid::setDimmed(int column, int row, bool dimmed) {
    model_->setDimmed(column, row, dimmed);
}

QColor StringGrid::background(int column, int row) const {
    return model_->background(column, row);
}
void StringGrid::setBackground(int column, int row, const QColor& colour) {
    model_->setBackground(column, row, colour);
}
QString StringGrid::hint(int column, int row) const {
    return model_->hint(column, row);
}
void StringGrid::setHint(int column, int row, const QString& hint) {
    model_->setHint(column, row, hint);
}
void StringGrid::clearCell(int column, int row) {
    model_->clearCell(column, row);
}
void StringGrid::clearCells(int left, int top, int right, int bottom) {
    model_->clearCells(left, top, right, bottom);
}
void StringGrid::setAlignments(int left, int top, int right, int bottom, Qt::Alignment horizontal) {
    model_->setAlignments(left, top, right, bottom, horizontal);
}

void StringGrid::selectCell(int column, int row) {
    const QModelIndex cell = model_->index(row, column);
    if (!cell.isValid())
        return;
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    scrollTo(cell);
}

// Parses before storing, so a refused format leaves the old text and the old parsed form together.
// Cells already filled are not rewritten; the new format serves later calls of formatFloat().
bool StringGrid::setFloatFormat(const QString& format) {
    const auto parsed = FloatFormat::parse(format);
    if (!parsed)
        return false;
    floatFormat_ = *parsed;
    floatFormatText_ = format;
    return true;
}

QString StringGrid::formatFloat(double value) const {
    return floatFormat_.format(value, locale());
}

void StringGrid::setFloat(int column, int row, double value) {
    setCellNumber(column, row, formatFloat(value), value);
}

int StringGrid::textWidth(const QString& text, TextWidthCache& widths) {
    if (text.isEmpty())
        return 0;
    if (!text.contains(u'\n'))
        return widths.width(text);
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, widths.width(line));
    return widest;
}

// A text 50 pixels wide with 10 extra gives 50 + 8 + 1 + 10 = 69; a negative extra counts as 0 and
// cannot cut into the text.
void StringGrid::sizeColumn(int column, int contentWidth, int extraWidth) {
    // The grid line takes one pixel of the column.
    setColumnWidth(column, contentWidth + 2 * cellMargin + 1 + std::max(extraWidth, 0));
}

void StringGrid::autoSizeColumn(int column, int extraWidth) {
    if (column < 0 || column >= colCount())
        return;
    TextWidthCache widths(font());
    int widest = 0;
    for (int row = 0; row < model_->rowCountValue(); ++row)
        widest = std::max(widest, textWidth(model_->textAt(column, row), widths));
    sizeColumn(column, widest, extraWidth);
}

void StringGrid::autoSizeColumns(int fromColumn, int extraWidth) {
    const int first = std::max(fromColumn, 0);
    if (first >= colCount())
        return;
    // One measure of the font for all columns: years and numbers repeat across them. The
    // cells are read row by row, as they lie in memory, and in place.
    TextWidthCache widths(font());
    // Slot 0 belongs to the first column sized: starting from column 3, column 5 uses slot 2. The
    // early return above keeps the size from being zero or negative.
    std::vector<int> widest(static_cast<size_t>(colCount() - first), 0);
    for (int row = 0; row < model_->rowCountValue(); ++row)
        for (int column = first; column < colCount(); ++column) {
            int& width = widest[static_cast<size_t>(column - first)];
            width = std::max(width, textWidth(model_->textAt(column, row), widths));
        }
    for (int column = first; column < colCount(); ++column)
        sizeColumn(column, widest[static_cast<size_t>(column - first)], extraWidth);
}

QString StringGrid::selectedRangeText() const {
    const Range range = selectedRange(selectionModel());
    if (range.isEmpty())
        return {};
    return TabSeparatedText(range.rowCount(), range.columnCount(),
                            cellsOf(*model_, range, selectionModel()));
}

void StringGrid::copySelection() const {
    const Range range = selectedRange(selectionModel());
    if (range.isEmpty())
        return;
    const CellTextFunction cells = cellsOf(*model_, range, selectionModel());
    // Given as plain text and as an HTML table, so that the receiving program can take the form it
    // handles; the clipboard takes ownership of the object.
    auto* mime = new QMimeData;
    mime->setText(TabSeparatedText(range.rowCount(), range.columnCount(), cells));
    mime->setHtml(HtmlTableText(range.rowCount(), range.columnCount(), cells));
    QGuiApplication::clipboard()->setMimeData(mime);
}

void StringGrid::cutSelection() {
    const Range range = selectedRange(selectionModel());
    if (range.isEmpty())
        return;
    // Must come before the clearing, since it reads the texts from the model.
    copySelection();
    const UpdateGuard batch(*this);
    for (int row = range.top; row <= range.bottom; ++row)
        for (int column = range.left; column <= range.right; ++column)
            model_->setCellText(column, row, QString());
}

void StringGrid::pasteAtSelection() {
    const Range range = selectedRange(selectionModel());
    const QList<QStringList> rows = ParseTabSeparatedText(QGuiApplication::clipboard()->text());
    if (rows.isEmpty())
        return;
    // Without a selection or a current cell the text goes in at the top left corner.
    const int left = range.isEmpty() ? 0 : range.left;
    const int top = range.isEmpty() ? 0 : range.top;
    qsizetype widest = 0;
    for (const QStringList& row : rows)
        widest = std::max(widest, row.size());
    // A paste grows the grid to hold the text, but a huge clipboard text does not make
    // a grid of more than maxPastedCells: what lies beyond is left out.
    constexpr qsizetype maxPastedCells = qsizetype(1) << 20;
    constexpr qsizetype maxColumns = 1024;
    const qsizetype neededColumns = std::min<qsizetype>(left + widest, maxColumns);
    // A grid already larger than the limit keeps its size as the budget, so a paste inside it is
    // not cut short.
    const qsizetype cellBudget =
        std::max<qsizetype>(maxPastedCells, qsizetype(rowCountValue()) * colCount());
    const qsizetype columns = std::max<qsizetype>(neededColumns, colCount());
    // In a grid of 15 columns and 45 rows, 100000 rows of 20 cells pasted at the top left need 20
    // columns; 1048576 / 20 leaves 52428 rows, and the rest is dropped.
    const qsizetype neededRows = std::min<qsizetype>(top + rows.size(), cellBudget / columns);
    if (neededColumns > colCount())
        setColCount(static_cast<int>(neededColumns));
    if (neededRows > rowCountValue())
        setRowCount(static_cast<int>(neededRows));
    const UpdateGuard batch(*this);
    // The bounds are read from the grid as it now is, so text beyond the limits falls away. A
    // short row leaves the cells to its right untouched.
    for (qsizetype r = 0; r < rows.size() && top + r < rowCountValue(); ++r)
        for (qsizetype c = 0; c < rows[r].size() && left + c < colCount(); ++c)
            model_->setCellText(left + static_cast<int>(c), top + static_cast<int>(r), rows[r][c]);
}

// Matches the platform's own shortcuts for copy, cut and paste. Accepting the event keeps it from
// going on to the parent widget; other keys get the table view's usual handling.
void StringGrid::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        copySelection();
        event->accept();
    } else if (event == QKeySequence::Cut) {
        cutSelection();
        event->accept();
    } else if (event == QKeySequence::Paste) {
        pasteAtSelection();
        event->accept();
    } else {
        QTableView::keyPressEvent(event);
    }
}
