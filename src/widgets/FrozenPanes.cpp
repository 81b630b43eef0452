#include "widgets/FrozenPanes.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

// A view that never scrolls of its own accord: the table it lies on sets where it stands.
// The views share the table's selection model, and a plain view scrolls to each new
// current cell, so that a click on a value cell would carry the party column off to the
// values and the header rows down to the clicked row.
class FrozenPane : public QTableView {
public:
    using QTableView::QTableView;
    void scrollTo(const QModelIndex&, ScrollHint) override {}

protected:
    // The wheel scrolls the table, which the pane follows.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

} // namespace

FrozenPanes::FrozenPanes(QTableView* table, int columns, int rows)
    : QObject(table), table_(table), columns_(columns), rows_(rows) {
    columnPane_ = makePane();
    rowPane_ = makePane();
    cornerPane_ = makePane(); // on top of the other two
    for (QScrollBar* bar : {table_->horizontalScrollBar(), table_->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &FrozenPanes::alignPanes);
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                for (QTableView* pane : {columnPane_, rowPane_, cornerPane_})
                    pane->setColumnWidth(column, width);
                place();
            });
    connect(table_->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) {
                // A row the table hides is hidden in the panes too.
                const bool hidden = table_->isRowHidden(row);
                for (QTableView* pane : {columnPane_, rowPane_, cornerPane_}) {
                    pane->setRowHidden(row, hidden);
                    if (!hidden)
                        pane->setRowHeight(row, height);
                }
                place();
            });
    connect(table_->model(), &QAbstractItemModel::modelReset, this, &FrozenPanes::sync);
    connect(table_->model(), &QAbstractItemModel::rowsInserted, this, &FrozenPanes::sync);
    connect(table_->model(), &QAbstractItemModel::columnsInserted, this, &FrozenPanes::sync);
    table_->installEventFilter(this);
    sync();
}

QTableView* FrozenPanes::makePane() {
    auto* pane = new FrozenPane(table_);
    pane->setAutoScroll(false);
    pane->setModel(table_->model());
    pane->setSelectionModel(table_->selectionModel());
    pane->setItemDelegate(table_->itemDelegate());
    // The pane draws the table's selection; a click on it selects in the table.
    pane->setSelectionMode(QAbstractItemView::NoSelection);
    pane->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pane->setWordWrap(table_->wordWrap());
    pane->setTextElideMode(table_->textElideMode());
    pane->setFont(table_->font());
    pane->setPalette(table_->palette());
    pane->setStyleSheet(table_->styleSheet());
    pane->horizontalHeader()->hide();
    pane->verticalHeader()->hide();
    // Rows the table never resizes keep its default height, which the pane must share,
    // or its rows drift from the table's as it scrolls.
    for (const auto& [from, to] :
         {std::pair{table_->verticalHeader(), pane->verticalHeader()},
          std::pair{table_->horizontalHeader(), pane->horizontalHeader()}}) {
        to->setMinimumSectionSize(from->minimumSectionSize());
        to->setDefaultSectionSize(from->defaultSectionSize());
    }
    pane->setFrameShape(QFrame::NoFrame);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setHorizontalScrollMode(table_->horizontalScrollMode());
    pane->setVerticalScrollMode(table_->verticalScrollMode());
    // A click selects the cell in the table and gives it the focus; Tab never stops here.
    pane->setFocusPolicy(Qt::NoFocus);
    // Ctrl adds the cell to the selection or takes it out (the party rows a chart draws,
    // say), Shift selects up to it from the current cell.
    connect(pane, &QAbstractItemView::pressed, table_, [this](const QModelIndex& index) {
        table_->setFocus(Qt::MouseFocusReason);
        QItemSelectionModel& selection = *table_->selectionModel();
        const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
        const QModelIndex from = selection.currentIndex();
        const bool extends = table_->selectionMode() == QAbstractItemView::ExtendedSelection ||
                             table_->selectionMode() == QAbstractItemView::ContiguousSelection;
        if (extends && keys.testFlag(Qt::ShiftModifier) && from.isValid()) {
            selection.select(QItemSelection(from, index), QItemSelectionModel::ClearAndSelect);
            selection.setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        } else if (extends && keys.testFlag(Qt::ControlModifier)) {
            selection.select(index, QItemSelectionModel::Toggle);
            selection.setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        } else {
            selection.setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        }
    });
    // Whatever moves a pane's scroll bars, they go back to where the table stands.
    for (QScrollBar* bar : {pane->horizontalScrollBar(), pane->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &FrozenPanes::alignPanes);
    pane->show();
    return pane;
}

int FrozenPanes::frozenWidth() const {
    int width = 0;
    for (int column = 0; column < columns_ && column < table_->model()->columnCount(); ++column)
        width += table_->columnWidth(column);
    return width;
}

int FrozenPanes::frozenHeight() const {
    int height = 0;
    for (int row = 0; row < rows_ && row < table_->model()->rowCount(); ++row)
        height += table_->rowHeight(row);
    return height;
}

void FrozenPanes::sync() {
    const int columnCount = table_->model()->columnCount();
    const int rowCount = table_->model()->rowCount();
    // Spans start in the frozen rows or columns, where the panes draw them. A cell a span
    // covers reports that span too: each is taken once, from its first cell.
    QList<QRect> spans;
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount && (row < rows_ || column < columns_); ++column) {
            const int rowSpan = table_->rowSpan(row, column);
            const int columnSpan = table_->columnSpan(row, column);
            if ((rowSpan == 1 && columnSpan == 1) ||
                std::any_of(spans.cbegin(), spans.cend(),
                            [&](const QRect& span) { return span.contains(column, row); }))
                continue;
            spans << QRect(column, row, columnSpan, rowSpan);
        }
    for (QTableView* pane : {columnPane_, rowPane_, cornerPane_}) {
        pane->clearSpans();
        for (int column = 0; column < columnCount; ++column)
            pane->setColumnWidth(column, table_->columnWidth(column));
        for (int row = 0; row < rows_ && row < rowCount; ++row)
            pane->setRowHeight(row, table_->rowHeight(row));
        for (int row = 0; row < rowCount; ++row)
            pane->setRowHidden(row, table_->isRowHidden(row));
        for (const QRect& span : spans)
            pane->setSpan(span.y(), span.x(), span.height(), span.width());
    }
    place();
}

void FrozenPanes::place() {
    const QRect area = table_->viewport()->geometry();
    const int width = std::min(frozenWidth(), area.width());
    const int height = std::min(frozenHeight(), area.height());
    columnPane_->setGeometry(area.left(), area.top(), width, area.height());
    rowPane_->setGeometry(area.left(), area.top(), area.width(), height);
    cornerPane_->setGeometry(area.left(), area.top(), width, height);
    alignPanes();
    // The panes stand above the table's cells, each above the one before. Raised only
    // when they are not, for a raise that changes the order paints the pane again (the
    // scroll bars that the table raises on each resize lie beside them).
    const QObjectList& siblings = table_->children();
    const qsizetype under = siblings.indexOf(table_->viewport());
    const qsizetype column = siblings.indexOf(columnPane_);
    const qsizetype row = siblings.indexOf(rowPane_);
    if (!(under < column && column < row && row < siblings.indexOf(cornerPane_)))
        for (QTableView* pane : {columnPane_, rowPane_, cornerPane_})
            pane->raise();
}

void FrozenPanes::alignPanes() {
    // The column pane scrolls up and down with the table, the row pane sideways; along
    // their frozen side, and the corner along both, they stay at the start.
    const int top = table_->verticalScrollBar()->value();
    const int left = table_->horizontalScrollBar()->value();
    columnPane_->verticalScrollBar()->setValue(top);
    columnPane_->horizontalScrollBar()->setValue(0);
    rowPane_->verticalScrollBar()->setValue(0);
    rowPane_->horizontalScrollBar()->setValue(left);
    cornerPane_->verticalScrollBar()->setValue(0);
    cornerPane_->horizontalScrollBar()->setValue(0);
}

bool FrozenPanes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                              event->type() == QEvent::LayoutRequest))
        place();
    return QObject::eventFilter(watched, event);
}
