/*
 * Ties a view's current index to a row source's current row through two mapping functions given by
 * the caller. A move in the view goes to setCurrentRow, a move in the source to showSourceRow, and
 * updating_ stops either from echoing back. While the model resets or changes its layout,
 * resetting_ silences both; afterwards the source's row is shown again.
 */
#include "widgets/CurrentRowLink.h"

#include "widgets/RowSource.h"

#include <QAbstractItemView>
#include <QTreeView>

CurrentRowLink::CurrentRowLink(QAbstractItemView* view, RowSource* source, RowOfIndex rowOfIndex,
                               IndexOfRow indexOfRow)
    : QObject(view), view_(view), source_(source), rowOfIndex_(std::move(rowOfIndex)),
      indexOfRow_(std::move(indexOfRow)) {
    QAbstractItemModel* model = view->model();
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { resetting_ = true; });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        resetting_ = false;
        showSourceRow();
    });
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this] { resetting_ = true; });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] {
        resetting_ = false;
        showSourceRow();
    });
    // The selection model is the one the view has now, so the view must have its model before the
    // link is made.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (updating_ || resetting_ || !source_)
                    return;
                const qsizetype row = rowOfIndex_(current);
                if (row < 0)
                    return; // a group row or nothing: the source keeps its row
                updating_ = true;
                source_->setCurrentRow(row);
                updating_ = false;
            });
    if (source)
        connect(source, &RowSource::currentRowChanged, this, [this] {
            if (!updating_ && !resetting_)
                showSourceRow();
        });
}

void CurrentRowLink::showSourceRow() {
    if (!source_)
        return;
    const QModelIndex index = indexOfRow_(source_->currentRow());
    // A row without an index leaves the view where it is.
    if (!index.isValid() || index == view_->currentIndex())
        return;
    updating_ = true;
    // Collapsed parents would hide the row, so they are opened before scrolling.
    if (auto* tree = qobject_cast<QTreeView*>(view_))
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            tree->expand(up);
    view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    view_->scrollTo(index);
    updating_ = false;
}
