/*
 * Turns the reference stored in a row into the value's bytes. The top two bits of its first word
 * choose between three forms: data right after the reference, data in one row elsewhere, or data
 * spread over linked rows. The length is checked against the space available before any byte is
 * copied, and rows elsewhere are fetched through PageFile::rowAt(), which checks page and row.
 */
#include "database/jet/LongValue.h"

#include "database/jet/Damaged.h"
#include "database/jet/Header.h"
#include "database/jet/PageFile.h"

namespace jet {

namespace {
constexpr std::size_t referenceSize = 12;
constexpr std::uint32_t inlineFlag = 0x80000000;
constexpr std::uint32_t singleRowFlag = 0x40000000;
constexpr std::uint32_t lengthMask = 0x3FFFFFFF;
} // namespace

void readLongValue(Bytes reference, const PageFile& pages, std::string& out)
{
    out.clear();
    if (reference.size() < referenceSize)
        throwDamaged(QStringLiteral("a long value's reference is cut short"));
    // For example, 0x80000005 means 5 bytes inline after the 12 of the reference, and 0x4000012C
    // means 300 bytes in a single row.
    const std::uint32_t header = readU32(reference.data());
    const std::size_t length = header & lengthMask;
    std::uint32_t pointer = readU32(reference.data() + 4);

    if ((header & inlineFlag) != 0) {
        if (referenceSize + length > reference.size())
            throwDamaged(QStringLiteral("an inline long value is longer than its row"));
        out.assign(reinterpret_cast<const char*>(reference.data() + referenceSize), length);
        return;
    }
    // A value can never hold more bytes than the file does.
    if (length > static_cast<std::size_t>(pages.pageCount()) * pageSize)
        throwDamaged(QStringLiteral("a long value claims %1 bytes").arg(length));
    if ((header & singleRowFlag) != 0) {
        const Bytes row = pages.rowAt(pointer);
        if (length > row.size())
            throwDamaged(QStringLiteral("a long value is longer than its row"));
        out.assign(reinterpret_cast<const char*>(row.data()), length);
        return;
    }
    // A chain: each row starts with the pointer to the next one.
    out.reserve(length);
    // A pointer has eight bits for the row, so a page has at most 256 rows to name. The limit ends
    // a loop of rows that hold nothing but their pointer and so never fill out.
    const std::size_t maxRows = static_cast<std::size_t>(pages.pageCount()) * 256;
    for (std::size_t rows = 0; out.size() < length; ++rows) {
        if (pointer == 0 || rows >= maxRows)
            throwDamaged(QStringLiteral("a long value's chain of rows is broken"));
        const Bytes row = pages.rowAt(pointer);
        if (row.size() < 4)
            throwDamaged(QStringLiteral("a long value's row is cut short"));
        pointer = readU32(row.data());
        // The last row may hold more than is still needed: with 10 bytes missing, a row of 50
        // offers 46 after its pointer and 10 are taken.
        const std::size_t take = std::min(row.size() - 4, length - out.size());
        out.append(reinterpret_cast<const char*>(row.data() + 4), take);
    }
}

} // namespace jet
