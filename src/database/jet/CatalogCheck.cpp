/*
 * Goes through the catalog table's rows straight from the file's pages and hands each Memo and OLE
 * value found there to checkLongValueChain(). The table definition is read first, since its layout
 * tells how a row's bytes split into fields. The rows are found by scanning the pages of the file
 * for data pages that belong to the catalog.
 */
#include "database/jet/CatalogCheck.h"

#include "database/jet/Damaged.h"
#include "database/jet/LongValue.h"
#include "database/jet/PageFile.h"
#include "database/jet/RowCracker.h"
#include "database/jet/TableDefinition.h"

namespace jet {

namespace {
constexpr std::uint32_t catalogPage = 2;
}

void checkCatalog(const PageFile& pages)
{
    const TableDefinition definition = readTableDefinition(pages, catalogPage);
    std::vector<FieldBytes> fields;
    for (std::uint32_t number = 1; number < pages.pageCount(); ++number) {
        const Bytes page = pages.page(number);
        // A data page names at byte 4 the page that defines its table, so this keeps the catalog's
        // own pages only.
        if (page[0] != DataPage || readU32(page.data() + 4) != catalogPage)
            continue;
        const std::uint16_t rows = PageFile::rowCount(page);
        for (std::uint16_t row = 0; row < rows; ++row) {
            const PageFile::RowPlace place = PageFile::rowPlace(page, row);
            // libmdb passes over rows flagged 0x4000 and rows whose bounds are wrong.
            if ((place.flags & 0x4000) != 0 || !place.inPage || place.start == place.end)
                continue;
            crackRow(page.subspan(place.start, place.end - place.start), definition.layout, fields);
            // fields runs parallel to layout.columns: one index names both a value and its column.
            for (std::size_t c = 0; c < fields.size(); ++c) {
                const int type = definition.layout.columns[c].type;
                if ((type == MemoType || type == OleType) && fields[c].present)
                    checkLongValueChain(fields[c].bytes, pages);
            }
        }
    }
}

} // namespace jet
