#include "app/Dialogs.h"

#include "app/MessageBoxDialogs.h"

namespace {

Dialogs* installed = nullptr;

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
