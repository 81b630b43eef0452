#pragma once

#include "core/FilterEntries.h"

#include <QStringList>

class QComboBox;
class Dataset;

// The items of a filter list: "ALL", then the field's text in every row of the dataset,
// in the dataset's order. The dataset's current row is left where it was.
QStringList FilterListItems(Dataset& dataset, const QString& field);

// Puts the items into the list and selects the one at `selected` (-1: the last). The
// drop-down is made wide enough to show every item whole.
void FillFilterList(QComboBox& list, const QStringList& items, int selected);

// Selects the list's item of exactly this text; a text it does not hold changes nothing.
void SelectText(QComboBox& list, const QString& text);
