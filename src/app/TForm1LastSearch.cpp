// File, Repeat last search: every search that runs to its end is kept in the user's
// settings as a saved search (never the password); the command checks it against the
// database, puts the mode, node, variable, filters, unit, CO2-eq choice and options back
// and runs it again, as opening a saved search does.
#include "app/TForm1.h"

#include "app/Dialogs.h"
#include "app/LastSearch.h"

#include <QSettings>

using namespace Qt::Literals::StringLiterals;

void TForm1::rememberSearch() {
    keepLastSearch(*userChoices(), currentSearch());
}

void TForm1::RepeatLastSearch1Click() {
    const std::optional<SavedSearch> last = keptLastSearch(*userChoices());
    if (!last) {
        Dialogs::current().information(u"No search has been run yet."_s);
        return;
    }
    runSavedSearch([&last] { return *last; });
}
