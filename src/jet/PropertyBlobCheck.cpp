#include "jet/PropertyBlobCheck.h"

#include "jet/Bytes.h"
#include "jet/ColumnLayout.h"
#include "jet/Damaged.h"

#include <cstring>
#include <vector>

namespace jet {

namespace {

constexpr std::size_t chunkHeaderSize = 6;
constexpr std::size_t recordHeaderSize = 8;
// libmdb reads Currency and GUID property values from its page buffer rather than
// from the blob; inside the blob's first 8 KiB that stays inside libmdb's buffers.
constexpr std::size_t libmdbBufferSize = 8192;

[[noreturn]] void badBlob(const char* what) {
    ThrowDamaged(QStringLiteral("a table's property list %1").arg(QLatin1StringView(what)));
}

const std::uint8_t* bytesOf(std::string_view blob) {
    return reinterpret_cast<const std::uint8_t*>(blob.data());
}

// The bytes a property value of this type is read as, beyond its record header.
std::size_t valueSize(int type) {
    switch (type) {
    case BooleanType:
    case ByteType:
        return 1;
    case IntegerType:
        return 2;
    case LongType:
    case SingleType:
    case 0x12:
        return 4;
    case CurrencyType:
    case DoubleType:
    case DateTimeType:
        return 8;
    case GuidType:
        return 16;
    default:
        return 0; // texts and binaries take the record's own size; others read nothing
    }
}

std::size_t checkNames(std::string_view chunk) {
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < chunk.size()) {
        if (at + 2 > chunk.size())
            badBlob("has a name cut short");
        at += 2 + ReadU16(bytesOf(chunk) + at);
        if (at > chunk.size())
            badBlob("has a name longer than its chunk");
        ++count;
    }
    return count;
}

void checkRecords(std::string_view chunk, std::size_t chunkOffset, std::size_t names) {
    const std::uint8_t* d = bytesOf(chunk);
    if (chunk.size() < chunkHeaderSize || chunkHeaderSize + ReadU16(d + 4) > chunk.size())
        badBlob("has a property block cut short");
    std::size_t at = chunkHeaderSize + ReadU16(d + 4);
    std::vector<bool> seen(names, false);
    while (at < chunk.size()) {
        if (at + recordHeaderSize > chunk.size())
            badBlob("has a property cut short");
        const std::size_t length = ReadU16(d + at);
        const int type = d[at + 3];
        const std::size_t name = ReadU16(d + at + 4);
        const std::size_t size = ReadU16(d + at + 6);
        if (length < recordHeaderSize || at + length > chunk.size())
            badBlob("has a property of a wrong length");
        if (name < names) { // libmdb stops at the first record with an unknown name
            // A name is a key of its block; given twice, libmdb loses memory over it.
            if (seen[name])
                badBlob("names a property twice");
            seen[name] = true;
            const std::size_t needed = std::max(size, valueSize(type));
            if (recordHeaderSize + needed > length)
                badBlob("has a value longer than its property");
            if ((type == CurrencyType || type == GuidType) &&
                chunkOffset + at + recordHeaderSize + 16 > libmdbBufferSize)
                badBlob("has a value libmdb cannot read");
        } else {
            return;
        }
        at += length;
    }
}

} // namespace

void CheckPropertyBlob(std::string_view blob) {
    if (blob.size() < 4 ||
        (std::memcmp(blob.data(), "MR2", 4) != 0 && std::memcmp(blob.data(), "KKD", 4) != 0))
        return; // libmdb leaves a blob of another format alone
    const std::uint8_t* d = bytesOf(blob);
    std::size_t names = 0;
    bool haveNames = false;
    std::size_t at = 4;
    while (at < blob.size()) {
        if (at + chunkHeaderSize > blob.size())
            badBlob("ends inside a chunk header");
        const std::size_t length = ReadU32(d + at);
        const unsigned type = ReadU16(d + at + 4);
        if (length < chunkHeaderSize || length > blob.size() - at)
            badBlob("has a chunk of a wrong length");
        const std::string_view chunk = blob.substr(at + chunkHeaderSize, length - chunkHeaderSize);
        if (type == 0x80) {
            names = checkNames(chunk);
            haveNames = true;
        } else if (type <= 0x02 && haveNames) {
            checkRecords(chunk, at + chunkHeaderSize, names);
        }
        at += length;
    }
}

} // namespace jet
