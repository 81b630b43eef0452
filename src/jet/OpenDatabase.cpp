#include "jet/OpenDatabase.h"

#include "core/Error.h"
#include "core/OpenProgress.h"
#include "jet/CatalogCheck.h"
#include "jet/Damaged.h"
#include "jet/Header.h"
#include "jet/InPlaceModule.h"
#include "jet/InPlaceTable.h"
#include "jet/MdbDatabase.h"
#include "jet/MemoryLimit.h"
#include "jet/MovedRows.h"
#include "jet/PageFile.h"
#include "jet/ProgramIndexes.h"
#include "jet/SqliteEngine.h"
#include "jet/TableImport.h"

#include <QDir>

#include <malloc.h>

#include <mutex>

namespace jet {

namespace {

// A query's result is held whole in memory and freed when the next one comes. Left
// to itself the C library maps a result of a few megabytes afresh for every query and
// unmaps it when freed, so each search faults all its pages in again (a fifth of a
// time-series query's time); kept in the heap instead, the next result reuses them.
void keepFreedResultMemory() {
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
    });
}

void checkHeader(Bytes file, const QString& password, const QString& fileName) {
    const Header header = ReadHeader(file, fileName);
    if (file.size() % pageSize != 0 || file.size() < 3 * pageSize)
        throw DatabaseError(
            QStringLiteral("The database file \"%1\" is truncated: it ends inside its pages.")
                .arg(fileName));
    if (header.pageKey != 0)
        throw DatabaseError(
            QStringLiteral(
                "The database file \"%1\" is encrypted, which this program does not read.")
                .arg(fileName));
    CheckPassword(header, password);
}

std::vector<UserTable> readUserTables(Bytes file, const PageFile& pages) {
    CheckCatalog(pages);
    // libmdb is closed again when this returns: from then on only our own code reads
    // the file's bytes.
    const MdbDatabase mdb(file, pages);
    return mdb.userTables();
}

bool readsInPlace(const UserTable& table, const std::vector<const ColumnLayout*>& indexed,
                  const OpenOptions& options) {
    return table.dataPages.size() >= options.inPlaceFromPages && CanIndexInPlace(indexed);
}

// Imports or reads in place every user table into db; returns the imported ones.
std::vector<TableLayout> addAllTables(sqlite3* db, std::shared_ptr<const FileImage> image,
                                      const OpenOptions& options) {
    const PageFile pages(image->bytes());
    const std::vector<UserTable> tables = readUserTables(image->bytes(), pages);
    if (options.progress != nullptr) {
        std::uint64_t count = 0;
        for (const UserTable& table : tables)
            count += table.dataPages.size();
        // The pages of the file read before, when it was read rather than mapped, and
        // the tables' pages, walked now.
        options.progress->pageCount.store(options.progress->pagesRead.load() + count);
    }
    std::vector<TableLayout> imported;
    for (const UserTable& table : tables) {
        try {
            CheckMovedRows(pages, table.dataPages, table.definitionPage);
        } catch (const DamagedFileError& error) {
            ThrowDamaged(QStringLiteral("table \"%1\": %2").arg(table.layout.name, error.detail()));
        }
        const std::vector<const ColumnLayout*> indexed = ProgramIndexedColumns(table.layout);
        if (readsInPlace(table, indexed, options)) {
            CheckReadableTypes(table.layout);
            AddInPlaceTable(db, ReadInPlace(image, table, indexed, options.progress));
        } else {
            ImportTable(db, table, pages, options.progress);
            imported.push_back(table.layout);
        }
    }
    // What the checks, the catalog and the imports read is not needed again soon.
    image->release(0, image->bytes().size());
    return imported;
}

} // namespace

std::unique_ptr<Engine> OpenDatabaseImage(FileImage image, const QString& password,
                                          const QString& fileName, const OpenOptions& options) {
    checkHeader(image.bytes(), password, fileName);
    keepFreedResultMemory();
    // Opening lifts the engine's memory bound, which is the process's; a file refused
    // halfway sets it back for the engines still open, once its own memory is freed.
    struct BoundAgainOnFailure {
        bool opened = false;
        ~BoundAgainOnFailure() {
            if (!opened)
                LimitToStatementMemory();
        }
    } bound;
    SqlitePtr db = CreateJetDatabase();
    Execute(db.get(), "BEGIN");
    // Tables read in place keep the image; when none does, it is freed here, before
    // the indexes are built.
    auto file = std::make_shared<const FileImage>(std::move(image));
    const std::vector<TableLayout> imported = addAllTables(db.get(), file, options);
    if (file.use_count() == 1)
        file.reset();
    CreateProgramIndexes(db.get(), imported);
    Execute(db.get(), "COMMIT");
    // What the import needed only for a while (the keys sorted into the indexes, the
    // engine's sorter) goes back to the system rather than wait in the heap.
    malloc_trim(0);

    auto engine = std::make_unique<SqliteEngine>(std::move(db));
    engine->makeReadOnly();
    if (file)
        engine->readsFrom(std::move(file));
    bound.opened = true;
    return engine;
}

std::unique_ptr<Engine> Engine::open(const QString& path, const QString& password,
                                     OpenProgress* progress) {
    OpenOptions options;
    options.progress = progress;
    return OpenDatabaseImage(FileImage::read(path, progress), password,
                             QDir::toNativeSeparators(path), options);
}

} // namespace jet
