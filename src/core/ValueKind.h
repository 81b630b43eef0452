#pragma once

#include <QString>

// What the values of a variable are: numbers or texts.
enum class ValueKind { Double, String };

// "DOUBLE" or "STRING".
QString ValueKindText(ValueKind kind);

// The kind that a variable's VALUE_TYPE stands for: numbers for exactly "DOUBLE_VALUE",
// texts for anything else, an empty or null value too.
ValueKind ValueKindOfValueType(const QString& valueType);
