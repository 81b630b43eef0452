#pragma once

#include "jet/Bytes.h"

#include <QString>

#include <array>
#include <cstdint>

namespace jet {

inline constexpr std::size_t pageSize = 4096;

// What the reader needs of page 0, with the encoded region already decoded.
struct Header {
    std::uint16_t codePage = 0;
    std::uint32_t pageKey = 0; // 0 when the pages are not encrypted
    double creationDate = 0;
    std::array<std::uint8_t, 40> passwordBytes{}; // still masked with the creation date
};

// Reads page 0 of a Jet 4 file. Throws DatabaseError naming fileName when the bytes
// are not a Jet 4 database (a Jet 3 or a later format is named as such).
Header ReadHeader(Bytes file, const QString& fileName);

// The database password stored in the header; empty when there is none.
QString StoredPassword(const Header& header);

// Throws DatabaseError("Not a valid password.") unless password is the one the
// database carries. A database without a password takes any.
void CheckPassword(const Header& header, const QString& password);

} // namespace jet
