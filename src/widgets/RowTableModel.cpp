/*
 * Presents the rows of a source as a table by mapping each shown column to a column entry and to a
 * field of the current rows. The mapping is built anew by resolve() when columns are set or rows
 * arrive, and cell reads go through it to the source's own rows. When the source announces a
 * change, reads are cut off and the model is reset to no rows. When the new rows arrive, reads are
 * opened again, the columns are remade if needed and the mapping is rebuilt.
 */
#include "widgets/RowTableModel.h"

#include "widgets/CellText.h"
#include "widgets/RowSource.h"

#include <limits>

namespace {

// Returned by reference where there is no cell to read, so it must not be a local.
const QVariant nullValue;

// Position counts as well as name: a, b against B, A is a difference, a, b against A, B is none.
bool sameFields(const QList<DataGridColumn>& columns, const QStringList& fields) {
    if (columns.size() != fields.size())
        return false;
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (columns[i].field.compare(fields[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

} // namespace

RowTableModel::RowTableModel(RowSource* source, QObject* parent)
    : QAbstractTableModel(parent), source_(source) {
    if (source) {
        connect(source, &RowSource::aboutToChangeRows, this, [this] {
            beginResetModel();
            readable_ = false;
            // The shown columns stay, each bound to no field, so headers and column count hold
            // while the rows are away.
            fieldColumn_.assign(visible_.size(), -1);
            endResetModel();
        });
        connect(source, &RowSource::rowsChanged, this, &RowTableModel::rowsArrived);
    }
    readable_ = true;
    resolve();
}

void RowTableModel::rowsArrived() {
    bool rebuilt = false;
    beginResetModel();
    // Must come before rows(), which gives nullptr while reading is shut off.
    readable_ = true;
    const QueryResult* result = rows();
    if (followFields_ && result && !sameFields(columns_, result->columns)) {
        columns_.clear();
        for (const QString& field : result->columns)
            columns_.append({field, field, !hiddenFields_.contains(field, Qt::CaseInsensitive)});
        rebuilt = true;
    }
    resolve();
    endResetModel();
    // Sent after the reset has ended, so that listeners find the model in its new state.
    if (rebuilt)
        emit columnsChanged();
}

void RowTableModel::setColumns(const QList<DataGridColumn>& columns) {
    beginResetModel();
    followFields_ = false;
    columns_ = columns;
    resolve();
    endResetModel();
    emit columnsChanged();
}

void RowTableModel::setColumnsFromFields(const QStringList& hiddenFields) {
    followFields_ = true;
    hiddenFields_ = hiddenFields;
    beginResetModel();
    // Without rows the columns stay empty here; rowsArrived() makes them when the first rows come.
    columns_.clear();
    if (const QueryResult* result = rows())
        for (const QString& field : result->columns)
            columns_.append({field, field, !hiddenFields_.contains(field, Qt::CaseInsensitive)});
    resolve();
    endResetModel();
    emit columnsChanged();
}

// Fills both lists in step, one entry per visible column. Columns a, b (hidden) and c over the
// fields c, a give visible_ {0, 2} and fieldColumn_ {1, 0}.
void RowTableModel::resolve() {
    visible_.clear();
    fieldColumn_.clear();
    const QueryResult* result = rows();
    for (int i = 0; i < columns_.size(); ++i) {
        if (!columns_[i].visible)
            continue;
        visible_.push_back(i);
        fieldColumn_.push_back(result ? result->columnIndex(columns_[i].field) : -1);
    }
}

int RowTableModel::columnOfField(const QString& field) const {
    for (size_t c = 0; c < visible_.size(); ++c)
        if (columns_[visible_[c]].field.compare(field, Qt::CaseInsensitive) == 0)
            return static_cast<int>(c);
    return -1;
}

QString RowTableModel::fieldOfColumn(int column) const {
    if (column < 0 || column >= static_cast<int>(visible_.size()))
        return {};
    return columns_[visible_[static_cast<size_t>(column)]].field;
}

const QueryResult* RowTableModel::rows() const {
    // source_ becomes null when the source is destroyed, so the model then simply has no rows.
    return readable_ && source_ ? source_->rows() : nullptr;
}

qsizetype RowTableModel::sourceRowCount() const {
    const QueryResult* result = rows();
    return result ? result->rowCount() : 0;
}

// Takes a wide row number, so rows past the int limit of rowCount() can still be read here.
const QVariant& RowTableModel::rawValue(qsizetype row, int column) const {
    const QueryResult* result = rows();
    if (!result || column < 0 || column >= static_cast<int>(fieldColumn_.size()) || row < 0 ||
        row >= result->rowCount())
        return nullValue;
    const int field = fieldColumn_[static_cast<size_t>(column)];
    return field < 0 ? nullValue : result->at(row, field);
}

int RowTableModel::rowsColumn(int column) const {
    if (!rows() || column < 0 || column >= static_cast<int>(fieldColumn_.size()))
        return -1;
    return fieldColumn_[static_cast<size_t>(column)];
}

QString RowTableModel::displayText(qsizetype row, int column) const {
    return CellText(rawValue(row, column));
}

int RowTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // Views address rows by int; a result beyond that is shown up to the limit.
    return static_cast<int>(std::min<qsizetype>(sourceRowCount(), std::numeric_limits<int>::max()));
}

int RowTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(visible_.size());
}

QVariant RowTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return displayText(index.row(), index.column());
    case RawValueRole:
        return rawValue(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return IsNumericValue(rawValue(index.row(), index.column()))
                   ? int(Qt::AlignRight | Qt::AlignVCenter)
                   : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant RowTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(visible_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return columns_[visible_[static_cast<size_t>(section)]].headerText();
    return {};
}

Qt::ItemFlags RowTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}
