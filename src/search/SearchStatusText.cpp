/*
 * Writes the status line for a search from its row count, variable and filters.
 */
#include "search/SearchStatusText.h"

using namespace Qt::Literals::StringLiterals;

QString NormalSearchStatusText(qsizetype rows, const QString& variableName,
                               const SearchFilterTexts& filters) {
    // The last five texts go in through one arg call, so a "%4" inside a variable name is not
    // replaced.
    return u"%1 %2 of %3. Party: %4, inventory year: %5, submission year: %6."_s.arg(rows).arg(
        rows == 1 ? u"row"_s : u"rows"_s, variableName, filters.party, filters.inventoryYear,
        filters.submissionYear);
}
