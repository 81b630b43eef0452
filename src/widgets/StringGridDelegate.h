#pragma once

#include <QStyledItemDelegate>

// Draws a string grid cell: the focused cell like the rest of the selection, without a
// focus frame, and a small red triangle in the top right corner of a cell that has a
// comment. A dimmed cell shows its text in grey italics.
class StringGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int commentMarkSize = 6;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
