/*
 * Paints a plain one-line text cell directly and hands every other kind to the style's full item
 * drawing. The direct path works in layers inside a saved painter state: the style's panel first,
 * the text over it, the focus frame last. Text and focus background take their colours from the
 * same palette group, chosen by the cell's state.
 */
#include "widgets/ViewItemPainting.h"

#include "widgets/TextAdvance.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace {

bool isOneLine(const QString& text) {
    return !text.contains(u'\n') && !text.contains(QChar::LineSeparator);
}

QPalette::ColorGroup colourGroupOf(const QStyleOptionViewItem& cell) {
    // Disabled is tested first, so a disabled cell keeps its disabled colours in an active window
    // too.
    if (!(cell.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return cell.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

void drawText(QPainter* painter, const QStyleOptionViewItem& cell, const QStyle* style) {
    // A style metric of 2 gives a margin of 3 on both sides, leaving 94 of a cell 100 wide.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
    const QFontMetrics& metrics = cell.fontMetrics;
    QString shown = cell.text;
    // The text is laid out once more to be drawn: its width is found only where it
    // places the text or may elide it, and the widths of numbers are summed.
    const Qt::Alignment horizontal = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
    // Judged on the visual alignment, because a right-to-left cell swaps left and right. Text at
    // the left that may not be elided goes on with width 0, which still gives the correct left
    // edge.
    const bool placedByWidth = (horizontal & Qt::AlignRight) == Qt::AlignRight ||
                               (horizontal & Qt::AlignHCenter) == Qt::AlignHCenter;
    const bool mayElide = cell.textElideMode != Qt::ElideNone;
    int width = placedByWidth || mayElide ? TextAdvance(metrics, shown) : 0;
    if (width > area.width() && mayElide) {
        shown = metrics.elidedText(shown, cell.textElideMode, area.width());
        // Measured again, since the shortened text would otherwise be placed by its old width.
        width = TextAdvance(metrics, shown);
    }
    // Takes the cell's own alignment, not the visual one: alignedRect applies the direction
    // itself, and a second swap would undo the first.
    const QRect at = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                         QSize(width, metrics.height()), area);
    const QPalette::ColorRole role =
        cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->setPen(cell.palette.color(colourGroupOf(cell), role));
    painter->setFont(cell.font);
    // A point given to drawText is the left end of the baseline, hence the ascent: top 10 and
    // ascent 12 draw at 22.
    painter->drawText(QPoint(at.left(), at.top() + metrics.ascent()), shown);
}

} // namespace

void PaintViewItem(QPainter* painter, const QStyleOptionViewItem& cell) {
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const auto others =
        QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
    if ((cell.features & others) || (cell.state & QStyle::State_Editing) || !isOneLine(cell.text)) {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        return;
    }
    painter->save();
    // Keeps text that is wider than the cell and not elided out of the neighbouring cells.
    painter->setClipRect(cell.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (!cell.text.isEmpty())
        drawText(painter, cell, style);
    if (cell.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the part common to all style options, such as state and palette; the copied
        // rectangle is replaced next.
        focus.QStyleOption::operator=(cell);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, widget);
        // Some styles draw the frame only with the keyboard flag set, so it is added however the
        // focus arrived.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = cell.palette.color(
            colourGroupOf(cell),
            cell.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}
