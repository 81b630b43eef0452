#include "app/Dialogs.h"

#include "app/MessageBoxDialogs.h"

namespace {

Dialogs* installed = nullptr;

QString& title() {
    static QString text;
    return text;
}

} // namespace

Dialogs& Dialogs::current() {
    static MessageBoxDialogs messageBoxes;
    return installed != nullptr ? *installed : messageBoxes;
}

Dialogs* Dialogs::install(Dialogs* dialogs) {
    Dialogs* previous = installed;
    installed = dialogs;
    return previous;
}

QString applicationTitle() {
    return title();
}

void setApplicationTitle(const QString& text) {
    title() = text;
}
