#pragma once

#include <QString>

// The text of the normal search's error box for a query that failed with `message`:
// two lines joined by a lone carriage return (character 13, no line feed).
QString searchErrorText(const QString& message);
