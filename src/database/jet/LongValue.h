#pragma once

#include "database/jet/Bytes.h"

#include <string>

namespace jet {

class PageFile;

// Reads a Memo or OLE value whole: the 12-byte reference in the row points to the
// data inline, in one long-value row, or in a chain of them. Throws the "damaged"
// DatabaseError on a reference or chain that leaves the file or does not end.
void readLongValue(Bytes reference, const PageFile& pages, std::string& out);

} // namespace jet
