#pragma once

#include "Page.h"

#include <optional>
#include <string>

namespace jetwriter {

// Jet 4 keeps at most 20 UTF-16 code units of database password.
inline constexpr std::size_t maxPasswordLength = 20;

// Page 0: "Standard Jet DB", version byte 1 (Jet 4), and the 128-byte RC4-encoded region
// holding code page 1252, page key 0 (pages not encrypted), the password masked with the
// creation date, sort order 1033 and the creation date. Throws WriteError for a password
// over 20 code units.
Page MakeHeaderPage(const std::optional<std::u16string>& password, double creationDate);

// The 4-byte key the header region is RC4-encoded with.
inline constexpr std::uint8_t headerKey[4] = {0xC7, 0xDA, 0x39, 0x6B};
inline constexpr std::size_t encodedRegionOffset = 0x18;
inline constexpr std::size_t encodedRegionSize = 128;

} // namespace jetwriter
