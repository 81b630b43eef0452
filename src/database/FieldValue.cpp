#include "database/FieldValue.h"

#include "core/Error.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

bool IsNumberCell(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

namespace {

bool isWholeNumber(const QVariant& value) {
    return IsNumberCell(value) && value.typeId() != QMetaType::Double &&
           value.typeId() != QMetaType::Float;
}

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

std::optional<double> textAsNumber(const QString& text) {
    bool ok = false;
    const double number = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace

QString FieldText(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDateTime: {
        // The date and time as stored, without a time zone.
        const QDateTime dateTime = value.toDateTime();
        return dateTime.date().toString(Qt::ISODate) + u'T' + dateTime.time().toString(Qt::ISODate);
    }
    case QMetaType::QByteArray:
        return QString::fromLatin1(value.toByteArray().toHex());
    default:
        return value.toString();
    }
}

qint64 FieldInteger(const QVariant& value) {
    if (value.isNull())
        return 0;
    if (isWholeNumber(value))
        return value.toLongLong();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double number = std::nearbyint(value.toDouble()); // halves to even
        // Doubles up to 2^63 are exact, so this bound keeps the conversion defined.
        constexpr double limit = 9223372036854775808.0;
        if (!(number >= -limit && number < limit))
            throw DatabaseError(
                QStringLiteral("'%1' is not a valid integer value").arg(FieldText(value)));
        return static_cast<qint64>(number);
    }
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    if (!ok)
        throw DatabaseError(
            QStringLiteral("'%1' is not a valid integer value").arg(value.toString()));
    return number;
}

double FieldFloat(const QVariant& value) {
    if (value.isNull())
        return 0.0;
    if (IsNumberCell(value))
        return value.toDouble();
    const std::optional<double> number = textAsNumber(value.toString());
    if (!number)
        throw DatabaseError(
            QStringLiteral("'%1' is not a valid floating point value").arg(value.toString()));
    return *number;
}

bool FieldEquals(const QVariant& cell, const QVariant& key, Qt::CaseSensitivity textCase) {
    // The common case of ids, without the general conversions.
    if (cell.typeId() == QMetaType::LongLong && key.typeId() == QMetaType::LongLong)
        return *static_cast<const qint64*>(cell.constData()) ==
               *static_cast<const qint64*>(key.constData());
    if (cell.isNull() || key.isNull())
        return cell.isNull() && key.isNull();
    if (isText(cell) && isText(key))
        return cell.toString().compare(key.toString(), textCase) == 0;
    if (isWholeNumber(cell) && isWholeNumber(key))
        return cell.toLongLong() == key.toLongLong();
    if (IsNumberCell(cell) && IsNumberCell(key))
        return cell.toDouble() == key.toDouble();
    if (IsNumberCell(cell) && isText(key)) {
        const std::optional<double> number = textAsNumber(key.toString());
        return number && *number == cell.toDouble();
    }
    if (isText(cell) && IsNumberCell(key)) {
        const std::optional<double> number = textAsNumber(cell.toString());
        return number && *number == key.toDouble();
    }
    return cell == key;
}
