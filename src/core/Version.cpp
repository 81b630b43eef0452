#include "core/Version.h"

QString programVersion() {
    return QStringLiteral(TALVENOR_VERSION);
}
