#pragma once

#include "export/SavedSearch.h"

#include <memory>
#include <optional>

class QSettings;

// The user's own settings of the program, in the user's settings folder
// (~/.config/Talvenor/choices.ini on Linux), never beside the program and never with
// the database password.
std::unique_ptr<QSettings> UserChoices();

// The last search that ran to its end, kept for File, Repeat last search as a saved
// search's text. `settings` writes its file once control is back in the event loop
// (after the views that show the search are painted) or when it is destroyed, and every
// QSettings of the same file in this process reads the new text at once.
void KeepLastSearch(QSettings& settings, const SavedSearch& search);
// nullopt when none was kept or what was kept can no longer be read.
std::optional<SavedSearch> KeptLastSearch(const QSettings& settings);
