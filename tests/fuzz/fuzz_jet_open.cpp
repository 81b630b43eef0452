// libFuzzer target over the whole open path of a database file: header, password,
// structure checks, libmdb's catalog and table definitions, and the import.
#include "core/Error.h"
#include "jet/OpenDatabase.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        // Half of the inputs have every table with rows read in place, as a large one is.
        jet::OpenOptions options;
        if (size > 0 && data[size - 1] % 2 == 1)
            options.inPlaceFromPages = 1;
        const auto engine = jet::OpenDatabaseImage(
            jet::FileImage::fromBytes(
                QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))),
            QString(), QStringLiteral("fuzz.mdb"), options);
        engine->query(QStringLiteral("SELECT 1"));
    } catch (const DatabaseError&) {
        // A clear refusal is the expected outcome for most inputs.
    }
    return 0;
}
