#pragma once

#include <QStringView>

struct sqlite3;

namespace jet {

// Registers the collation "JET" on db: Jet's text order, in which letter case is
// ignored, accents are kept but sort beside the plain letter, and punctuation counts.
// The same collation decides equality, so =, DISTINCT, UNION and ORDER BY agree.
void RegisterJetCollation(sqlite3* db);

// The same order for texts outside the engine, so that a view sorting or grouping its
// rows agrees with ORDER BY whatever the process locale. Returns <0, 0 or >0.
int CompareJetText(QStringView a, QStringView b);

} // namespace jet
