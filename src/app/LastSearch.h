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
// search's text.
void KeepLastSearch(QSettings& settings, const SavedSearch& search);
// nullopt when none was kept or what was kept can no longer be read.
std::optional<SavedSearch> KeptLastSearch(const QSettings& settings);
