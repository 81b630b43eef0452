#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QString>

#include <vector>

class RowSource;

// Which fields of the rows make the tree.
struct DataTreeFields {
    QString key;     // the node's key
    QString parent;  // the parent's key; null at a root
    QString caption; // the one shown column
    QString order;   // siblings in ascending order of this field
    QString state;   // index of the state picture (see StatePictures)
};

// A tree built from flat rows by key and parent fields, read-only. Building survives
// bad links: a node whose parent key names no row, or names itself, is a root; nodes on
// a cycle of parent links show once each (the cycle is cut where it is first met), and
// every row shows exactly once. A state index without a picture shows none.
class DataTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr int rowHeight = 17;

    DataTreeModel(RowSource* source, const DataTreeFields& fields, QObject* parent = nullptr);

    QModelIndex indexOfRow(qsizetype row) const;          // the node of a source row
    qsizetype rowOfIndex(const QModelIndex& index) const; // -1 for an invalid index

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Node {
        qsizetype parent = -1; // node (= source row) of the parent, -1 at the top
        int position = 0;      // among its siblings
        std::vector<qsizetype> children;
    };
    void rebuild();
    void clear();
    const std::vector<qsizetype>& childrenOf(const QModelIndex& parent) const;

    QPointer<RowSource> source_;
    DataTreeFields fields_;
    int captionColumn_ = -1;
    int stateColumn_ = -1;
    std::vector<Node> nodes_; // one per source row
    std::vector<qsizetype> roots_;
};
