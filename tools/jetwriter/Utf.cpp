/*
 * Converts between UTF-8 and UTF-16 and encodes text values straight into a row buffer. Decoding
 * is strict and shared: decodeCodePoint serves both the string conversion and EncodeJetText. The
 * string conversion throws on bad input, while EncodeJetText reports through a status, so its
 * caller can tell bad text from text that is too long or finds no room.
 */
#include "Utf.h"

#include "Error.h"

namespace jetwriter {

namespace {

// Decodes one code point at utf8[pos]; returns false on malformed input.
bool decodeCodePoint(std::string_view utf8, std::size_t& pos, char32_t& codePoint) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(utf8[at]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes. It catches overlong forms: C0 80 decodes to
    // 0, which is below 0x80.
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return false;
    }
    // Checked before the continuation bytes are read, so a sequence cut off at the end of the text
    // is refused without reading past it.
    if (pos + length > utf8.size())
        return false;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80)
            return false;
        value = (value << 6) | (next & 0x3Fu);
    }
    // Surrogate values are not characters and are refused even when their three bytes are well
    // formed.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    codePoint = value;
    // On failure pos stays where the sequence began.
    pos += length;
    return true;
}

void appendUnits(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
    } else {
        // U+1F600 gives v = 0xF600, and so the pair D83D DE00.
        const char32_t v = codePoint - 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    }
}

bool tryUtf8ToUtf16(std::string_view utf8, std::u16string& out) {
    out.clear();
    // UTF-16 never takes more units than UTF-8 takes bytes, so one reservation is enough.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t codePoint = 0;
        if (!decodeCodePoint(utf8, pos, codePoint))
            return false;
        appendUnits(out, codePoint);
    }
    return true;
}

// Jet's compressed form: FF FE, then 1-byte mode (each byte a code unit below 0x100);
// a zero byte switches between 1-byte and 2-byte mode.
EncodedText encodeCompressed(std::u16string_view units, std::uint8_t* out, std::size_t room) {
    EncodedText result;
    result.units = units.size();
    std::size_t n = 0;
    // Counts on past the end without writing, so n > room shows the overflow once everything has
    // been seen.
    const auto put = [&](std::uint8_t b) {
        if (n < room)
            out[n] = b;
        ++n;
    };
    put(0xFF);
    put(0xFE);
    bool oneByteMode = true;
    for (char16_t unit : units) {
        // The low byte is written first, and a zero there would be read as a mode switch; U+0100
        // is such a unit, and so is U+0000.
        if ((unit & 0xFF) == 0) {
            result.status = TextStatus::Unrepresentable;
            return result;
        }
        const bool fitsOneByte = unit < 0x100;
        // U+FEFF followed by "A" comes out as FF FE, 00 to switch, FF FE for the unit, 00 to
        // switch back, 41.
        if (fitsOneByte != oneByteMode) {
            put(0x00);
            oneByteMode = fitsOneByte;
        }
        put(static_cast<std::uint8_t>(unit));
        if (!fitsOneByte)
            put(static_cast<std::uint8_t>(unit >> 8));
    }
    if (n > room) {
        result.status = TextStatus::NoRoom;
        return result;
    }
    result.bytes = n;
    return result;
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    if (!tryUtf8ToUtf16(utf8, out))
        throw WriteError("the text is not valid UTF-8");
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600. The bound on i + 1 comes first, so a high surrogate at the very end
        // does not read beyond the text.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00u);
            // The low half has been used up and must not be encoded again.
            ++i;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Works on its own copy, so the caller's name keeps its case; letters outside ASCII stay as they
// are.
std::u16string FoldCase(std::u16string value) {
    for (char16_t& unit : value) {
        if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
    }
    return value;
}

EncodedText EncodeJetText(std::string_view utf8, std::size_t maxUnits, std::uint8_t* out,
                          std::size_t room) {
    // U+FEFF in UTF-8 is EF BB BF.
    if (utf8.size() >= 3 && static_cast<unsigned char>(utf8[0]) == 0xEF &&
        static_cast<unsigned char>(utf8[1]) == 0xBB &&
        static_cast<unsigned char>(utf8[2]) == 0xBF) {
        std::u16string units;
        if (!tryUtf8ToUtf16(utf8, units))
            return {TextStatus::InvalidUtf8, 0, 0};
        // The limit applies to code units of the value, not to the marker or mode switches that
        // the compressed form adds.
        if (units.size() > maxUnits)
            return {TextStatus::TooLong, 0, units.size()};
        return encodeCompressed(units, out, room);
    }

    EncodedText result;
    // n and units go on growing after the buffer is full, so the statuses below rest on the whole
    // value.
    std::size_t n = 0;
    std::size_t pos = 0;
    const std::size_t size = utf8.size();
    while (pos < size) {
        char32_t codePoint = 0;
        const auto lead = static_cast<unsigned char>(utf8[pos]);
        if (lead < 0x80) {
            codePoint = lead;
            ++pos;
        } else if (!decodeCodePoint(utf8, pos, codePoint)) {
            return {TextStatus::InvalidUtf8, 0, 0};
        }
        if (codePoint < 0x10000) {
            // A unit is written whole or not at all. Once one does not fit, n is past the point
            // where a later one could, so no gap is left in the output.
            if (n + 2 <= room) {
                out[n] = static_cast<std::uint8_t>(codePoint);
                out[n + 1] = static_cast<std::uint8_t>(codePoint >> 8);
            }
            n += 2;
            result.units += 1;
        } else {
            const char32_t v = codePoint - 0x10000;
            const auto high = static_cast<std::uint16_t>(0xD800 + (v >> 10));
            const auto low = static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF));
            // Both halves of a pair go in together, so the buffer never ends on half a character.
            if (n + 4 <= room) {
                out[n] = static_cast<std::uint8_t>(high);
                out[n + 1] = static_cast<std::uint8_t>(high >> 8);
                out[n + 2] = static_cast<std::uint8_t>(low);
                out[n + 3] = static_cast<std::uint8_t>(low >> 8);
            }
            n += 4;
            result.units += 2;
        }
    }
    // Too long wins over no room, and units then holds the full count for the message. Part of the
    // value may already be in out, so the buffer means something only when the status is Ok.
    if (result.units > maxUnits) {
        result.status = TextStatus::TooLong;
        return result;
    }
    if (n > room) {
        result.status = TextStatus::NoRoom;
        return result;
    }
    // Set only on success; every failure leaves bytes at 0.
    result.bytes = n;
    return result;
}

} // namespace jetwriter
