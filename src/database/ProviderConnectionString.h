#pragma once

#include "database/ConnectionString.h"

#include <QString>

// The connection string as the provider reports it once the connection is open: every
// property of the provider in its own order, the given values in place of the
// defaults, "Mode" directly after "Data Source" (the connection always shares the file
// with other readers), and every password masked. Keys the provider does not know
// are left out.
QString ProviderConnectionString(const ConnectionStringPairs& given);

// What a password reads as in a reported connection string.
inline constexpr char16_t MaskedPassword[] = u"********";
