#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

// A field value as a grid shows it: null as nothing, whole numbers in decimal, other
// numbers in the general number text form, texts as they are, dates and times in the
// locale's short form.
QString CellText(const QVariant& value, const QLocale& locale = QLocale());

// Whether the value is a number (numbers are shown right-aligned).
bool IsNumericValue(const QVariant& value);
