/*
 * Builds the database's first page in two stages: the fields are laid down in the clear, the
 * password hidden under a mask taken from the creation date, and then the region holding them is
 * encoded in place.
 */
#include "Header.h"

#include "Bytes.h"
#include "DateTime.h"
#include "Error.h"
#include "Rc4.h"

#include <cmath>
#include <cstring>

namespace jetwriter {

Page MakeHeaderPage(const std::optional<std::u16string>& password, double creationDate) {
    const std::u16string secret = password.value_or(std::u16string{});
    if (secret.size() > maxPasswordLength)
        throw WriteError("the database password is longer than " +
                         std::to_string(maxPasswordLength) + " characters");

    if (!IsJetDate(creationDate) || creationDate < 0)
        throw WriteError("the creation date is not a Jet date after 1899-12-30");

    Page page{};
    page[1] = 0x01;
    std::memcpy(&page[0x04], "Standard Jet DB", 16);
    page[0x14] = 0x01;

    // The encoded region, in the clear first.
    static constexpr std::uint8_t fixedStart[24] = {0, 1, 0, 0, 1, 1, 0, 0, 2, 0, 0, 0,
                                                    3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0};
    std::memcpy(&page[0x18], fixedStart, sizeof fixedStart);
    Put16(&page[0x3C], 1252);
    Put32(&page[0x3E], 0);
    page[0x6E] = 0x09;
    page[0x6F] = 0x04;
    PutDouble(&page[0x72], creationDate);

    // Password: UTF-16LE padded to 40 bytes, each byte XORed with the LE bytes of the
    // creation date's integer part.
    std::uint8_t mask[4];
    // Any reader recovers the password from the date stored above. For 36526.0 (2000-01-01) the
    // mask is AE 8E 00 00, so 'a' (61 00) becomes CF 8E; padding bytes come out as the mask
    // itself.
    Put32(mask, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::trunc(creationDate))));
    for (std::size_t i = 0; i < 2 * maxPasswordLength; ++i) {
        std::uint8_t byte = 0;
        if (i / 2 < secret.size())
            byte = static_cast<std::uint8_t>(secret[i / 2] >> (8 * (i % 2)));
        page[0x42 + i] = byte ^ mask[i % 4];
    }

    // Has to come last: it covers 0x18 to 0x97, and a field written there afterwards would stay
    // unencoded.
    Rc4Apply(headerKey, std::span(&page[encodedRegionOffset], encodedRegionSize));
    return page;
}

} // namespace jetwriter
