#pragma once

#include "app/TfrmOptions.h"

class QSettings;
class QWidget;

// What the user arranged in a run, kept in the user's settings for the next one: the
// main window's size and position and its splitters, and the options dialog's choices.

// The window's geometry and the state of every splitter in it that has an object name.
void KeepWindowLayout(QSettings& settings, const QWidget& window);
// Puts back what KeepWindowLayout kept; false, changing nothing, when nothing was kept.
bool RestoreWindowLayout(const QSettings& settings, QWidget& window);

void KeepDisplayOptions(QSettings& settings, const DisplayOptions& options);
// The options kept, the defaults for what was not kept or can no longer be read.
DisplayOptions KeptDisplayOptions(const QSettings& settings);
