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
        throwDamaged(QStringLiteral("a long value's reference is cut short"));
    const std::uint32_t header = readU32(reference.data());
    return {header & ~lengthMask, header & lengthMask, readU32(reference.data() + 4)};
}

// The rows of a chain, each visited once.
class ChainWalk {
public:
    explicit ChainWalk(const PageFile& pages) : pages_(pages) {}

    // The next row's data after its 4-byte link; the link is kept for the next step.
    Bytes step(std::uint32_t& pointer) {
        if (!visited_.insert(pointer).second)
            throwDamaged(QStringLiteral("a long value's chain of rows comes back on itself"));
        const Bytes row = pages_.rowAt(pointer);
        if (row.size() < 4)
            throwDamaged(QStringLiteral("a long value's row is cut short"));
        pointer = readU32(row.data());
        return row.subspan(4);
    }

private:
    const PageFile& pages_;
    std::unordered_set<std::uint32_t> visited_;
};

} // namespace

void readLongValue(Bytes reference, const PageFile& pages, std::string& out) {
    out.clear();
    const Reference ref = readReference(reference);
    if ((ref.flags & inlineFlag) != 0) {
        if (referenceSize + ref.length > reference.size())
            throwDamaged(QStringLiteral("an inline long value is longer than its row"));
        out.assign(reinterpret_cast<const char*>(reference.data() + referenceSize), ref.length);
        return;
    }
    // A value can never hold more bytes than the file does.
    if (ref.length > static_cast<std::size_t>(pages.pageCount()) * pageSize)
        throwDamaged(QStringLiteral("a long value claims %1 bytes").arg(ref.length));
    if ((ref.flags & singleRowFlag) != 0) {
        const Bytes row = pages.rowAt(ref.pointer);
        if (ref.length > row.size())
            throwDamaged(QStringLiteral("a long value is longer than its row"));
        out.assign(reinterpret_cast<const char*>(row.data()), ref.length);
        return;
    }
    out.reserve(ref.length);
    ChainWalk walk(pages);
    std::uint32_t pointer = ref.pointer;
    while (out.size() < ref.length) {
        if (pointer == 0)
            throwDamaged(QStringLiteral("a long value's chain of rows ends early"));
        const Bytes data = walk.step(pointer);
        out.append(reinterpret_cast<const char*>(data.data()),
                   std::min(data.size(), ref.length - out.size()));
    }
}

void checkLongValueChain(Bytes reference, const PageFile& pages) {
    const Reference ref = readReference(reference);
    if ((ref.flags & inlineFlag) != 0)
        return;
    if ((ref.flags & singleRowFlag) != 0) {
        pages.rowAt(ref.pointer);
        return;
    }
    ChainWalk walk(pages);
    std::uint32_t pointer = ref.pointer;
    while (pointer != 0)
        walk.step(pointer);
}

} // namespace jet
