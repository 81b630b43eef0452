#pragma once

#include "widgets/RowTableModel.h"

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct SortKey {
    QString field;
    Qt::SortOrder order = Qt::AscendingOrder;
    bool operator==(const SortKey&) const = default;
};

// Sorts and groups the rows of a RowTableModel without copying them: an order of row
// numbers and, when grouped, a tree of group rows (one level per group field) above
// them. A group row shows "caption: value (row count)" in the first column. Without
// sort keys and groups the rows keep the order of the source. Sorting is stable; group
// values come in ascending order unless the field is a sort key too. Fields that are
// not a visible column of the source are dropped from the keys and groups. Read-only.
class GroupingModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit GroupingModel(RowTableModel* source, QObject* parent = nullptr);
    ~GroupingModel() override;

    RowTableModel* sourceModel() const { return source_; }

    const QList<SortKey>& sortKeys() const { return sortKeys_; }
    void setSortKeys(const QList<SortKey>& keys);
    const QStringList& groupFields() const { return groupFields_; }
    void setGroupFields(const QStringList& fields);
    // Only the source rows the filter keeps are shown; an empty filter keeps every row.
    using RowFilter = std::function<bool(qsizetype sourceRow)>;
    void setRowFilter(RowFilter filter);

    bool isGroup(const QModelIndex& index) const;
    qsizetype sourceRow(const QModelIndex& index) const; // -1 for a group row or none
    QModelIndex indexOfSourceRow(qsizetype row, int column = 0) const;
    // The source rows under an index (the row itself, or every row of a group).
    void appendRowsUnder(const QModelIndex& index, std::vector<qsizetype>& rows) const;
    const std::vector<qsizetype>& rowsInOrder() const { return order_; } // as shown
    std::vector<QModelIndex> groupIndexes() const; // every group row, top down

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void arrangementChanged(); // sort keys or groups changed, also when pruned

private:
    struct Group;
    void rebuild();
    void prune();
    const Group* containerOf(const QModelIndex& index) const;

    QPointer<RowTableModel> source_;
    QList<SortKey> sortKeys_;
    QStringList groupFields_;
    RowFilter rowFilter_;
    std::unique_ptr<Group> root_;
    std::vector<qsizetype> order_;      // source rows in shown order
    std::vector<const Group*> groupOf_; // per source row: the group holding it
    std::vector<int> positionOf_;       // per source row: its row within that group
};
