/*
 * Turns flat rows into a tree by linking each row to the row that holds its parent key, and serves
 * that tree to Qt views. A node is known by its source row number, which also travels as the
 * internal id of its index, so translating between rows and indexes needs no search. The structure
 * is built in one go by rebuild, while captions and states are read from the source on demand. The
 * tree is emptied before the source's rows change and built again afterwards, so both signals must
 * arrive in that order.
 */
#include "widgets/DataTreeModel.h"

#include "widgets/FieldValueOrder.h"
#include "widgets/RowSource.h"
#include "widgets/StatePictures.h"

#include <QHash>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace {

int columnOf(const QueryResult& rows, const QString& field) {
    if (field.isEmpty())
        return -1; // an unset field names no column
    return rows.columnIndex(field);
}

// Keys compare as text, so that 5 and 5.0 or "5" name the same node.
QString keyText(const QVariant& value) {
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        // Only a whole number within qint64 converts (beyond it the conversion is undefined).
        constexpr double limit = 9223372036854775808.0; // 2^63
        // 5.0 becomes "5", while 5.5 falls through to the plain text. The upper bound is strict
        // because 2^63 is itself a double but one more than the largest qint64.
        if (d >= -limit && d < limit && d == std::trunc(d))
            return QString::number(static_cast<qint64>(d));
    }
    return value.toString();
}

} // namespace

DataTreeModel::DataTreeModel(RowSource* source, const DataTreeFields& fields, QObject* parent)
    : QAbstractItemModel(parent), source_(source), fields_(fields) {
    if (source) {
        connect(source, &RowSource::aboutToChangeRows, this, [this] {
            // Emptying the tree inside a reset makes views drop their indexes while the old rows
            // are about to go; an index kept longer could name a row that no longer exists.
            beginResetModel();
            clear();
            endResetModel();
        });
        connect(source, &RowSource::rowsChanged, this, [this] {
            beginResetModel();
            rebuild();
            endResetModel();
        });
    }
    rebuild();
}

void DataTreeModel::clear() {
    nodes_.clear();
    roots_.clear();
    captionColumn_ = stateColumn_ = -1;
}

void DataTreeModel::rebuild() {
    clear();
    const QueryResult* rows = source_ ? source_->rows() : nullptr;
    if (!rows)
        return;
    const qsizetype count = rows->rowCount();
    const int keyColumn = columnOf(*rows, fields_.key);
    const int parentColumn = columnOf(*rows, fields_.parent);
    const int orderColumn = columnOf(*rows, fields_.order);
    captionColumn_ = columnOf(*rows, fields_.caption);
    stateColumn_ = columnOf(*rows, fields_.state);

    // The first row of a key is the one its children hang on.
    QHash<QString, qsizetype> rowOfKey;
    // Runs backwards because insert replaces an earlier entry. With the same key in rows 2 and 7,
    // row 7 goes in first and row 2 then takes its place. Null keys are left out, so no row can
    // hang on them.
    if (keyColumn >= 0)
        for (qsizetype row = count - 1; row >= 0; --row) {
            const QVariant& key = rows->at(row, keyColumn);
            if (!key.isNull())
                rowOfKey.insert(keyText(key), row);
        }

    std::vector<qsizetype> linkedParent(static_cast<size_t>(count), -1);
    std::vector<std::vector<qsizetype>> linkedChildren(static_cast<size_t>(count));
    for (qsizetype row = 0; row < count && parentColumn >= 0; ++row) {
        const QVariant& parentKey = rows->at(row, parentColumn);
        if (parentKey.isNull())
            continue;
        const auto found = rowOfKey.constFind(keyText(parentKey));
        // The row keeps -1 as its linked parent and so becomes a root below.
        if (found == rowOfKey.constEnd() || *found == row)
            continue; // missing or itself
        linkedParent[static_cast<size_t>(row)] = *found;
        linkedChildren[static_cast<size_t>(*found)].push_back(row);
    }
    const auto byOrder = [&](qsizetype a, qsizetype b) {
        if (orderColumn < 0)
            return a < b;
        const int order = CompareFieldValues(rows->at(a, orderColumn), rows->at(b, orderColumn));
        // Equal values fall back to the row number, which makes the result definite although
        // std::sort does not keep the order of equals.
        return order != 0 ? order < 0 : a < b;
    };
    for (auto& children : linkedChildren)
        std::sort(children.begin(), children.end(), byOrder);

    nodes_.resize(static_cast<size_t>(count));
    std::vector<char> placed(static_cast<size_t>(count), 0);
    std::vector<qsizetype> tops;
    // Places a node and everything below it that is not placed yet, without recursion.
    const auto place = [&](qsizetype top) {
        // Marked before the walk starts, so that a link leading back to the top is skipped instead
        // of making it its own descendant.
        placed[static_cast<size_t>(top)] = 1;
        std::vector<qsizetype> pending{top};
        while (!pending.empty()) {
            const qsizetype node = pending.back();
            pending.pop_back();
            for (qsizetype child : linkedChildren[static_cast<size_t>(node)]) {
                if (placed[static_cast<size_t>(child)])
                    continue;
                placed[static_cast<size_t>(child)] = 1;
                Node& childNode = nodes_[static_cast<size_t>(child)];
                childNode.parent = node;
                auto& siblings = nodes_[static_cast<size_t>(node)].children;
                // Children are taken in sorted order, so the next free place is the right
                // position. The order in which pending nodes are taken off the stack has no effect
                // on it.
                childNode.position = static_cast<int>(siblings.size());
                siblings.push_back(child);
                pending.push_back(child);
            }
        }
    };
    for (qsizetype row = 0; row < count; ++row)
        if (linkedParent[static_cast<size_t>(row)] < 0)
            tops.push_back(row);
    for (qsizetype top : tops)
        place(top);

    // What is left hangs on a cycle: cut each cycle at the member met first.
    std::vector<qsizetype> walkMark(static_cast<size_t>(count), -1);
    // Each row still unplaced has a linked parent, since rows without one were placed as tops, so
    // the walk upwards never meets -1. Marking nodes with the starting row spares clearing the
    // marks between walks. Example: row 0 hangs on 1, 1 on 2 and 2 on 1. From row 0 the walk goes
    // 0, 1, 2 and meets 1 again, so 1 is cut loose as a root, and place hangs 0 and 2 below it.
    for (qsizetype row = 0; row < count; ++row) {
        if (placed[static_cast<size_t>(row)])
            continue;
        qsizetype node = row;
        while (walkMark[static_cast<size_t>(node)] != row && !placed[static_cast<size_t>(node)]) {
            walkMark[static_cast<size_t>(node)] = row;
            node = linkedParent[static_cast<size_t>(node)];
        }
        const qsizetype cut = placed[static_cast<size_t>(node)] ? row : node;
        tops.push_back(cut);
        place(cut);
    }
    // Roots cut out of cycles were added last; sorting puts them among the others. Positions can
    // be given only after this, because index and indexOfRow must agree on them.
    std::sort(tops.begin(), tops.end(), byOrder);
    roots_ = tops;
    for (size_t i = 0; i < roots_.size(); ++i) {
        Node& root = nodes_[static_cast<size_t>(roots_[i])];
        root.parent = -1;
        root.position = static_cast<int>(i);
    }
}

const std::vector<qsizetype>& DataTreeModel::childrenOf(const QModelIndex& parent) const {
    if (!parent.isValid())
        return roots_;
    return nodes_[static_cast<size_t>(parent.internalId())].children;
}

QModelIndex DataTreeModel::indexOfRow(qsizetype row) const {
    if (row < 0 || row >= static_cast<qsizetype>(nodes_.size()))
        return {};
    // The stored position saves looking the node up among its siblings. The id is the source row,
    // as in index(); views compare both when they match indexes.
    return createIndex(nodes_[static_cast<size_t>(row)].position, 0, static_cast<quintptr>(row));
}

qsizetype DataTreeModel::rowOfIndex(const QModelIndex& index) const {
    return index.isValid() ? static_cast<qsizetype>(index.internalId()) : -1;
}

QModelIndex DataTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    if (parent.isValid() && parent.column() != 0)
        return {};
    const auto& children = childrenOf(parent);
    if (row >= static_cast<int>(children.size()))
        return {};
    return createIndex(row, 0, static_cast<quintptr>(children[static_cast<size_t>(row)]));
}

QModelIndex DataTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    // A root has parent -1, which indexOfRow turns into the invalid index that Qt expects for the
    // top level.
    return indexOfRow(nodes_[static_cast<size_t>(child.internalId())].parent);
}

int DataTreeModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children, by the usual convention for Qt tree models.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(childrenOf(parent).size());
}

int DataTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant DataTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const QueryResult* rows = source_ ? source_->rows() : nullptr;
    if (!rows)
        return {};
    const auto row = static_cast<qsizetype>(index.internalId());
    switch (role) {
    case Qt::DisplayRole:
        return captionColumn_ >= 0 ? rows->at(row, captionColumn_).toString() : QString();
    case Qt::DecorationRole: {
        if (stateColumn_ < 0)
            return {};
        const QVariant& state = rows->at(row, stateColumn_);
        bool ok = false;
        const qlonglong picture = state.toLongLong(&ok);
        // Checked in 64 bits before narrowing to int, so that a huge value cannot wrap round to a
        // valid picture number.
        if (!ok || picture < 0 || picture >= StatePictures::count)
            return {};
        return StatePictures::Icon(static_cast<int>(picture));
    }
    case Qt::SizeHintRole:
        // Only the height is fixed; -1 leaves the width open.
        return QSize(-1, rowHeight);
    default:
        return {};
    }
}

Qt::ItemFlags DataTreeModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
