/*
 * Sets up a tree view over a DataTreeModel and ties its current node to the current row of the row
 * source. Both constructors end in setUp, which creates the model first, since the link and the
 * click handler translate between nodes and source rows through it.
 */
#include "widgets/DataTree.h"

#include "widgets/CurrentRowLink.h"
#include "widgets/DatasetRowSource.h"

#include <QHeaderView>
#include <QKeyEvent>

DataTree::DataTree(DataSource* dataSource, const DataTreeFields& fields, QWidget* parent)
    : QTreeView(parent) {
    // The row source made here is a child of the tree and is deleted with it; one passed in keeps
    // its owner.
    setUp(new DatasetRowSource(dataSource, this), fields);
}

DataTree::DataTree(RowSource* source, const DataTreeFields& fields, QWidget* parent)
    : QTreeView(parent) {
    setUp(source, fields);
}

void DataTree::setUp(RowSource* source, const DataTreeFields& fields) {
    model_ = new DataTreeModel(source, fields, this);
    setModel(model_);
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    // Holds because the model gives every node the same height hint.
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setDragEnabled(false);
    setAcceptDrops(false);
    setDragDropMode(NoDragDrop);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setIconSize(QSize(16, 16));
    setAllColumnsShowFocus(true);
    link_ = new CurrentRowLink(
        this, source, [this](const QModelIndex& index) { return model_->rowOfIndex(index); },
        [this](qsizetype row) { return model_->indexOfRow(row); });
    link_->showSourceRow();
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit nodeClicked(model_->rowOfIndex(index));
    });
}

qsizetype DataTree::focusedRow() const {
    return model_->rowOfIndex(currentIndex());
}

void DataTree::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad arrives with KeypadModifier, so that one is masked out; with Ctrl,
    // Shift or Alt held, the key goes to the base class.
    const bool activates = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                            event->key() == Qt::Key_Space) &&
                           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (activates && currentIndex().isValid()) {
        emit nodeClicked(focusedRow());
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}
