#pragma once

#include <QString>

// One column of a data-bound grid, bound to a field by its name (matched without
// regard to case). A hidden column takes no place in the grid.
struct DataGridColumn {
    QString field;
    QString caption; // the header text; the field name when empty
    bool visible = true;

    QString headerText() const { return caption.isEmpty() ? field : caption; }
    bool operator==(const DataGridColumn&) const = default;
};
