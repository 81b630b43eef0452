/*
 * Turns a field value into the text of a grid cell, choosing the form by the type the variant
 * holds, and tells numbers from other values.
 */
#include "widgets/CellText.h"

#include "core/NumberText.h"
#include "database/FieldValue.h"

#include <QDateTime>

QString CellText(const QVariant& value, const QLocale& locale) {
    // Tested first, because a null variant can still carry a type and would otherwise come out as
    // 0 or False.
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return GeneralNumberText(value.toDouble(), locale);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Whole numbers bypass the locale, so 1234567 gets no group separators.
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime: {
        const QDateTime time = value.toDateTime();
        // A time of exactly midnight counts as a plain date.
        return time.time() == QTime(0, 0) ? locale.toString(time.date(), QLocale::ShortFormat)
                                          : locale.toString(time, QLocale::ShortFormat);
    }
    case QMetaType::QDate:
        return locale.toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QByteArray:
        return QStringLiteral("(binary)");
    default:
        return value.toString();
    }
}

bool IsNumericValue(const QVariant& value) {
    // A Bool shows as "True" or "False", a text, so it is no number here.
    return IsNumberCell(value) && value.typeId() != QMetaType::Bool;
}
