#pragma once

#include "DataPage.h"
#include "LongValuePages.h"
#include "PageFile.h"
#include "RowEncoder.h"
#include "Schema.h"
#include "Value.h"

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace jetwriter {

struct WriterOptions {
    std::optional<std::u16string> password; // at most 20 UTF-16 code units
    std::optional<double> creationDate;     // Jet date; the current time when not given
};

// Writes a Jet 4 database, streaming: rows go into data pages in memory and pages are
// written in order as they fill. Each table's TDEF page comes first, then its data pages
// and the long-value pages of its memo values;
// the catalog, usage maps and header are written by finish(), which then renames the
// temporary file to the output path. Anything thrown leaves no output file behind.
//
//   DatabaseWriter writer(path, options);
//   writer.beginTable(table);
//   writer.addRow(values);  // as often as needed
//   writer.endTable();
//   writer.finish();
class DatabaseWriter {
public:
    explicit DatabaseWriter(const std::string& outputPath, WriterOptions options = {});
    ~DatabaseWriter();
    DatabaseWriter(const DatabaseWriter&) = delete;
    DatabaseWriter& operator=(const DatabaseWriter&) = delete;

    void beginTable(const TableDef& table);
    void addRow(std::span<const Value> values);
    void endTable();
    void finish();

private:
    struct WrittenTable {
        TableDef definition;
        std::uint32_t tdefPage = 0;
        std::vector<std::uint32_t> dataPages; // ascending; long-value pages may lie between
        std::uint32_t rowCount = 0;
    };

    struct MapPointers {
        std::uint32_t ownedPages = 0;
        std::uint32_t freeSpace = 0;
    };

    void flushDataPage();
    void writeCatalogAndMaps();
    WrittenTable writeCatalogRows();
    std::vector<MapPointers> writeUsageMaps(const std::vector<const WrittenTable*>& tables);

    WriterOptions options_;
    double creationDate_ = 0;
    PageFile file_;
    LongValuePages longValues_{file_};
    std::set<std::u16string> tableNames_;
    std::vector<WrittenTable> tables_;
    std::optional<WrittenTable> current_;
    std::unique_ptr<RowEncoder> encoder_;
    DataPage page_;
    std::vector<std::uint8_t> rowBuffer_;
    bool finished_ = false;
};

} // namespace jetwriter
