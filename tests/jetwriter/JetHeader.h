#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// Page 0 of a Jet 4 file decoded for tests, independently of the writer: the header region
// is unmasked with the fixed RC4 keystream a real Jet file uses.
namespace jetheader {

extern const std::array<unsigned char, 128> headerMask;

struct DecodedHeader {
    QByteArray page; // the first 4096 bytes, region 0x18..0x97 decoded
    double creationDate = 0;
    QByteArray passwordBytes; // the 40 bytes at 0x42, unmasked with the creation date
};

DecodedHeader DecodeHeader(const QString& path);
QString PasswordOf(const DecodedHeader& header);

} // namespace jetheader
