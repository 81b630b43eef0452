#include "jet/InPlaceTable.h"

#include "core/OpenProgress.h"
#include "jet/Damaged.h"
#include "jet/LiveRow.h"
#include "jet/Parallel.h"
#include "jet/RowCracker.h"
#include "jet/ValueDecoding.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace jet {

namespace {

// One thread's run of pages, and where its rows go in the table's arrays.
struct PageRun {
    std::span<const std::uint32_t> pageNumbers;
    std::size_t firstRow = 0;
    std::size_t rowCount = 0;
    std::vector<std::vector<std::uint32_t>> nullRows; // per indexed column, within the run
    std::exception_ptr error; // the first failure in the run, which stops it
};

// Pages are walked in blocks of this many; each block, read to check it and not soon
// again, is left to the system's file cache rather than held by the process, so that
// the keys gathered meanwhile take the place of the pages walked.
constexpr std::size_t releaseEvery = 256;

// Calls read(block) for each block of the ascending page numbers, in order.
template <typename Read>
void forEachBlock(const FileImage& image, std::span<const std::uint32_t> pageNumbers,
                  const Read& read) {
    for (std::size_t first = 0; first < pageNumbers.size(); first += releaseEvery) {
        const std::span<const std::uint32_t> block =
            pageNumbers.subspan(first, std::min(releaseEvery, pageNumbers.size() - first));
        read(block);
        image.release(std::size_t{block.front()} * pageSize,
                      (std::size_t{block.back()} - block.front() + 1) * pageSize);
    }
}

// The rows of each page that are not deleted, from their offset tables alone, into
// liveRows (one per page of the run), so that the arrays are made at their size once.
// A page that does not hold its offset table counts none here: the walk refuses it.
// Returns the run's rows.
std::size_t countLiveRows(std::span<const std::uint32_t> pageNumbers, const PageFile& pages,
                          std::span<std::uint32_t> liveRows) {
    std::size_t live = 0;
    std::size_t at = 0;
    for (const std::uint32_t number : pageNumbers) {
        liveRows[at] = number < pages.pageCount() ? PageFile::liveRowCount(pages.page(number)) : 0;
        live += liveRows[at++];
    }
    return live;
}

// Where one thread writes: the keys of each indexed column.
struct Output {
    std::vector<std::unique_ptr<std::int32_t[]>>& keys;
};

void readPages(const FileImage& image, const PageFile& pages, const UserTable& table,
               const std::vector<std::size_t>& indexed, OpenProgress* progress, PageRun& run,
               Output out) {
    const TableLayout& layout = table.layout;
    std::vector<FieldBytes> fields;
    FieldValue value;
    run.nullRows.resize(indexed.size());
    std::size_t done = 0;
    const auto visit = [&](const LiveRow& live) {
        CrackRow(live.bytes, layout, fields);
        if (done == run.rowCount) // cannot be, as the rows were counted on these pages
            ThrowDamaged(QStringLiteral("a page holds more rows than it lists"));
        const std::size_t at = run.firstRow + done;
        std::size_t k = 0;
        for (std::size_t c = 0; c < layout.columns.size(); ++c) {
            DecodeField(layout.columns[c], fields[c], pages, value);
            if (k < indexed.size() && indexed[k] == c) {
                const bool keyed = value.kind == FieldValue::Integer;
                if (!keyed)
                    run.nullRows[k].push_back(static_cast<std::uint32_t>(done));
                out.keys[k][at] = keyed ? static_cast<std::int32_t>(value.integer) : 0;
                ++k;
            }
        }
        ++done;
    };
    try {
        forEachBlock(image, run.pageNumbers, [&](std::span<const std::uint32_t> block) {
            ForEachLiveRow(pages, block, table.definitionPage,
                           progress != nullptr ? &progress->pagesRead : nullptr, visit);
        });
        if (done != run.rowCount) // every key is written before the index reads them
            ThrowDamaged(QStringLiteral("a page holds fewer rows than it lists"));
    } catch (...) {
        run.error = std::current_exception();
    }
}

// The page (in the table's order) that holds row, which is one of the table's rows.
// Pages hold about as many rows each: the page the row's share of the rows points to,
// else a search on the side of it where the row lies.
std::size_t pageOfRow(const std::vector<std::uint32_t>& firstRows, std::size_t row) {
    const std::size_t pages = firstRows.size() - 1;
    const std::size_t guess = std::min(pages - 1, row * pages / firstRows.back());
    const auto begin = firstRows.begin();
    const auto at = begin + static_cast<std::ptrdiff_t>(guess);
    if (row >= *at && row < *(at + 1))
        return guess;
    const auto after = *at > row ? std::upper_bound(begin, at, row)
                                 : std::upper_bound(at + 1, firstRows.end(), row);
    return static_cast<std::size_t>(after - begin) - 1;
}

} // namespace

bool CanIndexInPlace(const std::vector<const ColumnLayout*>& indexedColumns) {
    return std::all_of(indexedColumns.begin(), indexedColumns.end(), [](const ColumnLayout* c) {
        return c->type == ByteType || c->type == IntegerType || c->type == LongType;
    });
}

std::unique_ptr<InPlaceTable> ReadInPlace(std::shared_ptr<const FileImage> image,
                                          const UserTable& table,
                                          const std::vector<const ColumnLayout*>& indexedColumns,
                                          OpenProgress* progress) {
    auto result = std::make_unique<InPlaceTable>(
        InPlaceTable{image,
                     PageFile(image->bytes()),
                     table.layout,
                     table.definitionPage,
                     table.dataPages,
                     std::vector<std::uint32_t>(table.dataPages.size() + 1, 0),
                     {}});
    const TableLayout& layout = table.layout;
    std::vector<std::size_t> indexed;
    for (std::size_t c = 0; c < layout.columns.size(); ++c)
        if (std::find(indexedColumns.begin(), indexedColumns.end(), &layout.columns[c]) !=
            indexedColumns.end())
            indexed.push_back(c);

    // Contiguous runs of pages, one per thread, so that the rows keep the table's order.
    const std::span<const std::uint32_t> pageNumbers(table.dataPages);
    const std::size_t threads = ThreadsFor(pageNumbers.size(), 256);
    std::vector<PageRun> runs(threads);
    std::vector<std::size_t> firstPages(threads);
    const std::size_t share = (pageNumbers.size() + threads - 1) / threads;
    for (std::size_t t = 0; t < threads; ++t) {
        firstPages[t] = std::min(pageNumbers.size(), t * share);
        runs[t].pageNumbers =
            pageNumbers.subspan(firstPages[t], std::min(share, pageNumbers.size() - firstPages[t]));
    }
    // Each page's live rows first, then where each page's rows begin.
    std::vector<std::uint32_t>& firstRows = result->firstRows;
    RunInParallel(threads, [&](std::size_t t) {
        runs[t].rowCount = countLiveRows(
            runs[t].pageNumbers, result->pages,
            std::span<std::uint32_t>(firstRows).subspan(firstPages[t], runs[t].pageNumbers.size()));
    });
    std::size_t rowCount = 0;
    for (std::size_t page = 0; page < pageNumbers.size(); ++page)
        rowCount += std::exchange(firstRows[page], static_cast<std::uint32_t>(rowCount));
    firstRows.back() = static_cast<std::uint32_t>(rowCount);
    for (std::size_t t = 0; t < threads; ++t)
        runs[t].firstRow = firstRows[firstPages[t]];
    // Not cleared first: their memory is taken as the walk fills it.
    std::vector<std::unique_ptr<std::int32_t[]>> keys;
    for (std::size_t k = 0; k < indexed.size(); ++k)
        keys.push_back(std::make_unique_for_overwrite<std::int32_t[]>(rowCount));
    RunInParallel(threads, [&](std::size_t t) {
        readPages(*image, result->pages, table, indexed, progress, runs[t], Output{keys});
    });

    // The first failure in the table's page order is the one reported.
    for (const PageRun& run : runs)
        if (run.error) {
            try {
                std::rethrow_exception(run.error);
            } catch (const DamagedFileError& error) {
                ThrowDamaged(QStringLiteral("table \"%1\": %2").arg(layout.name, error.detail()));
            }
        }

    // A page lost, zeroed, retyped or given to another owner shows here.
    CheckRowCount(QStringLiteral("table \"%1\"").arg(layout.name), result->rowCount(),
                  table.rowCount);

    result->indexes.resize(layout.columns.size());
    for (std::size_t k = 0; k < indexed.size(); ++k) {
        std::vector<KeyChunk> chunks;
        for (PageRun& run : runs)
            chunks.push_back({std::span<const std::int32_t>(keys[k].get(), rowCount)
                                  .subspan(run.firstRow, run.rowCount),
                              std::move(run.nullRows[k])});
        result->indexes[indexed[k]] = RowIndex::build(chunks);
        keys[k].reset(); // each column's keys go once its index is made
    }
    return result;
}

Bytes RowFinder::find(std::size_t row) {
    const std::vector<std::uint32_t>& firstRows = table_.firstRows;
    if (row >= table_.rowCount())
        ThrowDamaged(QStringLiteral("a row lies beyond the table's rows"));
    if (!found_ || row < firstRows[page_] || row >= firstRows[page_ + 1]) {
        page_ = pageOfRow(firstRows, row);
        found_ = false;
        pageBytes_ = table_.pages.page(table_.dataPages[page_]);
        slotCount_ = PageFile::rowCount(pageBytes_);
    }
    const std::size_t wanted = row - firstRows[page_];
    std::size_t slot = wanted; // where no row of the page is deleted
    if (firstRows[page_ + 1] - firstRows[page_] != slotCount_) {
        // On from the last row found on this page, when this one comes after it.
        const bool onward = found_ && lastRow_ < row;
        std::size_t seen = onward ? lastRow_ + 1 - firstRows[page_] : 0;
        for (slot = onward ? lastSlot_ + 1u : 0u; slot < slotCount_; ++slot) {
            const auto number = static_cast<std::uint16_t>(slot);
            if ((PageFile::rowPlace(pageBytes_, number).flags & 0x8000) == 0 && seen++ == wanted)
                break;
        }
    }
    if (slot >= slotCount_)
        ThrowDamaged(QStringLiteral("a page holds fewer rows than it listed"));
    const auto number = static_cast<std::uint16_t>(slot);
    const PageFile::Slot place = PageFile::slot(pageBytes_, number);
    if (place.deleted)
        ThrowDamaged(QStringLiteral("a row listed as live is deleted"));
    found_ = true;
    lastRow_ = row;
    lastSlot_ = number;
    if (!place.overflow)
        return place.bytes;
    return FindLiveRow(place, table_.dataPages[page_], number, table_.pages, table_.definitionPage)
        .bytes;
}

} // namespace jet
