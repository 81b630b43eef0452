/*
 * Puts the font left by the row hook into the style option, so that measuring and painting work
 * with the same font. Both pass through initStyleOption: paint calls it on a copy of the option,
 * and the base class's sizeHint calls it too. The grouping model first translates the view index
 * to a source row.
 */
#include "widgets/DataGridDelegate.h"

#include "widgets/GroupingModel.h"
#include "widgets/RowTableModel.h"
#include "widgets/ViewItemPainting.h"

DataGridDelegate::DataGridDelegate(const GroupingModel* model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

void DataGridDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->font = cellFont(index, option->font);
    // The metrics do not follow the font by themselves; left alone, they would still describe the
    // old one.
    option->fontMetrics = QFontMetrics(option->font);
}

QFont DataGridDelegate::cellFont(const QModelIndex& index, const QFont& base) const {
    const qsizetype row = model_->sourceRow(index);
    // A negative source row keeps the base font and never reaches the hook.
    return row >= 0 ? rowFont(row, base) : base;
}

QFont DataGridDelegate::rowFont(qsizetype sourceRow, const QFont& base) const {
    QFont font = base;
    const QueryResult* rows = model_->sourceModel()->rows();
    if (hook_ && rows && sourceRow >= 0 && sourceRow < rows->rowCount())
        hook_(*rows, sourceRow, font);
    return font;
}

QSize DataGridDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (rowHeight_ > 0)
        size.setHeight(rowHeight_);
    return size;
}

void DataGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    PaintViewItem(painter, cell);
}
