#pragma once

#include "jet/Bytes.h"
#include "jet/ColumnLayout.h"

#include <cstdint>
#include <memory>
#include <vector>

struct S_MdbTableDef;

namespace jet {

// One user table as libmdb reads its definition: the layout of its rows and the data
// pages that its usage map gives, in order.
struct UserTable {
    TableLayout layout;
    std::uint32_t definitionPage = 0;
    std::uint32_t rowCount = 0; // as the definition keeps it
    std::vector<std::uint32_t> dataPages;
};

class PageFile;

// The catalog of a Jet file held in memory, read through libmdb. The bytes must stay
// alive, unchanged, while the object lives; libmdb only reads them. Each table's
// definition is checked by our own code before libmdb reads it; the catalog must have
// been checked (checkCatalog) before the object is made.
class MdbDatabase {
public:
    MdbDatabase(Bytes file, const PageFile& pages); // throws DatabaseError
    ~MdbDatabase();
    MdbDatabase(const MdbDatabase&) = delete;
    MdbDatabase& operator=(const MdbDatabase&) = delete;

    std::vector<UserTable> userTables() const;

private:
    std::vector<std::uint32_t> dataPagesOf(S_MdbTableDef& table,
                                           std::uint32_t definitionPage) const;

    struct Handle;
    Bytes file_;
    const PageFile& pages_;
    std::unique_ptr<Handle> handle_;
};

} // namespace jet
