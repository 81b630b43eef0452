/*
 * Fills combo boxes with the texts of a dataset field. The items are read by walking the dataset's
 * own cursor, then put into a list, and an entry can afterwards be chosen by its text.
 */
#include "app/FilterLists.h"

#include "database/Dataset.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QScrollBar>

#include <algorithm>

QStringList FilterListItems(Dataset& dataset, const QString& field) {
    // The loop below moves the dataset's cursor, so the row is noted here and set again
    // afterwards.
    const qsizetype current = dataset.currentRow();
    QStringList items{AllEntry()};
    for (dataset.first(); !dataset.eof(); dataset.next())
        items.append(dataset.asString(field));
    dataset.setCurrentRow(current);
    return items;
}

void FillFilterList(QComboBox& list, const QStringList& items, int selected) {
    list.clear();
    list.addItems(items);
    // With three items, -1 gives index 2; with no items it gives -1, which selects nothing.
    list.setCurrentIndex(selected < 0 ? list.count() - 1 : selected);
    // The list keeps its designed width; its drop-down is wide enough for every item.
    QAbstractItemView* view = list.view();
    const QFontMetrics metrics = view->fontMetrics();
    int widest = 0;
    for (const QString& item : items)
        widest = std::max(widest, metrics.horizontalAdvance(item));
    const int padding =
        4 * metrics.averageCharWidth() + view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(widest + padding);
}

void SelectText(QComboBox& list, const QString& text) {
    const int index = list.findText(text, Qt::MatchExactly);
    if (index >= 0)
        list.setCurrentIndex(index);
}
