#pragma once

#include <QString>
#include <Qt>

// One cell of the time-series grid to write, addressed (column, row) from 0. An empty
// alignment leaves the cell's alignment as it is.
struct GridCellText {
    int column = 0;
    int row = 0;
    QString text;
    Qt::Alignment alignment = {};

    friend bool operator==(const GridCellText&, const GridCellText&) = default;
};
