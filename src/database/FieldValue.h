#pragma once

#include <QString>
#include <QVariant>

// Whether a cell holds a number of any kind: an integer, a fraction or a Bool.
bool IsNumberCell(const QVariant& value);

// How a dataset reads one cell (see QueryResult for the kinds of value). A null reads
// as an empty text, 0 or 0.0; a fraction read as an integer is rounded, halves to even.
// Throw DatabaseError for a text that is no number.
QString FieldText(const QVariant& value);
qint64 FieldInteger(const QVariant& value);
double FieldFloat(const QVariant& value);

// Whether a cell equals a key value: null only equals null, numbers compare by value
// whatever their kind, a text key against a number compares as that number, and texts
// compare with the given case sensitivity.
bool FieldEquals(const QVariant& cell, const QVariant& key, Qt::CaseSensitivity textCase);
