#include "jet/Collation.h"

#include "core/Error.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

#include <memory>

namespace jet {

namespace {

struct CollatorClose {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using CollatorHandle = std::unique_ptr<UCollator, CollatorClose>;

// The root order, as Jet's "General" one, at secondary strength: accents count, letter
// case does not. Punctuation stays significant (the default, non-ignorable). The
// locale of the process plays no part.
CollatorHandle openJetCollator() {
    UErrorCode status = U_ZERO_ERROR;
    CollatorHandle collator(ucol_open("", &status));
    if (U_FAILURE(status) || collator == nullptr)
        throw DatabaseError(QStringLiteral("The text collation cannot be created: %1")
                                .arg(QString::fromUtf8(u_errorName(status))));
    ucol_setStrength(collator.get(), UCOL_SECONDARY);
    return collator;
}

int threeWay(UCollationResult result) {
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

int compareJet(void* collator, int length1, const void* text1, int length2, const void* text2) {
    UErrorCode status = U_ZERO_ERROR;
    return threeWay(ucol_strcollUTF8(static_cast<UCollator*>(collator),
                                     static_cast<const char*>(text1), length1,
                                     static_cast<const char*>(text2), length2, &status));
}

void closeCollator(void* collator) {
    ucol_close(static_cast<UCollator*>(collator));
}

} // namespace

void RegisterJetCollation(sqlite3* db) {
    CollatorHandle collator = openJetCollator();
    if (sqlite3_create_collation_v2(db, "JET", SQLITE_UTF8, collator.get(), compareJet,
                                    closeCollator) != SQLITE_OK)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    collator.release(); // the engine owns it now and closes it with the connection
}

int CompareJetText(QStringView a, QStringView b) {
    // One collator for the run; everything runs on the user-interface thread.
    static const CollatorHandle collator = openJetCollator();
    static_assert(sizeof(UChar) == sizeof(QChar));
    return threeWay(ucol_strcoll(
        collator.get(), reinterpret_cast<const UChar*>(a.utf16()), static_cast<int32_t>(a.size()),
        reinterpret_cast<const UChar*>(b.utf16()), static_cast<int32_t>(b.size())));
}

} // namespace jet
