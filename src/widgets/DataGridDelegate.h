#pragma once

#include "core/QueryResult.h"

#include <QStyledItemDelegate>

#include <functional>

class GroupingModel;

// Draws the cells of a data grid: hands the font of each data row to the grid's row
// hook (for instance to set italics), and gives every row the same height.
class DataGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using RowFontHook = std::function<void(const QueryResult& rows, qsizetype row, QFont& font)>;

    DataGridDelegate(const GroupingModel* model, QObject* parent = nullptr);

    void setRowFontHook(RowFontHook hook) { hook_ = std::move(hook); }
    bool hasRowFontHook() const { return static_cast<bool>(hook_); }
    QFont rowFont(qsizetype sourceRow, const QFont& base) const; // as the hook leaves it
    void setRowHeight(int height) { rowHeight_ = height; }       // 0: the style's height

    // The font of a cell: the given one as the row hook leaves it.
    QFont cellFont(const QModelIndex& index, const QFont& base) const;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const GroupingModel* model_;
    RowFontHook hook_;
    int rowHeight_ = 0;
};
