#pragma once

#include <QList>
#include <QWidget>

// The given widgets in the order that Tab visits them, starting at the first one.
// A widget's focus proxy and its own children count as the widget itself.
inline QList<QWidget*> TabOrderOf(const QList<QWidget*>& widgets) {
    auto owner = [&](QWidget* w) -> QWidget* {
        for (QWidget* candidate : widgets) {
            if (w == candidate || candidate->isAncestorOf(w))
                return candidate;
        }
        return nullptr;
    };
    QList<QWidget*> order;
    QWidget* w = widgets.first();
    do {
        QWidget* found = owner(w);
        if (found != nullptr && !order.contains(found))
            order.append(found);
        w = w->nextInFocusChain();
    } while (w != widgets.first());
    return order;
}
