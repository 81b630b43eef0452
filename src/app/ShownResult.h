#pragma once

#include <QFrame>
#include <QString>

#include <vector>

class QItemSelectionModel;
class TfrDXGrid;
class TfrTSGrid;

// What the result area shows, asked of its view: the result table of a normal search or
// the time-series grid, its selection, whether it holds a search's rows to export or to
// chart, and the text a copy of its selection gives. The one place that tells the views
// apart; every feature asks here.
class ShownResult {
public:
    explicit ShownResult(QFrame* view);

    QFrame* view() const { return view_; }
    // The view as the one kind or the other; nullptr when it is not of that kind.
    TfrDXGrid* table() const { return table_; }
    TfrTSGrid* timeSeries() const { return timeSeries_; }

    // The selection of the view's cells; nullptr without a view.
    QItemSelectionModel* selection() const;
    // The rows of the selection: the table's selected source rows in the order shown, or
    // the grid's row of each selected cell.
    std::vector<qsizetype> selectedRows() const;
    // The selected cells as tab-separated text, for the clipboard.
    QString copyText() const;

    // The view holds the rows of a search: a table with rows, or a grid a search filled.
    bool holdsSearchRows() const;
    // The view can be charted: a grid, or a table a search has set up.
    bool chartable() const;

private:
    QFrame* view_;
    TfrDXGrid* table_;
    TfrTSGrid* timeSeries_;
};
