#include "jet/MdbDatabase.h"

#include "core/Error.h"
#include "jet/Bytes.h"
#include "jet/Damaged.h"
#include "jet/Header.h"
#include "jet/LibmdbQuiet.h"
#include "jet/PageFile.h"
#include "jet/TableDefinition.h"

#include "jet/MdbHandles.h"

#include <algorithm>
#include <map>
#include <set>

namespace jet {

namespace {
constexpr std::uint32_t catalogPage = 2;
}

struct MdbDatabase::Handle {
    MdbHandlePtr mdb;
};

MdbDatabase::MdbDatabase(Bytes file, const PageFile& pages)
    : file_(file), pages_(pages), handle_(std::make_unique<Handle>()) {
    const LibmdbQuiet quiet;
    // fmemopen in read mode: libmdb never writes through this pointer.
    handle_->mdb.reset(
        mdb_open_buffer(const_cast<std::uint8_t*>(file.data()), file.size(), MDB_NOFLAGS));
    if (!handle_->mdb)
        throw DatabaseError(QStringLiteral("The database file cannot be opened by the reader."));
    // Every object, not only the tables, so that the count can be held to the catalog's own.
    GPtrArray* catalog = mdb_read_catalog(handle_->mdb.get(), MDB_ANY);
    if (catalog == nullptr)
        ThrowDamaged(QStringLiteral("its catalog cannot be read"));
    CheckRowCount(QStringLiteral("the catalog"), catalog->len,
                  ReadTableDefinition(pages_, catalogPage).rowCount);
}

MdbDatabase::~MdbDatabase() = default;

namespace {

// Where the catalog's rows of tables point: each user table at a definition of its own.
class CatalogPointers {
public:
    CatalogPointers(const PageFile& pages, const std::vector<MdbCatalogEntry*>& entries)
        : pages_(pages) {
        for (const MdbCatalogEntry* entry : entries)
            if (entry->object_type == MDB_TABLE)
                ++named_[static_cast<std::uint32_t>(entry->table_pg)];
        // The pages that continue a named definition, which no catalog row may name.
        for (const auto& [first, rows] : named_)
            addContinuations(first);
    }

    void check(const QString& name, std::uint32_t definitionPage) const {
        const auto refuse = [&](const QString& what) {
            ThrowDamaged(QStringLiteral("the table \"%1\" points at %2")
                             .arg(name, what.arg(definitionPage)));
        };
        if (definitionPage == catalogPage)
            refuse(QStringLiteral("the catalog's own definition (page %1)"));
        if (named_.at(definitionPage) > 1)
            refuse(QStringLiteral("the definition on page %1, which another catalog row names"));
        if (continuations_.count(definitionPage) != 0)
            refuse(QStringLiteral("page %1, which continues another table's definition"));
        if (pages_.page(definitionPage)[0] == TableDefinitionPage &&
            pages_.page(definitionPage)[0x28] != userTableKind)
            refuse(QStringLiteral("the definition of a system table (page %1)"));
    }

private:
    static constexpr std::uint8_t userTableKind = 0x4E;
    static constexpr int longestChain = 64;

    // A chain that leaves the file, loops or grows too long is refused when its
    // definition is read; here it only ends.
    void addContinuations(std::uint32_t first) {
        std::set<std::uint32_t> seen{first};
        std::uint32_t number = first;
        for (int step = 0; step < longestChain; ++step) {
            if (number == 0 || number >= pages_.pageCount() ||
                pages_.page(number)[0] != TableDefinitionPage)
                return;
            number = ReadU32(pages_.page(number).data() + 4);
            if (number == 0 || !seen.insert(number).second)
                return;
            continuations_.insert(number);
        }
    }

    const PageFile& pages_;
    std::map<std::uint32_t, unsigned> named_;
    std::set<std::uint32_t> continuations_;
};

TableLayout layoutOf(const MdbTableDef& table) {
    TableLayout layout;
    layout.name = QString::fromUtf8(table.name);
    layout.varColumnCount = table.num_var_cols;
    for (unsigned i = 0; i < table.num_cols; ++i) {
        const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(table.columns, i));
        ColumnLayout out;
        out.name = QString::fromUtf8(column->name);
        out.type = column->col_type;
        out.number = static_cast<unsigned>(column->col_num);
        out.varIndex = column->var_col_num;
        out.fixedOffset = static_cast<unsigned>(column->fixed_offset);
        out.size = static_cast<unsigned>(column->col_size);
        out.fixed = column->is_fixed != 0;
        // libmdb's names for the two bytes are the other way round: the precision is
        // descriptor byte 11, the scale byte 12, which libmdb calls col_prec.
        out.scale = column->col_prec;
        layout.columns.push_back(std::move(out));
    }
    return layout;
}

} // namespace

std::vector<UserTable> MdbDatabase::userTables() const {
    const LibmdbQuiet quiet;
    std::vector<UserTable> tables;
    GPtrArray* catalog = handle_->mdb->catalog;
    std::vector<MdbCatalogEntry*> entries;
    for (unsigned i = 0; catalog != nullptr && i < catalog->len; ++i)
        entries.push_back(static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i)));
    const CatalogPointers pointers(pages_, entries);
    std::set<QString> names;
    for (MdbCatalogEntry* entry : entries) {
        if (entry->object_type != MDB_TABLE || !mdb_is_user_table(entry))
            continue;
        const QString name = QString::fromUtf8(entry->object_name);
        if (entry->table_pg == 0 || entry->table_pg >= pages_.pageCount())
            ThrowDamaged(
                QStringLiteral("the table \"%1\" has no definition in the file").arg(name));
        const auto definitionPage = static_cast<std::uint32_t>(entry->table_pg);
        pointers.check(name, definitionPage);
        // Names are told apart without regard to case, in Jet as in the engine.
        if (!names.insert(name.toCaseFolded()).second)
            ThrowDamaged(QStringLiteral("the catalog holds two tables named \"%1\"").arg(name));
        const TableDefinition checked = ReadTableDefinition(pages_, definitionPage);
        MdbTablePtr table(mdb_read_table(entry));
        if (!table || mdb_read_columns(table.get()) == nullptr ||
            table->num_cols != checked.layout.columns.size())
            ThrowDamaged(QStringLiteral("the definition of table \"%1\" cannot be read").arg(name));

        UserTable user;
        user.layout = layoutOf(*table);
        user.layout.rowColumnCount = checked.layout.rowColumnCount;
        user.definitionPage = definitionPage;
        user.rowCount = checked.rowCount;
        user.dataPages = dataPagesOf(*table, definitionPage);
        tables.push_back(std::move(user));
    }
    return tables;
}

std::vector<std::uint32_t> MdbDatabase::dataPagesOf(MdbTableDef& table,
                                                    std::uint32_t definitionPage) const {
    const auto owned = [&](std::uint32_t number) {
        const Bytes page = pages_.page(number);
        return page[0] == DataPage && ReadU32(page.data() + 4) == definitionPage;
    };
    std::vector<std::uint32_t> pages;
    // The usage map lists the table's pages in ascending order; a page that another
    // table owns is passed over, as libmdb itself does.
    std::uint32_t previous = 0;
    for (;;) {
        const gint32 next = mdb_map_find_next(handle_->mdb.get(), table.usage_map,
                                              static_cast<unsigned>(table.map_sz), previous);
        if (next < 0) { // a map of a kind libmdb does not know: every page is looked at
            pages.clear();
            for (std::uint32_t number = 1; number < pages_.pageCount(); ++number)
                if (owned(number))
                    pages.push_back(number);
            return pages;
        }
        const auto number = static_cast<std::uint32_t>(next);
        if (number == 0)
            return pages;
        if (number >= pages_.pageCount()) // a file cut short, not the end of the list
            ThrowDamaged(QStringLiteral("table \"%1\" has page %2, beyond the end of the file")
                             .arg(QString::fromUtf8(table.name))
                             .arg(number));
        if (number <= previous)
            ThrowDamaged(QStringLiteral("the page list of table \"%1\" is out of order")
                             .arg(QString::fromUtf8(table.name)));
        if (owned(number))
            pages.push_back(number);
        previous = number;
    }
}

} // namespace jet
