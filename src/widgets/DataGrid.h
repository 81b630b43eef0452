#pragma once

#include "widgets/DataGridColumn.h"
#include "widgets/DataGridDelegate.h"
#include "widgets/GroupingModel.h"

#include <QTreeView>
#include <QWidget>

#include <vector>

class CurrentRowLink;
class DataSource;
class GridHeader;
class QMenu;
class GroupPanel;
class RowSource;
class RowTableModel;
class TextWidthCache;

// The table part of a data grid: a tree view so that rows can be grouped.
class DataGridView : public QTreeView {
    Q_OBJECT
public:
    using QTreeView::QTreeView;

    // One range per group instead of the tree's row-by-row selection, which is slow
    // with many rows.
    void selectAll() override;

signals:
    void copyRequested();
    void keyActivated(const QModelIndex& index, bool enter); // Enter (true) or Space
    // A left click or double click on no row: below the rows, or on an empty view.
    void blankClicked();
    void blankDoubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressedOnBlank_ = false;
};

// A read-only grid bound to the rows of a data source (or any row source), read in
// place. Columns are given, or made from the fields of the rows (see RowTableModel).
// Rows keep the order of the rows until the user sorts: a header click sorts by that
// column, a second click reverses, Shift+click adds a column to the sort, Ctrl+click
// takes it out. Headers dragged onto the group panel group the rows (several levels);
// a level dragged back to the header ungroups. Several rows can be selected with the
// mouse and the keyboard; Ctrl+C copies them as tab-separated text with a header line,
// each value as shown. The focused row and the rows' current row are kept the same.
// A click on a row, and Space on it, raise rowClicked; a double click, and Enter on a
// row, raise rowClicked, then rowDoubleClicked. A click below the rows, or on an empty
// grid, raises blankClicked; a double click there blankClicked, then blankDoubleClicked.
class DataGrid : public QWidget {
    Q_OBJECT
public:
    using RowFontHook = DataGridDelegate::RowFontHook;

    explicit DataGrid(DataSource* dataSource, QWidget* parent = nullptr);
    explicit DataGrid(RowSource* source, QWidget* parent = nullptr);
    ~DataGrid() override;

    void setColumns(const QList<DataGridColumn>& columns);
    void setColumnsFromFields(const QStringList& hiddenFields);
    QList<DataGridColumn> columns() const;
    QStringList visibleCaptions() const;

    // The field that names a row; kept for the program's use (the grid itself finds
    // rows by their place).
    void setKeyField(const QString& field) { keyField_ = field; }
    const QString& keyField() const { return keyField_; }

    void setGroupPanelVisible(bool visible);
    bool isGroupPanelVisible() const;
    void setMultiSelect(bool multiSelect);
    void setRowHeight(int height);
    void setRowFontHook(RowFontHook hook);

    const QList<SortKey>& sortKeys() const;
    void setSortKeys(const QList<SortKey>& keys);
    const QStringList& groupFields() const;
    void setGroupFields(const QStringList& fields);
    void sortByColumn(int column, Qt::KeyboardModifiers modifiers); // as a header click

    // Every visible column as wide as the widest of its header and its cells (in the
    // font the row hook gives each row).
    void fitColumnWidths();

    // The column's commands (sort, group, fit) as a menu owned by the caller; shown by a
    // right click on the header and by the menu key on the focused cell.
    QMenu* columnMenu(int column, QWidget* parent);

    std::vector<qsizetype> selectedRows() const; // source rows, in the order shown
    QString selectedRowsText() const;
    void copySelectedRows() const;
    qsizetype focusedRow() const; // the source row of the focused data row, -1 if none

    DataGridView* view() const { return view_; }
    GridHeader* header() const { return header_; }
    GroupPanel* groupPanel() const { return groupPanel_; }
    RowTableModel* tableModel() const { return table_; }
    GroupingModel* groupingModel() const { return grouping_; }
    // Shows only the rows the filter keeps (see GroupingModel::setRowFilter).
    void setRowFilter(GroupingModel::RowFilter filter);

signals:
    void rowClicked(qsizetype row);
    void rowDoubleClicked(qsizetype row);
    void blankClicked();
    void blankDoubleClicked();

private:
    void setUp(RowSource* source);
    void arrangementChanged();
    void groupDropped(const QString& field, int level);
    void ungroup(const QString& field);
    void afterReset();

    RowSource* source_ = nullptr;
    RowTableModel* table_ = nullptr;
    GroupingModel* grouping_ = nullptr;
    DataGridView* view_ = nullptr;
    GridHeader* header_ = nullptr;
    GroupPanel* groupPanel_ = nullptr;
    DataGridDelegate* delegate_ = nullptr;
    CurrentRowLink* link_ = nullptr;
    std::unique_ptr<TextWidthCache> cellWidths_;
    std::unique_ptr<TextWidthCache> headerWidths_;
    QString keyField_;
};
