#pragma once

#include "database/jet/Bytes.h"
#include "database/jet/ColumnLayout.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jet {

// One user table as libmdb reads its definition: the layout of its rows and the data
// pages that its usage map gives, in order.
struct UserTable {
    TableLayout layout;
    std::uint32_t definitionPage = 0;
    std::vector<std::uint32_t> dataPages;
};

// The catalog of a Jet file held in memory, read through libmdb. The bytes must stay
// alive, unchanged, while the object lives; libmdb only reads them.
class MdbDatabase {
public:
    explicit MdbDatabase(Bytes file); // throws DatabaseError
    ~MdbDatabase();
    MdbDatabase(const MdbDatabase&) = delete;
    MdbDatabase& operator=(const MdbDatabase&) = delete;

    std::vector<UserTable> userTables() const;

private:
    struct Handle;
    Bytes file_;
    std::unique_ptr<Handle> handle_;
};

} // namespace jet
