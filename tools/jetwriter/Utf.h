#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 in, Jet's UTF-16LE out.
namespace jetwriter {

// Throws WriteError on invalid UTF-8.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// ASCII letters folded to lower case: Jet compares names without regard to case.
std::u16string FoldCase(std::u16string value);

enum class TextStatus {
    Ok,
    InvalidUtf8,
    TooLong,         // more code units than the column holds; units says how many
    NoRoom,          // the row buffer is full
    Unrepresentable, // leading U+FEFF together with a code unit whose low byte is zero
};

struct EncodedText {
    TextStatus status = TextStatus::Ok;
    std::size_t bytes = 0;
    std::size_t units = 0;
};

// Writes a text value as a row stores it: plain UTF-16LE; a value starting with U+FEFF
// would read as Jet's compressed form (FF FE marker), so such a value is written in the
// compressed form itself, which keeps the U+FEFF.
EncodedText EncodeJetText(std::string_view utf8, std::size_t maxUnits, std::uint8_t* out,
                          std::size_t room);

} // namespace jetwriter
