/*
 * Reads values too long for their row from a 12-byte reference, whose flags choose between three
 * places: inline after the reference, one row on a long-value page, or a chain of such rows. Every
 * row goes through the same checks of page type, owner, bounds and deletion before its bytes are
 * used. Reading also holds the stored length against the bytes found, while the chain check only
 * follows the pointers.
 */
#include "jet/LongValue.h"

#include "jet/Damaged.h"
#include "jet/Header.h"
#include "jet/PageFile.h"

#include <unordered_set>

namespace jet {

namespace {

constexpr std::size_t referenceSize = 12;
constexpr std::uint32_t inlineFlag = 0x80000000;
constexpr std::uint32_t singleRowFlag = 0x40000000;
constexpr std::uint32_t lengthMask = 0x3FFFFFFF;

struct Reference {
    std::uint32_t flags;
    std::size_t length;
    std::uint32_t pointer;
};

Reference readReference(Bytes reference) {
    if (reference.size() < referenceSize)
        ThrowDamaged(QStringLiteral("a long value's reference is cut short"));
    const std::uint32_t header = ReadU32(reference.data());
    // The top two bits are flags and the low 30 the length: 0x40000010 is a single row of 16
    // bytes.
    return {header & ~lengthMask, header & lengthMask, ReadU32(reference.data() + 4)};
}

// Long values live on data pages that the long-value marker owns, in rows that are
// not deleted.
constexpr std::uint32_t longValueOwner = 0x4C41564C; // "LVAL"

// Returns a view into the page, not a copy. Page 0 is refused, since a pointer below 0x100 names
// no long-value page.
Bytes longValueRow(const PageFile& pages, std::uint32_t pointer) {
    const std::uint32_t number = pointer >> 8;
    const Bytes page = pages.page(number);
    if (number == 0 || page[0] != DataPage || ReadU32(page.data() + 4) != longValueOwner)
        ThrowDamaged(QStringLiteral("a long value points into page %1, which holds no long values")
                         .arg(number));
    const PageFile::RowPlace place =
        PageFile::rowPlace(page, static_cast<std::uint16_t>(pointer & 0xFF));
    if (!place.inPage)
        ThrowDamaged(QStringLiteral("a row's offsets point outside its page"));
    if ((place.flags & 0x8000) != 0)
        ThrowDamaged(QStringLiteral("a long value points to a deleted row of page %1").arg(number));
    return page.subspan(place.start, place.end - place.start);
}

// The rows of a chain, each visited once.
class ChainWalk {
public:
    explicit ChainWalk(const PageFile& pages) : pages_(pages) {}

    // The next row's data after its 4-byte link; the link is kept for the next step.
    Bytes step(std::uint32_t& pointer) {
        // A repeated pointer would loop forever, so the set of visited rows is what guarantees an
        // end.
        if (!visited_.insert(pointer).second)
            ThrowDamaged(QStringLiteral("a long value's chain of rows comes back on itself"));
        const Bytes row = longValueRow(pages_, pointer);
        if (row.size() < 4)
            ThrowDamaged(QStringLiteral("a long value's row is cut short"));
        // Overwrites the caller's pointer with the link; 0 ends the chain.
        pointer = ReadU32(row.data());
        return row.subspan(4);
    }

private:
    const PageFile& pages_;
    std::unordered_set<std::uint32_t> visited_;
};

[[noreturn]] void lengthDisagrees(std::size_t length, const char* where, std::size_t held) {
    ThrowDamaged(QStringLiteral("a long value of %1 bytes has %2 bytes in its %3")
                     .arg(length)
                     .arg(held)
                     .arg(QLatin1String(where)));
}

} // namespace

void ReadLongValue(Bytes reference, const PageFile& pages, std::string& out) {
    out.clear();
    const Reference ref = readReference(reference);
    if ((ref.flags & inlineFlag) != 0) {
        // Inline data must fill the rest of the reference exactly: 5 bytes need a reference of 17.
        if (referenceSize + ref.length != reference.size())
            lengthDisagrees(ref.length, "row", reference.size() - referenceSize);
        out.assign(reinterpret_cast<const char*>(reference.data() + referenceSize), ref.length);
        return;
    }
    // A value can never hold more bytes than the file does.
    if (ref.length > static_cast<std::size_t>(pages.pageCount()) * pageSize)
        ThrowDamaged(QStringLiteral("a long value claims %1 bytes").arg(ref.length));
    if ((ref.flags & singleRowFlag) != 0) {
        const Bytes row = longValueRow(pages, ref.pointer);
        if (ref.length != row.size())
            lengthDisagrees(ref.length, "long-value row", row.size());
        out.assign(reinterpret_cast<const char*>(row.data()), ref.length);
        return;
    }
    // Reserved only after the length was held against the file's size, as a damaged header could
    // ask for almost 1 GiB.
    out.reserve(ref.length);
    ChainWalk walk(pages);
    std::uint32_t pointer = ref.pointer;
    while (pointer != 0) {
        const Bytes data = walk.step(pointer);
        // Earlier passes kept out within the length, so the subtraction cannot wrap. With length
        // 10 and 6 bytes held, a row of 5 exceeds the 4 left and is refused before it is appended.
        if (data.size() > ref.length - out.size())
            lengthDisagrees(ref.length, "chain of rows", out.size() + data.size());
        out.append(reinterpret_cast<const char*>(data.data()), data.size());
    }
    // A chain that ends early is refused too, as is a null pointer with a length above zero.
    if (out.size() != ref.length)
        lengthDisagrees(ref.length, "chain of rows", out.size());
}

// Copies nothing and compares no lengths: the rows are visited only for the errors they throw.
void CheckLongValueChain(Bytes reference, const PageFile& pages) {
    const Reference ref = readReference(reference);
    if ((ref.flags & inlineFlag) != 0)
        return;
    if ((ref.flags & singleRowFlag) != 0) {
        longValueRow(pages, ref.pointer);
        return;
    }
    ChainWalk walk(pages);
    std::uint32_t pointer = ref.pointer;
    while (pointer != 0)
        walk.step(pointer);
}

} // namespace jet
