/*
 * Delivers events inside the guard; an event whose handler throws is reported to Qt as not
 * handled.
 */
#include "app/GuardedApplication.h"

#include "app/ErrorReport.h"

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
