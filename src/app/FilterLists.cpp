#include "app/FilterLists.h"

#include "database/Dataset.h"

#include <QComboBox>

QStringList filterListItems(Dataset& dataset, const QString& field)
{
    const qsizetype current = dataset.currentRow();
    QStringList items{allEntry()};
    for (dataset.first(); !dataset.eof(); dataset.next()) items.append(dataset.asString(field));
    dataset.setCurrentRow(current);
    return items;
}

void fillFilterList(QComboBox& list, const QStringList& items, int selected)
{
    list.clear();
    list.addItems(items);
    list.setCurrentIndex(selected < 0 ? list.count() - 1 : selected);
}
