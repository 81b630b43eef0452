#pragma once

struct sqlite3;

namespace jet {

// Registers the collation "JET" on db: Jet's text order, in which letter case is
// ignored, accents are kept but sort beside the plain letter, and punctuation counts.
// The same collation decides equality, so =, DISTINCT, UNION and ORDER BY agree.
void registerJetCollation(sqlite3* db);

} // namespace jet
