#pragma once

#include <QMimeData>
#include <QString>

#include <optional>

// What a drag inside one data grid carries: a column header dragged to the group panel,
// or a group dragged back to the header. The grid's identity keeps drops to the grid
// the drag started from.
namespace GridDragData {

enum class Kind { Column, Group };

struct Item {
    Kind kind;
    quintptr grid;
    QString field;
};

QMimeData* Make(Kind kind, const void* grid, const QString& field);
std::optional<Item> Read(const QMimeData* data, const void* grid); // nullopt: not ours

} // namespace GridDragData
