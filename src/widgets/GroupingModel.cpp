/*
 * Presents a flat source table as a tree of sorted groups without moving the source's rows.
 * rebuild() filters and sorts source row numbers into order_, splits them into Group nodes, and
 * fills groupOf_ and positionOf_ for the way back from a source row to an index. An index's
 * internal pointer is the group that contains its row, even when that row is itself a group;
 * parents, children and data are found from there. Because rebuild() frees the old nodes, each
 * call after the constructor's runs inside a model reset.
 */
#include "widgets/GroupingModel.h"

#include "widgets/CellText.h"
#include "widgets/RowTableModel.h"
#include "widgets/ValueRanks.h"

#include <QFont>

#include <algorithm>
#include <functional>
#include <numeric>

// A node holds either child groups or source rows, and without groups it counts as the last level,
// as an empty root does. Children are held by unique_ptr, so a node keeps its address while its
// parent's vector grows; the parent pointers, groupOf_ and the model indexes depend on that.
struct GroupingModel::Group {
    const Group* parent = nullptr;
    int position = 0; // among the parent's groups
    QString text;
    std::vector<std::unique_ptr<Group>> groups; // the next level, or
    std::vector<qsizetype> rows;                // the source rows at the last level
    qsizetype rowCount = 0;                     // every source row below
};

GroupingModel::GroupingModel(RowTableModel* source, QObject* parent)
    : QAbstractItemModel(parent), source_(source), root_(std::make_unique<Group>()) {
    // The reset begun here ends in the modelReset handler below. The tree is emptied in between,
    // so that no index can lead to a source row that is gone.
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        beginResetModel();
        root_ = std::make_unique<Group>();
        order_.clear();
        groupOf_.clear();
        positionOf_.clear();
    });
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        // Copies from before prune() show whether the new columns cost a key or group field. The
        // signal waits until endResetModel(), so that its receivers find a finished model.
        const auto keys = sortKeys_;
        const auto groups = groupFields_;
        prune();
        rebuild();
        endResetModel();
        if (keys != sortKeys_ || groups != groupFields_)
            emit arrangementChanged();
    });
    rebuild();
}

GroupingModel::~GroupingModel() = default;

void GroupingModel::setSortKeys(const QList<SortKey>& keys) {
    beginResetModel();
    sortKeys_ = keys;
    prune();
    rebuild();
    endResetModel();
    emit arrangementChanged();
}

void GroupingModel::setGroupFields(const QStringList& fields) {
    beginResetModel();
    groupFields_ = fields;
    // A repeated field would add a level with just one group under each parent; the first
    // occurrence keeps its place.
    groupFields_.removeDuplicates();
    prune();
    rebuild();
    endResetModel();
    emit arrangementChanged();
}

// Needs no prune() and emits no arrangementChanged, as the sort keys and group fields stay the
// same. An empty filter lets every row through.
void GroupingModel::setRowFilter(RowFilter filter) {
    beginResetModel();
    rowFilter_ = std::move(filter);
    rebuild();
    endResetModel();
}

void GroupingModel::prune() {
    // While the source has no columns (before it is first bound) nothing is dropped.
    if (source_->columnCount() == 0)
        return;
    groupFields_.removeIf([this](const QString& f) { return source_->columnOfField(f) < 0; });
    sortKeys_.removeIf([this](const SortKey& k) { return source_->columnOfField(k.field) < 0; });
}

// Filters first, so a group whose rows are all filtered out does not appear and the counts in the
// captions cover only the rows that are shown. The sort keys and group fields must be pruned or
// have their missing columns skipped, which the loops below do.
void GroupingModel::rebuild() {
    root_ = std::make_unique<Group>();
    const qsizetype count = source_->rowCount();
    order_.resize(static_cast<size_t>(count));
    std::iota(order_.begin(), order_.end(), qsizetype(0));
    if (rowFilter_)
        std::erase_if(order_, [this](qsizetype row) { return !rowFilter_(row); });

    // Each level compares the ranks of its column's values (see RankFieldValues).
    struct Level {
        // One rank per source row, filtered or not, indexed by the source row number and not by
        // the place in order_.
        std::vector<int> ranks;
        bool ascending;
    };
    const auto ranksOf = [&](int column) {
        // The result's own cells where the column reads one of its fields.
        const QueryResult* rows = source_->rows();
        const int field = source_->rowsColumn(column);
        // An empty result has no cell 0 to take the address of, and a result shorter than the
        // source could not supply a value for each row.
        if (rows && field >= 0 && count > 0 && count <= rows->rowCount())
            return RankFieldValues(count, &rows->at(0, field), rows->columnCount());
        return RankFieldValues(count, [&](qsizetype row) -> const QVariant& {
            return source_->rawValue(row, column);
        });
    };
    std::vector<Level> levels; // group levels first, then the sort keys
    std::vector<int> groupColumns;
    for (const QString& field : groupFields_) {
        const int column = source_->columnOfField(field);
        if (column < 0)
            continue;
        // Groups ascend unless a sort key names their field, in whatever letter case.
        Qt::SortOrder order = Qt::AscendingOrder;
        for (const SortKey& key : sortKeys_)
            if (key.field.compare(field, Qt::CaseInsensitive) == 0)
                order = key.order;
        // groupColumns and levels grow together here, so levels[i] belongs to groupColumns[i] even
        // when a field without a column was skipped; fill relies on this.
        groupColumns.push_back(column);
        levels.push_back({ranksOf(column), order == Qt::AscendingOrder});
    }
    for (const SortKey& key : sortKeys_) {
        const int column = source_->columnOfField(key.field);
        // A group field is a level already, in its sort key's order: rows equal there
        // are equal in it, so it is neither ranked nor compared a second time.
        if (column >= 0 &&
            std::find(groupColumns.begin(), groupColumns.end(), column) == groupColumns.end())
            levels.push_back({ranksOf(column), key.order == Qt::AscendingOrder});
    }
    // The first level that differs decides. For ranks (2, 5) and (2, 3) with a descending second
    // level, the first row comes first. Rows equal at all levels give false both ways, as the sort
    // requires, and keep their source order.
    const auto before = [&](qsizetype a, qsizetype b) {
        for (const Level& level : levels) {
            const int x = level.ranks[static_cast<size_t>(a)];
            const int y = level.ranks[static_cast<size_t>(b)];
            if (x != y)
                return level.ascending ? x < y : x > y;
        }
        return false;
    };
    // Rows that come in order already (a list sorted by its query) stay as they are.
    if (!levels.empty() && !std::is_sorted(order_.begin(), order_.end(), before))
        std::stable_sort(order_.begin(), order_.end(), before);

    // Rows the filter removed keep a null group, by which indexOfSourceRow knows that they have no
    // index.
    groupOf_.assign(static_cast<size_t>(count), nullptr);
    positionOf_.assign(static_cast<size_t>(count), 0);
    // Splits order_[from, to) into runs of equal values at each group level.
    std::function<void(Group&, size_t, size_t, size_t)> fill = [&](Group& group, size_t level,
                                                                   size_t from, size_t to) {
        group.rowCount = static_cast<qsizetype>(to - from);
        // Without group columns this holds at once, and the root takes all the rows.
        if (level == groupColumns.size()) {
            group.rows.assign(order_.begin() + static_cast<std::ptrdiff_t>(from),
                              order_.begin() + static_cast<std::ptrdiff_t>(to));
            for (size_t i = 0; i < group.rows.size(); ++i) {
                groupOf_[static_cast<size_t>(group.rows[i])] = &group;
                positionOf_[static_cast<size_t>(group.rows[i])] = static_cast<int>(i);
            }
            return;
        }
        const int column = groupColumns[level];
        const QString caption =
            source_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        size_t start = from;
        while (start < to) {
            // The first row of a run supplies the value for the group's caption.
            const QVariant& value = source_->rawValue(order_[start], column);
            const std::vector<int>& ranks = levels[level].ranks;
            const int rank = ranks[static_cast<size_t>(order_[start])];
            size_t end = start + 1;
            // The group levels lead the sort, so equal ranks lie side by side: ranks 1, 1, 3 give
            // a group of two rows and a group of one.
            while (end < to && ranks[static_cast<size_t>(order_[end])] == rank)
                ++end;
            auto child = std::make_unique<Group>();
            child->parent = &group;
            child->position = static_cast<int>(group.groups.size());
            // Must come before the text, which shows the rowCount set in this call. The three-part
            // arg() below fills all places in one pass, so a "%1" inside a value stays as it is.
            fill(*child, level + 1, start, end);
            child->text = QStringLiteral("%1: %2 (%3)")
                              .arg(caption, CellText(value), QString::number(child->rowCount));
            group.groups.push_back(std::move(child));
            start = end;
        }
    };
    fill(*root_, 0, 0, order_.size());
}

// Callers check that the index is valid first, since an invalid one carries a null pointer.
const GroupingModel::Group* GroupingModel::containerOf(const QModelIndex& index) const {
    return static_cast<const Group*>(index.internalPointer());
}

bool GroupingModel::isGroup(const QModelIndex& index) const {
    return index.isValid() && !containerOf(index)->groups.empty();
}

// Gives -1 for a group's row as well as for an invalid index, so callers can tell both from a data
// row.
qsizetype GroupingModel::sourceRow(const QModelIndex& index) const {
    if (!index.isValid())
        return -1;
    const Group* container = containerOf(index);
    if (!container->groups.empty())
        return -1;
    return container->rows[static_cast<size_t>(index.row())];
}

// The inverse of sourceRow. A row out of range or filtered out gives an invalid index; the column
// is passed on unchecked.
QModelIndex GroupingModel::indexOfSourceRow(qsizetype row, int column) const {
    if (row < 0 || row >= static_cast<qsizetype>(groupOf_.size()) ||
        !groupOf_[static_cast<size_t>(row)])
        return {};
    return createIndex(positionOf_[static_cast<size_t>(row)], column,
                       const_cast<Group*>(groupOf_[static_cast<size_t>(row)]));
}

// Appends to rows without clearing it, so passing a group and then a row inside it adds that row
// twice.
void GroupingModel::appendRowsUnder(const QModelIndex& index, std::vector<qsizetype>& rows) const {
    if (!index.isValid())
        return;
    const Group* container = containerOf(index);
    if (container->groups.empty()) {
        rows.push_back(container->rows[static_cast<size_t>(index.row())]);
        return;
    }
    std::vector<const Group*> pending{container->groups[static_cast<size_t>(index.row())].get()};
    while (!pending.empty()) {
        const Group* group = pending.back();
        pending.pop_back();
        rows.insert(rows.end(), group->rows.begin(), group->rows.end());
        // Pushed in reverse so that the first child is popped first, which keeps the rows in
        // display order: for children A and B, B is pushed, then A, and A's rows are appended
        // first.
        for (auto it = group->groups.rbegin(); it != group->groups.rend(); ++it)
            pending.push_back(it->get());
    }
}

// Lists a group before its subgroups, though not in display order across branches, because the
// child pushed last is visited first. Without grouping the list is empty.
std::vector<QModelIndex> GroupingModel::groupIndexes() const {
    std::vector<QModelIndex> indexes;
    std::vector<const Group*> pending{root_.get()};
    while (!pending.empty()) {
        const Group* group = pending.back();
        pending.pop_back();
        for (const auto& child : group->groups) {
            indexes.push_back(createIndex(child->position, 0, const_cast<Group*>(group)));
            pending.push_back(child.get());
        }
    }
    return indexes;
}

QModelIndex GroupingModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    const Group* container = root_.get();
    if (parent.isValid()) {
        const Group* parentContainer = containerOf(parent);
        // Only column 0 of a group has children; a data row has none. rowCount() applies the same
        // test, so that the two agree.
        if (parent.column() != 0 || parentContainer->groups.empty())
            return {};
        container = parentContainer->groups[static_cast<size_t>(parent.row())].get();
    }
    const size_t size =
        container->groups.empty() ? container->rows.size() : container->groups.size();
    if (static_cast<size_t>(row) >= size)
        return {};
    return createIndex(row, column, const_cast<Group*>(container));
}

// The parent of a row is the group containing it, addressed by that group's own place one level
// up. For a row in the second top-level group this is row 1 in the root. Rows directly in the root
// have no parent.
QModelIndex GroupingModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    const Group* container = containerOf(child);
    if (!container->parent)
        return {};
    return createIndex(container->position, 0, const_cast<Group*>(container->parent));
}

int GroupingModel::rowCount(const QModelIndex& parent) const {
    const Group* container = root_.get();
    if (parent.isValid()) {
        const Group* parentContainer = containerOf(parent);
        if (parent.column() != 0 || parentContainer->groups.empty())
            return 0;
        container = parentContainer->groups[static_cast<size_t>(parent.row())].get();
    }
    return static_cast<int>(container->groups.empty() ? container->rows.size()
                                                      : container->groups.size());
}

int GroupingModel::columnCount(const QModelIndex&) const {
    return source_ ? source_->columnCount() : 0;
}

QVariant GroupingModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Group* container = containerOf(index);
    // A group's row has text in column 0 only, but the bold font in every column.
    if (!container->groups.empty()) {
        if (role == Qt::DisplayRole && index.column() == 0)
            return container->groups[static_cast<size_t>(index.row())]->text;
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    // The row number is a place within the group; the source is asked by its own row number, for
    // the same column and role.
    const qsizetype row = container->rows[static_cast<size_t>(index.row())];
    return source_->index(static_cast<int>(row), index.column()).data(role);
}

QVariant GroupingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return source_->headerData(section, orientation, role);
}

Qt::ItemFlags GroupingModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The flag tells views that they need not ask a data row for children.
    if (!isGroup(index))
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}
