#pragma once

#include <QObject>

class QTableView;

// Keeps the first columns and rows of a table view in sight while it scrolls, like a
// spreadsheet's frozen panes. Only the drawing is frozen: three views over the same
// model, selection and delegate lie on top of the table's edges (the frozen columns,
// the frozen rows and their corner). Cells keep their addresses; a click on a frozen
// cell selects it in the table, which takes the focus, so that it is copied as any
// other cell. The table's column widths, row heights and the spans of the frozen cells
// are followed; sync() takes spans set later.
class FrozenPanes : public QObject {
    Q_OBJECT
public:
    FrozenPanes(QTableView* table, int columns, int rows);

    void sync();
    int frozenWidth() const;  // of the frozen columns, in pixels
    int frozenHeight() const; // of the frozen rows

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* makePane();
    void place();
    void alignPanes();

    QTableView* table_;
    int columns_;
    int rows_;
    QTableView* columnPane_;
    QTableView* rowPane_;
    QTableView* cornerPane_;
};
