#pragma once

#include "jet/ColumnLayout.h"
#include "jet/FieldValue.h"
#include "jet/RowCracker.h"

#include <QString>

namespace jet {

class PageFile;

// Whether the import can read a column of this type exactly.
bool IsReadableType(int type);

// The engine's declared type for a column; text columns carry the Jet collation.
QString DeclaredType(const ColumnLayout& column);

// Decodes one field into value, exactly: numbers from their bytes, dates as
// "yyyy-MM-dd HH:mm:ss[.zzz]" text, Currency and Numeric through their exact decimal
// form, Memo and OLE values whole from their long-value pages. A zero-length text is
// an empty text. Throws the "damaged" DatabaseError when the bytes do not fit.
void DecodeField(const ColumnLayout& column, const FieldBytes& field, const PageFile& pages,
                 FieldValue& value);

} // namespace jet
