/*
 * Turns the raw bytes of one field into a value SQLite can store, and names the SQL type its
 * column is declared with. DecodeField picks the decoder by column type; fixed-size decoders check
 * the field's length before they read it. Currency and scaled Numeric values go through decimal
 * text to a double, dates and GUIDs become text, and long values are fetched from their pages
 * first. DeclaredType has to agree with DecodeField, because the reading side recognizes Booleans
 * and dates by the declared type.
 */
#include "jet/ValueDecoding.h"

#include "jet/Damaged.h"
#include "jet/LongValue.h"
#include "jet/TextDecoding.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace jet {

namespace {

// A Numeric magnitude has 16 bytes, more than a standard integer type holds. __extension__ keeps
// pedantic builds from warning about the type.
__extension__ typedef unsigned __int128 UInt128;

void needBytes(const FieldBytes& field, std::size_t count) {
    if (field.bytes.size() < count)
        ThrowDamaged(QStringLiteral("a value is shorter than its type"));
}

// The double nearest to a decimal text such as "-12.3456" (correctly rounded, in
// any locale).
double decimalToDouble(const std::string& text) {
    double value = 0;
    // Reading the number from text rounds once. Converting a large integer to double and then
    // dividing it could round twice.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc())
        ThrowDamaged(QStringLiteral("a decimal value cannot be read"));
    return value;
}

// digits with a decimal point inserted scale places from the right, and a sign.
std::string decimalText(UInt128 magnitude, int scale, bool negative) {
    std::string digits;
    // The loop runs at least once, so that zero gives "0" and not an empty text.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    const auto places = static_cast<std::size_t>(scale);
    if (places > 0) {
        // Zeros are added until one digit stands before the point: 5 with scale 4 becomes "00005",
        // then "0.0005". 123456 needs none and becomes "12.3456".
        if (digits.size() <= places)
            digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, 1, '.');
    }
    if (negative)
        digits.insert(digits.begin(), '-');
    return digits;
}

void setInteger(FieldValue& value, std::int64_t integer) {
    value.kind = FieldValue::Integer;
    value.integer = integer;
}

void setReal(FieldValue& value, double real) {
    value.kind = FieldValue::Real;
    value.real = real;
}

void decodeCurrency(const FieldBytes& field, FieldValue& value) {
    needBytes(field, 8);
    const auto units = static_cast<std::int64_t>(ReadU64(field.bytes.data())); // ten-thousandths
    const bool negative = units < 0;
    // Adding 1 before the sign is changed keeps the smallest 64-bit value from overflowing. For
    // -15000 units it is 14999 + 1 = 15000, which gives "-1.5000".
    const UInt128 magnitude =
        negative ? static_cast<UInt128>(-(units + 1)) + 1 : static_cast<UInt128>(units);
    setReal(value, decimalToDouble(decimalText(magnitude, 4, negative)));
}

void decodeNumeric(const ColumnLayout& column, const FieldBytes& field, FieldValue& value) {
    // One byte with the sign in its top bit, then the 16 bytes of the magnitude.
    needBytes(field, 17);
    const std::uint8_t* p = field.bytes.data();
    const bool negative = (p[0] & 0x80) != 0;
    // Four little-endian 32-bit words, the most significant first.
    UInt128 magnitude = 0;
    // The words 0, 0, 1, 5 give 2^32 + 5 = 4294967301.
    for (int word = 0; word < 4; ++word)
        magnitude = (magnitude << 32) | ReadU32(p + 1 + 4 * word);
    const int scale = column.scale;
    if (scale < 0 || scale > 38)
        ThrowDamaged(QStringLiteral("a Numeric column has scale %1").arg(scale));
    constexpr auto int64Max = static_cast<UInt128>(INT64_MAX);
    // Whole numbers stay exact integers while they fit in 64 bits; larger ones become doubles
    // below. The negative side reaches one further, to 2^63, and subtracting 1 before the cast
    // keeps that value in range. A negative zero comes out as 0.
    if (scale == 0 && magnitude <= int64Max + (negative ? 1 : 0)) {
        const auto whole = negative ? -static_cast<std::int64_t>(magnitude - 1) - 1
                                    : static_cast<std::int64_t>(magnitude);
        setInteger(value, whole);
        return;
    }
    setReal(value, decimalToDouble(decimalText(magnitude, scale, negative)));
}

// civil_from_days: the proleptic Gregorian date of a count of days since 1970-01-01.
void civilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day) {
    // Moves day 0 to 0000-03-01. Years that start in March have the leap day at their end, so
    // month lengths follow one formula.
    days += 719468;
    // An era is 400 years, or 146097 days. Day 0, 1970-01-01, becomes 719468: era 4, day 135080 of
    // it, year 369, day 306 of that year, month index 10. That is 1 January of 369 + 1600 + 1 =
    // 1970.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

void decodeDateTime(const FieldBytes& field, FieldValue& value) {
    needBytes(field, 8);
    const double stored = ReadDouble(field.bytes.data());
    // Jet's range: the years 100 to 9999.
    if (!std::isfinite(stored) || stored < -657435.0 || stored >= 2958466.0)
        ThrowDamaged(QStringLiteral("a date lies outside the years 100 to 9999"));
    // Days since 1899-12-30; the fraction is the time of day, also before that date.
    auto days = static_cast<std::int64_t>(std::trunc(stored));
    // The fraction counts forward from midnight even when the number is negative: -1.25 is day -1
    // and 0.25 of a day, 1899-12-29 06:00:00.
    auto milliseconds = std::llround(std::fabs(stored - static_cast<double>(days)) * 86400000.0);
    // Rounding to milliseconds can fill the whole day; the time is then midnight of the next day,
    // not 24:00:00.
    if (milliseconds >= 86400000) {
        milliseconds -= 86400000;
        ++days;
    }
    std::int64_t year = 0;
    unsigned month = 0;
    unsigned day = 0;
    // 25569 is the number of days from 1899-12-30 to 1970-01-01.
    civilFromDays(days - 25569, year, month, day);
    const auto seconds = milliseconds / 1000;
    char text[40];
    // The fixed widths make text order the same as time order, and cellValue reads the parts back
    // by position. Milliseconds are written only when they are not zero.
    int length = std::snprintf(
        text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld", static_cast<long long>(year),
        month, day, static_cast<long long>(seconds / 3600),
        static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    if (milliseconds % 1000 != 0)
        length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length),
                                ".%03lld", static_cast<long long>(milliseconds % 1000));
    value.kind = FieldValue::Text;
    value.bytes.assign(text, static_cast<std::size_t>(length));
}

void decodeGuid(const FieldBytes& field, FieldValue& value) {
    needBytes(field, 16);
    const std::uint8_t* p = field.bytes.data();
    char text[40];
    // The first three groups are little-endian numbers, the other eight bytes stand in order: 33
    // 22 11 00 55 44 77 66 88 99 starts "{00112233-4455-6677-8899-". The 38 characters and the
    // terminator fit in the buffer.
    const int length = std::snprintf(
        text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", ReadU32(p),
        ReadU16(p + 4), ReadU16(p + 6), p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15]);
    value.kind = FieldValue::Text;
    value.bytes.assign(text, static_cast<std::size_t>(length));
}

} // namespace

// The types DecodeField has a case for. CheckReadableTypes asks this before an import, so that an
// unknown type is reported by column name.
bool IsReadableType(int type) {
    switch (type) {
    case BooleanType:
    case ByteType:
    case IntegerType:
    case LongType:
    case CurrencyType:
    case SingleType:
    case DoubleType:
    case DateTimeType:
    case BinaryType:
    case TextType:
    case OleType:
    case MemoType:
    case GuidType:
    case NumericType:
        return true;
    default:
        return false;
    }
}

QString DeclaredType(const ColumnLayout& column) {
    switch (column.type) {
    case BooleanType:
        return QStringLiteral("BOOLEAN");
    case ByteType:
    case IntegerType:
    case LongType:
        return QStringLiteral("INTEGER");
    case CurrencyType:
    case SingleType:
    case DoubleType:
        return QStringLiteral("REAL");
    case NumericType:
        // Matches decodeNumeric, which gives integers only for scale 0.
        return column.scale == 0 ? QStringLiteral("INTEGER") : QStringLiteral("REAL");
    case DateTimeType:
        // SQLite gives this name numeric affinity, which leaves a date text as it is, since it
        // does not look like a number.
        return QStringLiteral("DATETIME");
    case BinaryType:
    case OleType:
        return QStringLiteral("BLOB");
    case GuidType:
        // The word TEXT gives the column text affinity; GUID alone would get numeric affinity.
        return QStringLiteral("GUID TEXT COLLATE JET");
    default:
        return QStringLiteral("TEXT COLLATE JET");
    }
}

void DecodeField(const ColumnLayout& column, const FieldBytes& field, const PageFile& pages,
                 FieldValue& value) {
    // A Boolean has no bytes of its own: the present flag is its value, so it is 0 or 1 and not
    // NULL.
    if (column.type == BooleanType) {
        setInteger(value, field.present ? 1 : 0);
        return;
    }
    // Set first, so that a value reused from the previous row does not keep its old kind. Its old
    // bytes may remain, but do not count for NULL.
    value.kind = FieldValue::Null;
    if (!field.present)
        return;
    const std::uint8_t* p = field.bytes.data();
    switch (column.type) {
    case ByteType:
        needBytes(field, 1);
        setInteger(value, p[0]);
        break;
    case IntegerType:
        needBytes(field, 2);
        // The cast brings back the sign: FF FF is read as 65535 and becomes -1. ByteType has no
        // sign and runs from 0 to 255.
        setInteger(value, static_cast<std::int16_t>(ReadU16(p)));
        break;
    case LongType:
        needBytes(field, 4);
        setInteger(value, static_cast<std::int32_t>(ReadU32(p)));
        break;
    case SingleType:
        needBytes(field, 4);
        setReal(value, static_cast<double>(ReadFloat(p)));
        break;
    case DoubleType:
        needBytes(field, 8);
        setReal(value, ReadDouble(p));
        break;
    case CurrencyType:
        decodeCurrency(field, value);
        break;
    case NumericType:
        decodeNumeric(column, field, value);
        break;
    case DateTimeType:
        decodeDateTime(field, value);
        break;
    case GuidType:
        decodeGuid(field, value);
        break;
    case TextType:
        value.kind = FieldValue::Text;
        DecodeText(field.bytes, value.bytes);
        break;
    case BinaryType:
        value.kind = FieldValue::Blob;
        value.bytes.assign(reinterpret_cast<const char*>(p), field.bytes.size());
        break;
    case MemoType:
        // The raw text goes into value.stored, not value.bytes: DecodeText clears its output first
        // and would wipe its own input.
        ReadLongValue(field.bytes, pages, value.stored);
        value.kind = FieldValue::Text;
        DecodeText(
            Bytes(reinterpret_cast<const std::uint8_t*>(value.stored.data()), value.stored.size()),
            value.bytes);
        break;
    case OleType:
        value.kind = FieldValue::Blob;
        // An OLE value needs no decoding, so it is read straight into the bytes that are bound.
        ReadLongValue(field.bytes, pages, value.bytes);
        break;
    default:
        ThrowDamaged(QStringLiteral("a column has the unknown type %1").arg(column.type));
    }
}

} // namespace jet
