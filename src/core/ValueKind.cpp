/*
 * Converts between value kinds and their texts.
 */
#include "core/ValueKind.h"

QString ValueKindText(ValueKind kind) {
    switch (kind) {
    case ValueKind::Double:
        return QStringLiteral("DOUBLE");
    case ValueKind::String:
        return QStringLiteral("STRING");
    }
    return {};
}

// The match is exact in case and blanks: "double_value" gives String.
ValueKind ValueKindOfValueType(const QString& valueType) {
    return valueType == QStringLiteral("DOUBLE_VALUE") ? ValueKind::Double : ValueKind::String;
}
