#include "jet/Header.h"

#include "core/Error.h"
#include "jet/Rc4.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace jet {

namespace {

constexpr std::size_t encodedStart = 0x18;
constexpr std::size_t encodedLength = 128;
constexpr std::size_t versionOffset = 0x14;

QString notJet4(const QString& fileName) {
    return QStringLiteral("The file \"%1\" is not a Jet 4 (Access 2000) database.").arg(fileName);
}

} // namespace

Header ReadHeader(Bytes file, const QString& fileName) {
    static constexpr char jetName[] = "Standard Jet DB";
    static constexpr char aceName[] = "Standard ACE DB";
    if (file.size() < encodedStart + encodedLength || file[0] != 0 || file[1] != 1 ||
        file[2] != 0 || file[3] != 0)
        throw DatabaseError(notJet4(fileName));
    const bool jetEngine = std::memcmp(file.data() + 4, jetName, sizeof jetName) == 0;
    const bool aceEngine = std::memcmp(file.data() + 4, aceName, sizeof aceName) == 0;
    if (!jetEngine && !aceEngine)
        throw DatabaseError(notJet4(fileName));

    const std::uint8_t version = file[versionOffset];
    if (version == 0)
        throw DatabaseError(QStringLiteral("The file \"%1\" is a Jet 3 (Access 97) database; only "
                                           "Jet 4 (Access 2000) databases can be opened.")
                                .arg(fileName));
    if (version != 1 || aceEngine)
        throw DatabaseError(QStringLiteral("The file \"%1\" is in a later Access format than Jet 4 "
                                           "(Access 2000); only Jet 4 databases can be opened.")
                                .arg(fileName));

    std::array<std::uint8_t, encodedLength> region{};
    std::memcpy(region.data(), file.data() + encodedStart, region.size());
    static constexpr std::array<std::uint8_t, 4> headerKey{0xC7, 0xDA, 0x39, 0x6B};
    Rc4Apply(headerKey, region);

    // Offsets below are file offsets; the decoded region starts at 0x18.
    const auto at = [&region](std::size_t fileOffset) {
        return region.data() + (fileOffset - encodedStart);
    };
    Header header;
    header.codePage = ReadU16(at(0x3C));
    header.pageKey = ReadU32(at(0x3E));
    std::memcpy(header.passwordBytes.data(), at(0x42), header.passwordBytes.size());
    header.creationDate = ReadDouble(at(0x72));
    return header;
}

QString StoredPassword(const Header& header) {
    // The mask is the creation date's whole part as a 32-bit integer, little-endian.
    std::int32_t whole = 0;
    const double date = header.creationDate;
    if (std::isfinite(date) && date > std::numeric_limits<std::int32_t>::min() &&
        date < std::numeric_limits<std::int32_t>::max())
        whole = static_cast<std::int32_t>(std::trunc(date));
    const auto bits = static_cast<std::uint32_t>(whole);
    const std::array<std::uint8_t, 4> mask{
        static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
        static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    QString password;
    for (std::size_t i = 0; i + 1 < header.passwordBytes.size(); i += 2) {
        const auto low = static_cast<std::uint8_t>(header.passwordBytes[i] ^ mask[i % 4]);
        const auto high =
            static_cast<std::uint8_t>(header.passwordBytes[i + 1] ^ mask[(i + 1) % 4]);
        const auto unit = static_cast<char16_t>(low | (high << 8));
        if (unit == 0)
            break;
        password.append(QChar(unit));
    }
    return password;
}

void CheckPassword(const Header& header, const QString& password) {
    const QString stored = StoredPassword(header);
    if (!stored.isEmpty() && stored != password)
        throw PasswordError(QStringLiteral("Not a valid password."));
}

} // namespace jet
