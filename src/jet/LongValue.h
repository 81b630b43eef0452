#pragma once

#include "jet/Bytes.h"

#include <string>

namespace jet {

class PageFile;

// Reads a Memo or OLE value whole: the 12-byte reference in the row points to the
// data inline, in one long-value row, or in a chain of them, on pages of long values.
// Throws the "damaged" DatabaseError on a reference or chain that leaves the file or
// those pages, comes back to a row it passed, or holds fewer or more bytes than the
// value's length.
void ReadLongValue(Bytes reference, const PageFile& pages, std::string& out);

// Follows a long value's chain to its last row (pointer 0), as libmdb does whatever
// the value's length says; throws the "damaged" error unless the chain ends on pages of
// long values.
void CheckLongValueChain(Bytes reference, const PageFile& pages);

} // namespace jet
