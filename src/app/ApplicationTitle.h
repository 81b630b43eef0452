#pragma once

#include <QString>

// The text the program goes by as a whole: the caption of message boxes that have none
// of their own. Kept apart from Qt's application display name, which Qt would append
// to every window title.
QString applicationTitle();
void setApplicationTitle(const QString& title);
