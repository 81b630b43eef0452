#pragma once

#include <QVariant>

// The order in which views sort field values: nulls first, numbers by value, texts
// by the engine's collation whatever the locale (case ignored, accents kept,
// punctuation counting; texts that differ only in case are equal, as the database
// compares them), dates by time; values of different kinds by kind. Returns <0, 0 or >0.
int CompareFieldValues(const QVariant& a, const QVariant& b);
