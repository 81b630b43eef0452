#include "jet/InPlaceTable.h"

#include "core/OpenProgress.h"
#include "jet/Damaged.h"
#include "jet/LiveRow.h"
#include "jet/Parallel.h"
#include "jet/RowCracker.h"
#include "jet/ValueDecoding.h"

#include <algorithm>
#include <exception>

namespace jet {

namespace {

// What one thread finds in its run of pages.
struct PageRun {
    std::vector<std::uint32_t> rows;
    std::vector<KeyChunk> keys; // one per indexed column
    std::exception_ptr error;   // the first failure in the run, which stops it
};

void readPages(std::span<const std::uint32_t> pageNumbers, const PageFile& pages,
               const UserTable& table, const std::vector<std::size_t>& indexed,
               OpenProgress* progress, PageRun& run) {
    const TableLayout& layout = table.layout;
    std::vector<FieldBytes> fields;
    FieldValue value;
    run.keys.resize(indexed.size());
    try {
        for (const std::uint32_t pageNumber : pageNumbers) {
            const Bytes page = pages.page(pageNumber);
            const std::uint16_t count = PageFile::rowCount(page);
            for (std::uint16_t row = 0; row < count; ++row) {
                const PageFile::Slot slot = PageFile::slot(page, row);
                if (slot.deleted)
                    continue;
                const LiveRow live = liveRow(slot, pageNumber, row, pages, table.definitionPage);
                crackRow(live.bytes, layout, fields);
                std::size_t k = 0;
                for (std::size_t c = 0; c < layout.columns.size(); ++c) {
                    decodeField(layout.columns[c], fields[c], pages, value);
                    if (k < indexed.size() && indexed[k] == c) {
                        KeyChunk& chunk = run.keys[k++];
                        if (value.kind != FieldValue::Integer)
                            chunk.nullRows.push_back(static_cast<std::uint32_t>(chunk.keys.size()));
                        chunk.keys.push_back(value.kind == FieldValue::Integer
                                                 ? static_cast<std::int32_t>(value.integer)
                                                 : 0);
                    }
                }
                run.rows.push_back(live.pointer);
            }
            if (progress != nullptr)
                progress->pagesRead.fetch_add(1, std::memory_order_relaxed);
        }
    } catch (...) {
        run.error = std::current_exception();
    }
}

} // namespace

bool canIndexInPlace(const std::vector<const ColumnLayout*>& indexedColumns) {
    return std::all_of(indexedColumns.begin(), indexedColumns.end(), [](const ColumnLayout* c) {
        return c->type == ByteType || c->type == IntegerType || c->type == LongType;
    });
}

std::unique_ptr<InPlaceTable> readInPlace(std::shared_ptr<const FileImage> image,
                                          const UserTable& table,
                                          const std::vector<const ColumnLayout*>& indexedColumns,
                                          OpenProgress* progress) {
    auto result = std::make_unique<InPlaceTable>(
        InPlaceTable{image, PageFile(image->bytes()), table.layout, {}, {}});
    const TableLayout& layout = table.layout;
    std::vector<std::size_t> indexed;
    for (std::size_t c = 0; c < layout.columns.size(); ++c)
        if (std::find(indexedColumns.begin(), indexedColumns.end(), &layout.columns[c]) !=
            indexedColumns.end())
            indexed.push_back(c);

    // Contiguous runs of pages, one per thread, so that the rows keep the table's order.
    const std::span<const std::uint32_t> pageNumbers(table.dataPages);
    const std::size_t threads = threadsFor(pageNumbers.size(), 256);
    std::vector<PageRun> runs(threads);
    const std::size_t share = (pageNumbers.size() + threads - 1) / threads;
    runInParallel(threads, [&](std::size_t t) {
        const std::size_t first = std::min(pageNumbers.size(), t * share);
        const std::size_t count = std::min(share, pageNumbers.size() - first);
        readPages(pageNumbers.subspan(first, count), result->pages, table, indexed, progress,
                  runs[t]);
    });
    // The first failure in the table's page order is the one reported.
    for (const PageRun& run : runs)
        if (run.error) {
            try {
                std::rethrow_exception(run.error);
            } catch (const DamagedFileError& error) {
                throwDamaged(QStringLiteral("table \"%1\": %2").arg(layout.name, error.detail()));
            }
        }

    std::size_t rowCount = 0;
    for (const PageRun& run : runs)
        rowCount += run.rows.size();
    result->rows.reserve(rowCount);
    for (PageRun& run : runs) {
        result->rows.insert(result->rows.end(), run.rows.begin(), run.rows.end());
        run.rows = {};
    }
    result->indexes.resize(layout.columns.size());
    for (std::size_t k = 0; k < indexed.size(); ++k) {
        std::vector<KeyChunk> chunks;
        for (PageRun& run : runs)
            chunks.push_back(std::move(run.keys[k]));
        result->indexes[indexed[k]] = RowIndex::build(chunks);
    }
    return result;
}

} // namespace jet
