#pragma once

#include "database/DataSource.h"

#include <QFrame>

class DataGrid;
class Dataset;

// The result-table frame: the view of the result area in normal search mode, holding
// the result table dxDBGrid1, which fills it.
//
// The table is empty and unconfigured until the first successful search on this frame
// sets it up (showSearchResult): bound to the search's dataset, one column per result
// field named after it, the key field "RecordID" in a hidden column, several rows
// selectable, the group panel shown. Later searches refresh the rows and keep the
// columns, the user's sorting and grouping; a result with other fields makes the
// columns anew and keeps the grouping on the columns that remain.
//
// The table shows a search's rows only while the dataset holds them: once anything
// closes the dataset (a failed search, or a look-up of the variable list that reuses
// it) the table is left without rows, keeping its columns, and it never shows what the
// dataset is opened on next unless that is a search again. The table is told before
// the rows are freed.
class TfrDXGrid : public QFrame {
    Q_OBJECT
public:
    static constexpr const char16_t* keyField = u"RecordID";

    explicit TfrDXGrid(QWidget* parent = nullptr);
    ~TfrDXGrid() override;

    // Whether a search has set the table up (its key field is set).
    bool isSetUp() const;

    // Shows the open result of a search from the data source's dataset: sets the table
    // up on the first call, refreshes it on later ones, then fits every column to the
    // widest of its header and its cells.
    void showSearchResult(const DataSource& dsSearch);

    // A double click on the table: opening the source workbook is never on, so it
    // does nothing.
    void dxDBGrid1DblClick() {}

    DataGrid* dxDBGrid1 = nullptr;

private:
    void setUpTable();
    void resultClosing();

    // What the table reads: the search's dataset while it holds the search's result,
    // nothing otherwise.
    DataSource searchRows_;
};
