/*
 * Answers questions about the result view by casting it once, in the constructor, and branching on
 * which of the two typed pointers is set. For a null view or a frame of another kind both are
 * null, and the answers become null, empty or false. The view is not owned, so an object of this
 * class is good only while that view lives.
 */
#include "app/ShownResult.h"

#include "search/TfrDXGrid.h"
#include "timeseries/TfrTSGrid.h"
#include "widgets/DataGrid.h"
#include "widgets/RowTableModel.h"
#include "widgets/StringGrid.h"

#include <QItemSelectionModel>

ShownResult::ShownResult(QFrame* view)
    : view_(view), table_(qobject_cast<TfrDXGrid*>(view)),
      timeSeries_(qobject_cast<TfrTSGrid*>(view)) {}

QItemSelectionModel* ShownResult::selection() const {
    if (timeSeries_ != nullptr)
        return timeSeries_->AdvStringGrid1->selectionModel();
    if (table_ != nullptr)
        return table_->dxDBGrid1->view()->selectionModel();
    return nullptr;
}

std::vector<qsizetype> ShownResult::selectedRows() const {
    std::vector<qsizetype> rows;
    // A grid row is given once for each selected cell: three cells in row 2 give 2 three times, so
    // callers that need distinct rows must drop the repeats.
    if (timeSeries_ != nullptr)
        for (const QModelIndex& index :
             timeSeries_->AdvStringGrid1->selectionModel()->selectedIndexes())
            rows.push_back(index.row());
    else if (table_ != nullptr)
        rows = table_->dxDBGrid1->selectedRows();
    return rows;
}

QString ShownResult::copyText() const {
    if (table_ != nullptr)
        return table_->dxDBGrid1->selectedRowsText();
    if (timeSeries_ != nullptr)
        return timeSeries_->AdvStringGrid1->selectedRangeText();
    return {};
}

bool ShownResult::holdsSearchRows() const {
    if (table_ != nullptr) {
        const QueryResult* rows = table_->dxDBGrid1->tableModel()->rows();
        return rows != nullptr && rows->rowCount() > 0;
    }
    return timeSeries_ != nullptr && timeSeries_->lastSearch.has_value();
}

bool ShownResult::chartable() const {
    return timeSeries_ != nullptr || (table_ != nullptr && table_->isSetUp());
}
