/*
 * Keeps the cells as a vector of rows and tells attached views what changed through the Qt model
 * signals. The single-cell setters check the bounds, return early when nothing differs, store the
 * value and call changed(). That either emits dataChanged at once or, between beginUpdate() and
 * endUpdate(), widens one dirty rectangle, which the outermost endUpdate() emits. Area operations
 * take the same two ways through changeArea(). Views read the result back through data(), which
 * serves everything but the numbers; those are reached through cellNumber() alone.
 */
#include "widgets/StringGridModel.h"

#include <QStringList>

StringGridModel::StringGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void StringGridModel::setColCount(int count) {
    count = std::max(count, 1);
    if (count == colCount_)
        return;
    const bool growing = count > colCount_;
    // Qt wants the first and last affected column, both inclusive, before the storage changes:
    // growing from 3 to 5 inserts 3 to 4, shrinking from 5 to 3 removes 3 to 4.
    if (growing)
        beginInsertColumns({}, colCount_, count - 1);
    else
        beginRemoveColumns({}, count, colCount_ - 1);
    colCount_ = count;
    // Every row must hold exactly colCount_ cells, because contains() checks a column against
    // colCount_ and not against the row itself.
    for (auto& row : rows_)
        row.resize(static_cast<size_t>(count));
    if (growing)
        endInsertColumns();
    else
        endRemoveColumns();
}

void StringGridModel::setRowCount(int count) {
    count = std::max(count, 0);
    const int current = rowCountValue();
    if (count == current)
        return;
    const bool growing = count > current;
    if (growing)
        beginInsertRows({}, current, count - 1);
    else
        beginRemoveRows({}, count, current - 1);
    // New rows start with colCount_ default cells; rows that stay keep theirs. The end call must
    // follow, since views may read the new size as soon as it is made.
    rows_.resize(static_cast<size_t>(count), std::vector<Cell>(static_cast<size_t>(colCount_)));
    if (growing)
        endInsertRows();
    else
        endRemoveRows();
}

bool StringGridModel::contains(int column, int row) const {
    return column >= 0 && column < colCount_ && row >= 0 && row < rowCountValue();
}

// Does no bounds check, so callers test contains() first. The reference holds only until the rows
// or columns are resized.
StringGridModel::Cell& StringGridModel::cellAt(int column, int row) {
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void StringGridModel::changed(int column, int row, std::initializer_list<int> roles) {
    if (updateDepth_ > 0) {
        // A right edge left of the left edge means that nothing is noted yet, so the first change
        // sets the rectangle instead of widening it. Changes at (2, 5) and then (4, 1) give
        // columns 2 to 4 and rows 1 to 5, including cells between them that did not change.
        if (dirtyRight_ < dirtyLeft_) {
            dirtyLeft_ = dirtyRight_ = column;
            dirtyTop_ = dirtyBottom_ = row;
        } else {
            dirtyLeft_ = std::min(dirtyLeft_, column);
            dirtyRight_ = std::max(dirtyRight_, column);
            dirtyTop_ = std::min(dirtyTop_, row);
            dirtyBottom_ = std::max(dirtyBottom_, row);
        }
        return;
    }
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, QList<int>(roles));
}

void StringGridModel::beginUpdate() {
    ++updateDepth_;
}

void StringGridModel::endUpdate() {
    // An end without a begin is ignored, and an inner end of nested calls only lowers the depth.
    if (updateDepth_ == 0 || --updateDepth_ > 0)
        return;
    if (dirtyRight_ < dirtyLeft_)
        return;
    // The grid may have shrunk since the change was noted.
    const int right = std::min(dirtyRight_, colCount_ - 1);
    const int bottom = std::min(dirtyBottom_, rowCountValue() - 1);
    // With columns 2 to 4 noted and the grid since cut to 3 columns, only column 2 is told; cut to
    // 2 columns, nothing is. No roles are passed, which Qt takes as any role may have changed,
    // since the batch did not record them.
    if (dirtyLeft_ <= right && dirtyTop_ <= bottom)
        emit dataChanged(index(dirtyTop_, dirtyLeft_), index(bottom, right));
    // Back to the empty rectangle, so that the next batch does not include this one's cells.
    dirtyLeft_ = dirtyTop_ = 0;
    dirtyRight_ = dirtyBottom_ = -1;
}

QString StringGridModel::cellText(int column, int row) const {
    return contains(column, row) ? rows_[static_cast<size_t>(row)][static_cast<size_t>(column)].text
                                 : QString();
}

void StringGridModel::setCellText(int column, int row, QString text) {
    if (!contains(column, row))
        return;
    Cell& cell = cellAt(column, row);
    // Dropped before the comparison, so that setting the same text again still turns a number cell
    // into a plain text cell.
    cell.number.reset();
    if (cell.text == text)
        return;
    cell.text = std::move(text);
    changed(column, row, {Qt::DisplayRole});
}

void StringGridModel::setCellNumber(int column, int row, QString text, double number) {
    if (!contains(column, row))
        return;
    // The text goes first because setCellText() clears the number; the other order would lose it.
    setCellText(column, row, std::move(text));
    cellAt(column, row).number = number;
}

std::optional<double> StringGridModel::cellNumber(int column, int row) const {
    if (!contains(column, row))
        return std::nullopt;
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)].number;
}

Qt::Alignment StringGridModel::alignment(int column, int row) const {
    return contains(column, row)
               ? rows_[static_cast<size_t>(row)][static_cast<size_t>(column)].alignment
               : Qt::Alignment(Qt::AlignLeft);
}

void StringGridModel::setAlignment(int column, int row, Qt::Alignment horizontal) {
    if (!contains(column, row))
        return;
    Cell& cell = cellAt(column, row);
    // Only the horizontal bits are kept, so AlignRight | AlignVCenter is stored, and compared, as
    // AlignRight.
    horizontal &= Qt::AlignHorizontal_Mask;
    if (cell.alignment == horizontal)
        return;
    cell.alignment = horizontal;
    changed(column, row, {Qt::TextAlignmentRole});
}

QString StringGridModel::comment(int column, int row) const {
    return contains(column, row)
               ? rows_[static_cast<size_t>(row)][static_cast<size_t>(column)].comment
               : QString();
}

void StringGridModel::setComment(int column, int row, QString text) {
    if (!contains(column, row))
        return;
    Cell& cell = cellAt(column, row);
    if (cell.comment == text)
        return;
    cell.comment = std::move(text);
    // A comment shows in two places, the tooltip and the delegate's mark, so both roles are told.
    changed(column, row, {Qt::ToolTipRole, CommentRole});
}

void StringGridModel::removeComment(int column, int row) {
    setComment(column, row, QString());
}

bool StringGridModel::isDimmed(int column, int row) const {
    return contains(column, row) &&
           rows_[static_cast<size_t>(row)][static_cast<size_t>(column)].dimmed;
}

void StringGridModel::setDimmed(int column, int row, bool dimmed) {
    if (!contains(column, row))
        return;
    Cell& cell = cellAt(column, row);
    if (cell.dimmed == dimmed)
        return;
    cell.dimmed = dimmed;
    changed(column, row, {DimmedRole});
}

QColor StringGridModel::background(int column, int row) const {
    return contains(column, row)
               ? rows_[static_cast<size_t>(row)][static_cast<size_t>(column)].background
               : QColor();
}

void StringGridModel::setBackground(int column, int row, const QColor& colour) {
    if (!contains(column, row))
        return;
    Cell& cell = cellAt(column, row);
    if (cell.background == colour)
        return;
    cell.background = colour;
    changed(column, row, {Qt::BackgroundRole});
}

QString StringGridModel::hint(int column, int row) const {
    return contains(column, row) ? rows_[static_cast<size_t>(row)][static_cast<size_t>(column)].hint
                                 : QString();
}

void StringGridModel::setHint(int column, int row, const QString& hint) {
    if (!contains(column, row))
        return;
    Cell& cell = cellAt(column, row);
    if (cell.hint == hint)
        return;
    cell.hint = hint;
    changed(column, row, {Qt::ToolTipRole});
}

bool StringGridModel::clear(Cell& cell) {
    // The number goes without counting as a change: data() does not serve it, so its loss alone
    // gives views nothing to redraw.
    cell.number.reset();
    if (cell.text.isEmpty() && cell.comment.isEmpty() && cell.hint.isEmpty() &&
        !cell.background.isValid() && !cell.dimmed)
        return false;
    cell.text.clear();
    cell.comment.clear();
    cell.hint.clear();
    cell.background = QColor();
    cell.dimmed = false;
    return true;
}

void StringGridModel::clearCell(int column, int row) {
    // The order of the tests matters, as cellAt() may be reached only for a cell inside the grid.
    // A cell that was already empty sends no signal.
    if (contains(column, row) && clear(cellAt(column, row)))
        changed(column, row,
                {Qt::DisplayRole, Qt::ToolTipRole, CommentRole, DimmedRole, Qt::BackgroundRole});
}

template <typename Change>
void StringGridModel::changeArea(int left, int top, int right, int bottom,
                                 std::initializer_list<int> roles, const Change& change) {
    // Clipping lets callers pass generous ranges: columns -2 to 99 in a grid of 5 become 0 to 4.
    // An area wholly outside, or with its edges reversed, ends up empty and is left alone.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, colCount_ - 1);
    bottom = std::min(bottom, rowCountValue() - 1);
    if (left > right || top > bottom)
        return;
    bool any = false;
    for (int row = top; row <= bottom; ++row) {
        std::vector<Cell>& cells = rows_[static_cast<size_t>(row)];
        // change() stands before || so that it runs for each cell; with any in front, the loop
        // would stop changing cells after the first success.
        for (int column = left; column <= right; ++column)
            any = change(cells[static_cast<size_t>(column)]) || any;
    }
    if (!any)
        return;
    if (updateDepth_ > 0) {
        // As if each cell had been told: the two corners span the same range.
        changed(left, top, roles);
        changed(right, bottom, roles);
        return;
    }
    // The signal covers the whole clipped area even if a single cell in it changed.
    emit dataChanged(index(top, left), index(bottom, right), QList<int>(roles));
}

void StringGridModel::clearCells(int left, int top, int right, int bottom) {
    changeArea(left, top, right, bottom,
               {Qt::DisplayRole, Qt::ToolTipRole, CommentRole, DimmedRole, Qt::BackgroundRole},
               [](Cell& cell) { return clear(cell); });
}

void StringGridModel::setAlignments(int left, int top, int right, int bottom,
                                    Qt::Alignment horizontal) {
    // Masked before the lambda captures it, so that the comparison with the stored horizontal bits
    // can match.
    horizontal &= Qt::AlignHorizontal_Mask;
    changeArea(left, top, right, bottom, {Qt::TextAlignmentRole}, [horizontal](Cell& cell) {
        if (cell.alignment == horizontal)
            return false;
        cell.alignment = horizontal;
        return true;
    });
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    // A table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : rowCountValue();
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colCount_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    // Refuses an invalid index, one of another model and one beyond the current size, so the
    // unchecked access below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Cell& cell = rows_[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::TextAlignmentRole:
        // The vertical part is added here because the setters store horizontal bits only.
        return (cell.alignment | Qt::AlignTop).toInt();
    case Qt::ToolTipRole: {
        // Tooltips take text that looks like markup as rich text: escape it so that a
        // comment always shows as written. A rich-text tooltip is broken into a narrow
        // column of words, so the comment keeps its own lines, unbroken.
        QStringList lines;
        for (const QString* text : {&cell.comment, &cell.hint})
            if (!text->isEmpty())
                lines << text->toHtmlEscaped();
        // With neither comment nor hint the variant is empty, so no tooltip appears. Otherwise the
        // comment comes first and the hint starts on a new line, which the pre style preserves.
        return lines.isEmpty() ? QVariant()
                               : QVariant(QStringLiteral("<p style='white-space:pre'>") +
                                          lines.join(u'\n') + QStringLiteral("</p>"));
    }
    case Qt::BackgroundRole:
        // An unset colour is answered with an empty variant and not an invalid QColor, so that
        // views fall back to their own background.
        return cell.background.isValid() ? QVariant(cell.background) : QVariant();
    case CommentRole:
        return cell.comment;
    case DimmedRole:
        return cell.dimmed;
    default:
        return {};
    }
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // ItemIsEditable is left out, which keeps views from opening an editor on a cell.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
