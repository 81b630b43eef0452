#pragma once

#include <mdbtools.h>

#include <memory>

namespace jet {

// Owners of libmdb's objects. The catalog belongs to the handle and goes with it.
struct MdbHandleCloser {
    void operator()(MdbHandle* handle) const { mdb_close(handle); }
};
struct MdbTableFreer {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using MdbHandlePtr = std::unique_ptr<MdbHandle, MdbHandleCloser>;
using MdbTablePtr = std::unique_ptr<MdbTableDef, MdbTableFreer>;

} // namespace jet
