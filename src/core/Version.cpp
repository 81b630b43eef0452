/*
 * Returns the version from a build macro, which must be a string literal.
 */
#include "core/Version.h"

QString ProgramVersion() {
    return QStringLiteral(TALVENOR_VERSION);
}
