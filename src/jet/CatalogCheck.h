#pragma once

namespace jet {

class PageFile;

// Checks the catalog table (MSysObjects, defined on page 2) as libmdb will read it:
// its definition, and every row on every page it owns, including the chains of its
// long values, which libmdb follows to their end. Throws the "damaged" error; after
// it, libmdb reads only bytes that are where they say they are.
void CheckCatalog(const PageFile& pages);

} // namespace jet
