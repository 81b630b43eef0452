#pragma once

#include "widgets/DataGridColumn.h"
#include "widgets/RowSource.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

#include <vector>

// The rows of a row source as a flat, read-only table of the visible columns, read in
// place (no copy of the rows). The columns are either given, or follow the fields of
// the rows: made anew, one per field, when new rows come with other fields, and kept
// when the fields are the same or there are no rows.
class RowTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int RawValueRole = Qt::UserRole + 1;

    explicit RowTableModel(RowSource* source, QObject* parent = nullptr);

    void setColumns(const QList<DataGridColumn>& columns);
    // Columns made from the fields, captioned by the field name; the hidden fields
    // (names without regard to case) make hidden columns.
    void setColumnsFromFields(const QStringList& hiddenFields);
    const QList<DataGridColumn>& columns() const { return columns_; }

    int columnOfField(const QString& field) const; // a visible column, -1 when none
    QString fieldOfColumn(int column) const;

    RowSource* source() const { return source_; }
    const QueryResult* rows() const; // nullptr while there are none
    qsizetype sourceRowCount() const;
    const QVariant& rawValue(qsizetype row, int column) const;
    // The column of rows() that a shown column reads, -1 when none.
    int rowsColumn(int column) const;
    QString displayText(qsizetype row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void columnsChanged(); // the columns were made anew

private:
    void resolve(); // binds the visible columns to the fields of the current rows
    void rowsArrived();

    QPointer<RowSource> source_;
    QList<DataGridColumn> columns_;
    bool followFields_ = false;
    QStringList hiddenFields_;
    std::vector<int> visible_;     // index into columns_ per shown column
    std::vector<int> fieldColumn_; // field index in the rows per shown column, -1 if none
    bool readable_ = false;        // false between aboutToChangeRows and rowsChanged
};
