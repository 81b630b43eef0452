// libFuzzer target over the whole open path of a database file: header, password,
// structure checks, libmdb's catalog and table definitions, and the import.
#include "core/Error.h"
#include "jet/OpenDatabase.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto engine =
            jet::openDatabaseImage(jet::Bytes(data, size), QString(), QStringLiteral("fuzz.mdb"));
        engine->query(QStringLiteral("SELECT 1"));
    } catch (const DatabaseError&) {
        // A clear refusal is the expected outcome for most inputs.
    }
    return 0;
}
