#include "widgets/DataGridDelegate.h"

#include "widgets/GroupingModel.h"
#include "widgets/RowTableModel.h"

DataGridDelegate::DataGridDelegate(const GroupingModel* model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model)
{
}

void DataGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->font = cellFont(index, option->font);
    option->fontMetrics = QFontMetrics(option->font);
}

QFont DataGridDelegate::cellFont(const QModelIndex& index, const QFont& base) const
{
    QFont font = base;
    if (!hook_) return font;
    const qsizetype row = model_->sourceRow(index);
    const QueryResult* rows = model_->sourceModel()->rows();
    if (row >= 0 && rows) hook_(*rows, row, font);
    return font;
}

QSize DataGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (rowHeight_ > 0) size.setHeight(rowHeight_);
    return size;
}
