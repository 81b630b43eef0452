#include "jet/Collation.h"

#include "core/Error.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

namespace jet {

namespace {

int compareJet(void* collator, int length1, const void* text1, int length2, const void* text2) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        ucol_strcollUTF8(static_cast<UCollator*>(collator), static_cast<const char*>(text1),
                         length1, static_cast<const char*>(text2), length2, &status);
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

void closeCollator(void* collator) {
    ucol_close(static_cast<UCollator*>(collator));
}

} // namespace

void registerJetCollation(sqlite3* db) {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("", &status); // the root order, as Jet's "General" one
    if (U_FAILURE(status) || collator == nullptr)
        throw DatabaseError(QStringLiteral("The text collation cannot be created: %1")
                                .arg(QString::fromUtf8(u_errorName(status))));
    // Secondary strength: accents count, letter case does not. Punctuation stays
    // significant (the default, non-ignorable).
    ucol_setStrength(collator, UCOL_SECONDARY);
    if (sqlite3_create_collation_v2(db, "JET", SQLITE_UTF8, collator, compareJet, closeCollator) !=
        SQLITE_OK) {
        ucol_close(collator);
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
}

} // namespace jet
