#include "jet/CatalogCheck.h"

#include "jet/Damaged.h"
#include "jet/LongValue.h"
#include "jet/PageFile.h"
#include "jet/PropertyBlobCheck.h"
#include "jet/RowCracker.h"
#include "jet/TableDefinition.h"

namespace jet {

namespace {

constexpr std::uint32_t catalogPage = 2;

// A long value as libmdb reads it: the whole row for a single-row value, every row
// of a chain to its end, whatever the value's own length says.
std::string asLibmdbReadsIt(Bytes reference, const PageFile& pages) {
    std::string blob;
    if (reference.size() < 12)
        return blob;
    const std::uint32_t header = ReadU32(reference.data());
    std::uint32_t pointer = ReadU32(reference.data() + 4);
    const auto append = [&blob](Bytes bytes) {
        blob.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    if ((header & 0x80000000) != 0) {
        append(reference.subspan(12));
    } else if ((header & 0x40000000) != 0) {
        append(pages.rowAt(pointer));
    } else if ((header & 0xF0000000) == 0) {
        while (pointer != 0) { // the chain is known to end (CheckLongValueChain)
            const Bytes row = pages.rowAt(pointer);
            append(row.subspan(4));
            pointer = ReadU32(row.data());
        }
    }
    return blob;
}

} // namespace

void CheckCatalog(const PageFile& pages) {
    const TableDefinition definition = ReadTableDefinition(pages, catalogPage);
    std::vector<FieldBytes> fields;
    std::uint64_t liveRows = 0;
    for (std::uint32_t number = 1; number < pages.pageCount(); ++number) {
        const Bytes page = pages.page(number);
        if (page[0] != DataPage || ReadU32(page.data() + 4) != catalogPage)
            continue;
        const std::uint16_t rows = PageFile::rowCount(page);
        for (std::uint16_t row = 0; row < rows; ++row) {
            const PageFile::RowPlace place = PageFile::rowPlace(page, row);
            if ((place.flags & 0x8000) == 0)
                ++liveRows; // counted as in every other table: moved rows once, by their pointer
            // libmdb passes over rows flagged 0x4000 and rows whose bounds are wrong.
            if ((place.flags & 0x4000) != 0 || !place.inPage || place.start == place.end)
                continue;
            CrackRow(page.subspan(place.start, place.end - place.start), definition.layout, fields);
            // libmdb reads one long value of the catalog, the table's properties.
            for (std::size_t c = 0; c < fields.size(); ++c) {
                const ColumnLayout& column = definition.layout.columns[c];
                if (column.type != OleType || !fields[c].present ||
                    column.name.compare(QStringLiteral("LvProp"), Qt::CaseInsensitive) != 0)
                    continue;
                CheckLongValueChain(fields[c].bytes, pages);
                CheckPropertyBlob(asLibmdbReadsIt(fields[c].bytes, pages));
            }
        }
    }
    // A lowered count makes libmdb stop early and lose tables; a page lost loses them too.
    CheckRowCount(QStringLiteral("the catalog"), liveRows, definition.rowCount);
}

} // namespace jet
