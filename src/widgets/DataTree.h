#pragma once

#include "widgets/DataTreeModel.h"

#include <QTreeView>

class CurrentRowLink;
class DataSource;
class RowSource;

// A read-only tree bound to the rows of a data source (or any row source): one
// caption column, state pictures, siblings in order. The focused node and the rows'
// current row are kept the same. A mouse click on a node and Enter or Space on the
// focused node both raise nodeClicked.
class DataTree : public QTreeView {
    Q_OBJECT
public:
    DataTree(DataSource* dataSource, const DataTreeFields& fields, QWidget* parent = nullptr);
    DataTree(RowSource* source, const DataTreeFields& fields, QWidget* parent = nullptr);

    DataTreeModel* treeModel() const { return model_; }
    qsizetype focusedRow() const; // the source row of the focused node, -1 when none

signals:
    void nodeClicked(qsizetype row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setUp(RowSource* source, const DataTreeFields& fields);

    DataTreeModel* model_ = nullptr;
    CurrentRowLink* link_ = nullptr;
};
