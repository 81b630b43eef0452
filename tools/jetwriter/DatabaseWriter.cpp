/*
 * Builds the database file page by page, holding one unfinished data page in memory. Pages whose
 * content depends on later facts are reserved empty and overwritten at the end: the header, the
 * global map and each table definition, which needs the row count and the places of the usage
 * maps. Tables are written one at a time, from beginTable() through addRow() to endTable(), and
 * current_ is set just between the two ends. finish() then writes catalog rows, usage maps,
 * definitions and header in that order and commits the file.
 */
#include "DatabaseWriter.h"

#include "Catalog.h"
#include "DateTime.h"
#include "Error.h"
#include "Header.h"
#include "Tdef.h"
#include "UsageMap.h"
#include "Utf.h"

#include <limits>

namespace jetwriter {

DatabaseWriter::DatabaseWriter(const std::string& outputPath, WriterOptions options)
    : options_(std::move(options)), creationDate_(options_.creationDate.value_or(CurrentJetDate())),
      file_(outputPath), rowBuffer_(RowEncoder::bufferSize) {
    // The page made here is thrown away. creationDate_ was fixed once above, so finish() builds
    // the header from the same date.
    MakeHeaderPage(options_.password, creationDate_); // refuses a bad password before any work
    tableNames_.insert(FoldCase(u"MSysObjects"));
    for (int page = 0; page <= static_cast<int>(catalogTdefPage); ++page)
        file_.appendEmpty(); // header, global usage map and catalog TDEF, filled in by finish()
}

DatabaseWriter::~DatabaseWriter() = default;

void DatabaseWriter::beginTable(const TableDef& table) {
    if (finished_ || current_)
        throw WriteError("table \"" + table.name + "\": a table is begun while another is open");
    ValidateTable(table);
    // Names are compared with their case folded, so "Orders" and "ORDERS" clash, and a user table
    // cannot take the catalog's name either.
    if (!tableNames_.insert(FoldCase(Utf8ToUtf16(table.name))).second)
        throw WriteError("table \"" + table.name +
                         "\": the database already has a table of that name");
    WrittenTable written;
    written.definition = table;
    // Reserved before the rows because every data page carries this number as its owner.
    written.tdefPage = file_.appendEmpty();
    current_ = std::move(written);
    encoder_ = std::make_unique<RowEncoder>(table);
    page_.reset(current_->tdefPage);
}

void DatabaseWriter::addRow(std::span<const Value> values) {
    if (!current_)
        throw WriteError("a row is added with no table begun");
    if (current_->rowCount == std::numeric_limits<std::uint32_t>::max())
        throw WriteError("table \"" + current_->definition.name + "\": too many rows");
    // Encoding may append long-value pages to the same file, which is why a table's data pages
    // need not be consecutive. The row number passed starts at 1.
    const std::size_t length =
        encoder_->encode(values, rowBuffer_.data(), current_->rowCount + 1ull, &longValues_);
    if (!page_.fits(length))
        flushDataPage();
    page_.add(rowBuffer_.data(), length);
    // Counted last, so a row whose encoding throws is not included.
    ++current_->rowCount;
}

void DatabaseWriter::flushDataPage() {
    // A table without rows therefore gets no data page, and its page list stays empty.
    if (page_.empty())
        return;
    if (file_.pageCount() >= maxPages)
        throw WriteError("table \"" + current_->definition.name +
                         "\": the database would grow over 2 GB, the most a Jet 4 file holds");
    current_->dataPages.push_back(file_.append(page_.page()));
    page_.reset(current_->tdefPage);
}

void DatabaseWriter::endTable() {
    if (!current_)
        throw WriteError("a table is ended with none begun");
    flushDataPage();
    longValues_.finish();
    tables_.push_back(std::move(*current_));
    // Moving out of an optional leaves it engaged, so it must be reset for beginTable() to see
    // that no table is open.
    current_.reset();
    encoder_.reset();
}

void DatabaseWriter::finish() {
    if (current_)
        endTable();
    // A second call does nothing, and no table can be open by then because beginTable() refuses
    // after finishing.
    if (finished_)
        return;
    writeCatalogAndMaps();
    file_.writeAt(0, MakeHeaderPage(options_.password, creationDate_));
    file_.commit();
    finished_ = true;
}

DatabaseWriter::WrittenTable DatabaseWriter::writeCatalogRows() {
    WrittenTable catalog;
    catalog.definition = CatalogTable();
    catalog.tdefPage = catalogTdefPage;
    std::vector<UserTableEntry> userTables;
    for (const WrittenTable& table : tables_)
        userTables.push_back({table.definition.name, table.tdefPage});
    // Shares rowBuffer_ with addRow(), which is free because finish() has closed the open table.
    const RowEncoder encoder(catalog.definition);
    DataPage page(catalogTdefPage);
    for (const CatalogEntry& entry : CatalogEntries(userTables)) {
        const Value values[] = {Value::ofInteger(entry.id),    Value::ofInteger(entry.parentId),
                                Value::ofText(entry.name),     Value::ofInteger(entry.type),
                                Value::ofInteger(entry.flags), Value::null()};
        const std::size_t length = encoder.encode(values, rowBuffer_.data(), ++catalog.rowCount);
        if (!page.fits(length)) {
            catalog.dataPages.push_back(file_.append(page.page()));
            page.reset(catalogTdefPage);
        }
        page.add(rowBuffer_.data(), length);
    }
    // This last page is never empty, since the catalog has three fixed rows even without user
    // tables.
    catalog.dataPages.push_back(file_.append(page.page()));
    return catalog;
}

std::vector<DatabaseWriter::MapPointers>
DatabaseWriter::writeUsageMaps(const std::vector<const WrittenTable*>& tables) {
    // Bitmap pages of type-1 maps first, so that each map row knows where they are.
    std::vector<std::vector<std::uint8_t>> ownedMaps;
    for (const WrittenTable* table : tables) {
        // The map is built for bitmap pages starting at the current end of the file, so they are
        // appended before the next table's map is made.
        UsageMapRow map = PageListMap(table->dataPages, file_.pageCount());
        for (const Page& bitmap : map.bitmapPages)
            file_.append(bitmap);
        ownedMaps.push_back(std::move(map.row));
    }

    // Then the rows themselves, in data pages of owner 0; a row's page is the next one appended.
    const std::vector<std::uint8_t> freeMap = EmptyMap();
    DataPage mapPage(0);
    const auto addRow = [&](const std::vector<std::uint8_t>& row) {
        if (!mapPage.fits(row.size())) {
            file_.append(mapPage.page());
            mapPage.reset(0);
        }
        // With 50 pages in the file, the first map row is row 0 of page 50 and the next is row 1.
        // Appending anything else before mapPage is written would make these pointers wrong.
        return RowPointer(file_.pageCount(), mapPage.add(row.data(), row.size()));
    };
    std::vector<MapPointers> pointers;
    for (const std::vector<std::uint8_t>& owned : ownedMaps) {
        MapPointers table;
        table.ownedPages = addRow(owned);
        table.freeSpace = addRow(freeMap);
        pointers.push_back(table);
    }
    file_.append(mapPage.page());
    return pointers;
}

void DatabaseWriter::writeCatalogAndMaps() {
    // The catalog's rows come first so that its own usage map can list the pages they fill.
    const WrittenTable catalog = writeCatalogRows();
    std::vector<const WrittenTable*> all{&catalog};
    for (const WrittenTable& table : tables_)
        all.push_back(&table);
    const std::vector<MapPointers> pointers = writeUsageMaps(all);
    // The pointers have the order of the tables in all, where index 0 is the catalog.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const TdefInfo info{i == 0 ? TableKind::System : TableKind::User, all[i]->rowCount,
                            pointers[i].ownedPages, pointers[i].freeSpace};
        file_.writeAt(all[i]->tdefPage, MakeTdefPage(all[i]->definition, info));
    }

    // Page 1: the database-wide usage map, an empty type-0 map in a data page of its own.
    DataPage globalMap(1);
    const std::vector<std::uint8_t> empty = EmptyMap();
    globalMap.add(empty.data(), empty.size());
    file_.writeAt(1, globalMap.page());
}

} // namespace jetwriter
