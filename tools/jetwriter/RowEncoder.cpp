/*
 * Converts a row of loosely typed values into row bytes, checking each value against its column's
 * type on the way. The constructor fixes the layout once; encode then walks the columns in order,
 * writing fixed values at their offsets and appending variable ones at a moving position, and
 * closes the row with the offsets and the null mask. Memo values take a detour through encodeMemo,
 * which either keeps them in the row or hands them to LongValuePages and stores a pointer.
 * Problems with a value end in fail, which throws, so the output buffer is meaningful only when
 * encode returns.
 */
#include "RowEncoder.h"

#include "Bytes.h"
#include "DateTime.h"
#include "Error.h"
#include "LongValuePages.h"
#include "Utf.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace jetwriter {

namespace {

std::string quoted(std::string_view text) {
    constexpr std::size_t shown = 40;
    if (text.size() <= shown)
        return "'" + std::string(text) + "'";
    std::size_t cut = shown;
    // If the byte at the cut continues a character, back up to that character's lead byte, which
    // is then left out too. A two-byte character at bytes 39 and 40 moves the cut from 40 to 39.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // keep whole UTF-8 sequences
    return "'" + std::string(text.substr(0, cut)) + "...'";
}

std::string describe(const Value& value) {
    switch (value.kind) {
    case Value::Kind::Null:
        return "NULL";
    case Value::Kind::Integer:
        return std::to_string(value.integer);
    case Value::Kind::Real: {
        char buffer[64];
        // 17 significant digits tell any two doubles apart, so the message shows the exact value
        // that was refused.
        std::snprintf(buffer, sizeof buffer, "%.17g", value.real);
        return buffer;
    }
    case Value::Kind::Text:
        return "the text " + quoted(value.text);
    }
    return {};
}

// Only a is folded, so b must already be in lower case.
bool asciiEqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (x != b[i])
            return false;
    }
    return true;
}

} // namespace

RowEncoder::RowEncoder(const TableDef& table) : table_(table), layout_(ComputeLayout(table)) {}

// Never returns, which is why switch cases ending in it need no break and the lambdas in encode
// need no value after it.
void RowEncoder::fail(std::size_t column, std::uint64_t rowNumber,
                      const std::string& problem) const {
    throw WriteError(ColumnContext(table_.name, table_.columns[column].name) + "row " +
                     std::to_string(rowNumber) + ": " + problem);
}

// Stores a 12-byte reference whose first four bytes combine the length with a flag for where the
// text lives: 0x80000000 for right behind the reference, 0x40000000 for a single long-value row,
// no flag for a chain. In the last two cases the next four bytes are the row pointer. The bytes
// not set stay zero.
std::size_t RowEncoder::encodeMemo(std::size_t column, std::string_view text, std::uint8_t* out,
                                   std::size_t pos, std::uint64_t rowNumber,
                                   LongValuePages* longValues) const {
    constexpr std::size_t referenceSize = 12;
    // Keeps the top two bits of the length free, since they carry the storage flags below.
    constexpr std::size_t maxMemoBytes = 0x3FFFFFFF; // what a long value's length holds
    // Jet's compressed form, which a leading U+FEFF asks for, takes at most 3 bytes a unit.
    std::vector<std::uint8_t> encoded(3 * text.size() + 16);
    const EncodedText result =
        EncodeJetText(text, maxMemoBytes / 2, encoded.data(), encoded.size());
    switch (result.status) {
    case TextStatus::Ok:
        break;
    case TextStatus::InvalidUtf8:
        fail(column, rowNumber, "the text is not valid UTF-8");
    case TextStatus::TooLong:
    case TextStatus::NoRoom:
        fail(column, rowNumber,
             "a memo of " + std::to_string(result.units) +
                 " characters is longer than a Jet memo holds");
    case TextStatus::Unrepresentable:
        fail(column, rowNumber,
             "a text that starts with U+FEFF cannot also hold a character whose low byte is "
             "zero (such as U+0100)");
    }
    const std::size_t length = result.bytes;
    if (pos + referenceSize > maxRowLength)
        fail(column, rowNumber,
             "the row is longer than the " + std::to_string(maxRowLength) +
                 "-byte limit of a Jet 4 row");
    std::uint8_t* reference = out + pos;
    std::memset(reference, 0, referenceSize);
    const auto size = static_cast<std::uint32_t>(length);
    // Both limits must hold. At pos 4000 a 40-byte memo ends at 4052 and stays in the row, while a
    // 60-byte one would end at 4072, over 4060, and moves to a long-value page. The offsets and
    // mask that follow are not counted here; encode checks the full length at the end.
    if (length <= inlineMemoBytes && pos + referenceSize + length <= maxRowLength) {
        Put32(reference, size | 0x80000000u);
        std::memcpy(reference + referenceSize, encoded.data(), length);
        return pos + referenceSize + length;
    }
    if (longValues == nullptr)
        fail(column, rowNumber, "memo values cannot be written in this table");
    // A value of 4000 bytes still shares a page as one row; 4001 bytes become a chain of two rows,
    // holding 3996 and 5 bytes.
    if (length <= LongValuePages::largestRow) {
        Put32(reference, size | 0x40000000u);
        Put32(reference + 4, longValues->addRow(encoded.data(), length));
    } else {
        Put32(reference, size);
        Put32(reference + 4, longValues->addChain(encoded.data(), length));
    }
    return pos + referenceSize;
}

std::size_t RowEncoder::encode(std::span<const Value> values, std::uint8_t* out,
                               std::uint64_t rowNumber, LongValuePages* longValues) const {
    const std::size_t columnCount = layout_.columnSlots.size();
    // Values are matched to columns by position alone, so a differing count would shift or overrun
    // them.
    if (values.size() != columnCount)
        throw WriteError("table \"" + table_.name + "\": row " + std::to_string(rowNumber) +
                         " has " + std::to_string(values.size()) + " values for " +
                         std::to_string(columnCount) + " columns");

    Put16(out, static_cast<std::uint32_t>(columnCount));
    std::uint8_t* fixed = out + 2;
    // NULL columns write nothing below, so without this their slots would keep whatever the
    // caller's buffer held before, such as the previous row.
    std::memset(fixed, 0, static_cast<std::size_t>(layout_.fixedAreaSize));
    std::array<std::uint8_t, 32> mask{};
    std::array<std::uint16_t, 256> varOffsets{};
    std::size_t pos = 2 + static_cast<std::size_t>(layout_.fixedAreaSize);

    for (std::size_t c = 0; c < columnCount; ++c) {
        const ColumnSlot& slot = layout_.columnSlots[c];
        const Value& value = values[c];
        bool present = value.kind != Value::Kind::Null;
        // Meaningful only for fixed columns that take space; Boolean and variable columns never
        // write through it.
        std::uint8_t* at = fixed + slot.fixedOffset;

        // Accepts a real that has no fraction, so 3.0 is stored as 3 while 3.5 and texts fail. The
        // 1e18 bound keeps the cast inside the 64-bit range, where it is well defined; the
        // column's own range is checked afterwards.
        const auto integerIn = [&](std::int64_t low, std::int64_t high) -> std::int64_t {
            std::int64_t v = 0;
            if (value.kind == Value::Kind::Integer) {
                v = value.integer;
            } else if (value.kind == Value::Kind::Real && std::isfinite(value.real) &&
                       value.real == std::trunc(value.real) && std::fabs(value.real) < 1e18) {
                v = static_cast<std::int64_t>(value.real);
            } else {
                fail(c, rowNumber, describe(value) + " is not a whole number");
            }
            if (v < low || v > high)
                fail(c, rowNumber,
                     describe(value) + " is outside the range of a " + TypeName(slot.type) + " (" +
                         std::to_string(low) + ".." + std::to_string(high) + ")");
            return v;
        };
        const auto number = [&]() -> double {
            if (value.kind == Value::Kind::Integer)
                return static_cast<double>(value.integer);
            if (value.kind == Value::Kind::Real)
                return value.real;
            fail(c, rowNumber, describe(value) + " is not a number");
        };

        switch (slot.type) {
        case ColumnType::Long:
            if (present)
                Put32(at, static_cast<std::uint32_t>(
                              integerIn(std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max())));
            break;
        case ColumnType::Integer:
            if (present)
                Put16(at, static_cast<std::uint32_t>(integerIn(-32768, 32767)));
            break;
        case ColumnType::Byte:
            if (present)
                *at = static_cast<std::uint8_t>(integerIn(0, 255));
            break;
        case ColumnType::Boolean:
            // Jet has no NULL Yes/No: the mask bit is the value, and NULL reads as false.
            if (value.kind == Value::Kind::Text) {
                // These are the only texts accepted; an empty one fails instead of counting as
                // false.
                if (asciiEqualsIgnoringCase(value.text, "true") || value.text == "1")
                    present = true;
                else if (asciiEqualsIgnoringCase(value.text, "false") || value.text == "0")
                    present = false;
                else
                    fail(c, rowNumber, describe(value) + " is not a boolean");
            } else if (present) {
                // Any nonzero number is true, so -1 and 1 both set the bit.
                present = number() != 0;
            }
            break;
        case ColumnType::Double:
            if (present)
                PutDouble(at, number());
            break;
        case ColumnType::DateTime:
            if (present) {
                double days = 0;
                if (value.kind == Value::Kind::Text) {
                    const std::optional<double> parsed = ParseIsoDateTime(value.text);
                    if (!parsed)
                        fail(c, rowNumber,
                             describe(value) + " is not a date (expected YYYY-MM-DD[ HH:MM:SS])");
                    days = *parsed;
                } else {
                    days = number();
                }
                // Plain numbers are taken as day counts without parsing, so this check is what
                // stops NaN and far-off values from being stored.
                if (!IsJetDate(days))
                    fail(c, rowNumber,
                         describe(value) +
                             " is outside the dates Jet holds (100-01-01 to 9999-12-31)");
                PutDouble(at, days);
            }
            break;
        case ColumnType::Text:
            // Recorded even for NULL: every variable column needs an offset, and an absent value
            // gets the same one as whatever follows it, giving it zero length.
            varOffsets[static_cast<std::size_t>(slot.varIndex)] = static_cast<std::uint16_t>(pos);
            if (present) {
                if (value.kind != Value::Kind::Text)
                    fail(c, rowNumber, describe(value) + " is not a text");
                // Encodes straight into the row. The room left is clamped to 0 because the
                // unsigned subtraction would wrap to a huge size if pos were past the limit.
                const EncodedText encoded =
                    EncodeJetText(value.text, static_cast<std::size_t>(slot.textLength), out + pos,
                                  maxRowLength > pos ? maxRowLength - pos : 0);
                switch (encoded.status) {
                case TextStatus::Ok:
                    break;
                case TextStatus::InvalidUtf8:
                    fail(c, rowNumber, "the text is not valid UTF-8");
                case TextStatus::TooLong:
                    fail(c, rowNumber,
                         "text of " + std::to_string(encoded.units) +
                             " characters is longer than the column's " +
                             std::to_string(slot.textLength));
                case TextStatus::NoRoom:
                    fail(c, rowNumber,
                         "the row is longer than the " + std::to_string(maxRowLength) +
                             "-byte limit of a Jet 4 row");
                case TextStatus::Unrepresentable:
                    fail(c, rowNumber,
                         "a text that starts with U+FEFF cannot also hold a "
                         "character whose low byte is zero (such as U+0100)");
                }
                pos += encoded.bytes;
            }
            break;
        case ColumnType::Memo:
            varOffsets[static_cast<std::size_t>(slot.varIndex)] = static_cast<std::uint16_t>(pos);
            if (present) {
                if (value.kind != Value::Kind::Text)
                    fail(c, rowNumber, describe(value) + " is not a text");
                pos = encodeMemo(c, value.text, out, pos, rowNumber, longValues);
            }
            break;
        case ColumnType::Ole:
            varOffsets[static_cast<std::size_t>(slot.varIndex)] = static_cast<std::uint16_t>(pos);
            if (present)
                fail(c, rowNumber, "long binary values cannot be written");
            break;
        }
        // A set bit means the column has a value, or true for a Boolean. Column 10 is bit 2 of
        // byte 1.
        if (present)
            mask[c / 8] |= static_cast<std::uint8_t>(1u << (c % 8));
    }

    const auto varCount = static_cast<std::size_t>(layout_.varColumnCount);
    const std::size_t maskSize = static_cast<std::size_t>(layout_.nullMaskSize);
    // Checked before the trailer is written. With pos 20, two variable columns and a one-byte
    // mask, the trailer adds 2 + 4 + 2 and the mask 1, so the row takes 29 bytes. A table with no
    // variable columns has only the mask here.
    const std::size_t length = pos + (varCount > 0 ? 2 + 2 * varCount + 2 : 0) + maskSize;
    if (length > maxRowLength) {
        // The whole row is at fault, not one value; the last column is named because fail needs
        // one.
        fail(columnCount - 1, rowNumber,
             "the row takes " + std::to_string(length) + " bytes, over the " +
                 std::to_string(maxRowLength) + "-byte limit of a Jet 4 row");
    }
    if (varCount > 0) {
        Put16(out + pos, static_cast<std::uint32_t>(pos)); // end of the variable data
        pos += 2;
        // Last column first: with offsets 10 and 14 and data ending at 20, the trailer reads 20,
        // 14, 10, 2. Testing before the decrement lets the unsigned index stop after 0.
        for (std::size_t v = varCount; v-- > 0;) {
            Put16(out + pos, varOffsets[v]);
            pos += 2;
        }
        Put16(out + pos, static_cast<std::uint32_t>(varCount));
        pos += 2;
    }
    std::memcpy(out + pos, mask.data(), maskSize);
    return pos + maskSize;
}

} // namespace jetwriter
