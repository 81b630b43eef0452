#pragma once

#include <QString>

// A message's text as a box shows it: a carriage return without a line feed after it
// breaks the line, as it does in the program's messages, where Qt would draw nothing.
QString boxText(const QString& text);
