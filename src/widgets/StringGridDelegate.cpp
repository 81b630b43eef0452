/*
 * Paints a cell in two layers: the ordinary item from adjusted style options, then the comment
 * mark over it. paint() calls initStyleOption() itself on its own copy of the option, and both
 * read the model's roles afresh.
 */
#include "widgets/StringGridDelegate.h"

#include "widgets/StringGridModel.h"
#include "widgets/ViewItemPainting.h"

#include <QPainter>
#include <QPainterPath>

void StringGridDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(StringGridModel::DimmedRole).toBool())
        return;
    option->font.setItalic(true);
    const QColor grey = option->palette.color(QPalette::Disabled, QPalette::Text);
    option->palette.setColor(QPalette::Text, grey);
    // HighlightedText is greyed as well, so a dimmed cell stays grey while selected.
    option->palette.setColor(QPalette::HighlightedText, grey);
}

void StringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem plain = option;
    plain.state &= ~QStyle::State_HasFocus;
    initStyleOption(&plain, index);
    PaintViewItem(painter, plain);

    if (index.data(StringGridModel::CommentRole).toString().isEmpty())
        return;
    const QRect cell = option.rect;
    QPainterPath mark;
    // QRect::right() is the last pixel inside, hence the + 1: a cell at x 0, 64 wide, gets its
    // mark from x 58 to 64.
    mark.moveTo(cell.right() + 1 - commentMarkSize, cell.top());
    mark.lineTo(cell.right() + 1, cell.top());
    mark.lineTo(cell.right() + 1, cell.top() + commentMarkSize);
    mark.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillPath(mark, Qt::red);
    painter->restore();
}
