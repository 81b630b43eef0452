#pragma once

#include <QAbstractItemModel>
#include <QString>

// A tree model as text, one line per node: indentation by depth, then the caption.
inline QString Outline(const QAbstractItemModel& model, const QModelIndex& parent = {},
                       int depth = 0) {
    QString text;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        text += QString(depth * 2, u' ') + index.data().toString() + u'\n';
        text += Outline(model, index, depth + 1);
    }
    return text;
}
