#pragma once

#include <QFontMetrics>
#include <QString>

// The width of a text of one line exactly as metrics.horizontalAdvance(text) gives it.
// A text of digits, signs, separators and the exponent's "E" is summed from the widths of
// its characters, without laying it out, where the font has been found to set them side
// by side unchanged (no kerning or other shaping between any two of them); any other
// text, or any text in a font that does change them, is laid out as before.
int TextAdvance(const QFontMetrics& metrics, const QString& text);
