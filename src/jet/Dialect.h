#pragma once

#include <QString>

namespace jet {

// A statement of the Jet dialect made ready for the engine.
struct AdaptedStatement {
    QString text;
    // A UNION (not UNION ALL) at the top level without an ORDER BY: the engine must
    // sort the result by all of its columns, as Jet's duplicate removal leaves it.
    bool needsUnionOrder = false;
};

// Rewrites what the engine reads differently from Jet:
// - a '+' with a text literal directly on either side joins texts: it becomes '||',
//   which, like Jet's '+', gives null when either side is null. A '+' between two
//   columns or expressions stays an addition; every statement the program composes
//   has a literal next to each text '+'.
// - a final ';' is dropped.
// Names in [brackets], :Name parameters and everything inside literals, quoted
// names and comments pass unchanged.
AdaptedStatement AdaptStatement(const QString& jetText);

} // namespace jet
