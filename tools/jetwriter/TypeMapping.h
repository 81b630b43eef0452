#pragma once

#include "Schema.h"

#include <optional>
#include <string>
#include <string_view>

namespace jetwriter {

// A SQLite declared type as a Jet column: INTEGER/INT → 32-bit integer, SMALLINT → 16-bit,
// TINYINT → byte, BOOLEAN → boolean, REAL/DOUBLE/FLOAT → double, DATETIME/DATE → date/time,
// VARCHAR(n)/NVARCHAR(n)/CHAR(n) → text of n, TEXT → text of 255, MEMO → memo (long text). Case and
// spacing do not matter. Returns nothing for any other type (and sets problem to say why).
std::optional<ColumnDef> MapDeclaredType(const std::string& columnName, std::string_view declared,
                                         std::string& problem);

} // namespace jetwriter
