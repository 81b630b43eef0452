#pragma once

#include <QStyleOptionViewItem>

class QPainter;

// Draws a view's cell as its style draws an item (the panel with the selection, the
// text, the focus frame), the text of one line on its own: the style lays out a text
// document for each cell twice, for its size and for its lines, which is most of the
// time a grid takes to paint. A cell with an icon, a check box, a text of several lines
// or an editor is left to the style. The option is one that the delegate has filled in
// for the cell (initStyleOption).
void PaintViewItem(QPainter* painter, const QStyleOptionViewItem& cell);
