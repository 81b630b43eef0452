/*
 * Maps the program's cursor names to Qt shapes and shows them through Qt's stack of override
 * cursors. A guard holds at most one entry on that stack, and overriding_ records whether it does,
 * so the constructor, set and the destructor can all go through set.
 */
#include "app/CursorGuard.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

Qt::CursorShape shapeOf(TCursor cursor) {
    switch (cursor) {
    case crHourGlass:
        return Qt::WaitCursor;
    case crSQLWait:
        return Qt::BusyCursor;
    case crDefault:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

CursorGuard::CursorGuard(TCursor cursor) {
    set(cursor);
}

CursorGuard::~CursorGuard() {
    set(crDefault);
}

void CursorGuard::set(TCursor cursor) {
    if (cursor == crDefault) {
        if (overriding_)
            QGuiApplication::restoreOverrideCursor();
        // Cleared so that a second crDefault, such as the destructor's after an explicit one, does
        // not pop an entry an outer guard pushed.
        overriding_ = false;
    } else if (overriding_) {
        // Replaces this guard's entry instead of pushing another, since a single restore has to
        // undo it.
        QGuiApplication::changeOverrideCursor(QCursor(shapeOf(cursor)));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(shapeOf(cursor)));
        overriding_ = true;
    }
}
