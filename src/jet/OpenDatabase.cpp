#include "jet/OpenDatabase.h"

#include "core/Error.h"
#include "jet/CatalogCheck.h"
#include "jet/FileImage.h"
#include "jet/Header.h"
#include "jet/MdbDatabase.h"
#include "jet/PageFile.h"
#include "jet/ProgramIndexes.h"
#include "jet/SqliteEngine.h"
#include "jet/TableImport.h"

#include <QDir>

namespace jet {

namespace {

// Copies every user table into db. libmdb is closed again when this returns, so that
// nothing reads the file's bytes any more.
std::vector<TableLayout> importAllTables(sqlite3* db, Bytes file) {
    const PageFile pages(file);
    checkCatalog(pages);
    const MdbDatabase mdb(file, pages);
    std::vector<TableLayout> layouts;
    for (const UserTable& table : mdb.userTables()) {
        importTable(db, table, pages);
        layouts.push_back(table.layout);
    }
    return layouts;
}

} // namespace

std::unique_ptr<Engine> openDatabaseImage(Bytes file, const QString& password,
                                          const QString& fileName,
                                          const std::function<void()>& afterImport) {
    const Header header = readHeader(file, fileName);
    if (file.size() % pageSize != 0 || file.size() < 3 * pageSize)
        throw DatabaseError(
            QStringLiteral("The database file \"%1\" is truncated: it ends inside its pages.")
                .arg(fileName));
    if (header.pageKey != 0)
        throw DatabaseError(
            QStringLiteral(
                "The database file \"%1\" is encrypted, which this program does not read.")
                .arg(fileName));
    checkPassword(header, password);

    SqlitePtr db = createJetDatabase();
    execute(db.get(), "BEGIN");
    const std::vector<TableLayout> layouts = importAllTables(db.get(), file);
    if (afterImport)
        afterImport();
    createProgramIndexes(db.get(), layouts);
    execute(db.get(), "COMMIT");

    auto engine = std::make_unique<SqliteEngine>(std::move(db));
    engine->makeReadOnly();
    return engine;
}

std::unique_ptr<Engine> Engine::open(const QString& path, const QString& password) {
    FileImage image = FileImage::read(path);
    return openDatabaseImage(image.bytes(), password, QDir::toNativeSeparators(path),
                             [&image] { image.release(); });
}

} // namespace jet
