#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a table looks like to the writer: names (UTF-8) and the Jet column types it can write.
namespace jetwriter {

enum class ColumnType {
    Long,    // 32-bit signed integer
    Integer, // 16-bit signed integer
    Byte,    // 8-bit unsigned integer
    Boolean, // Yes/No, held in the row's null mask; never NULL
    Double,
    DateTime, // days since 1899-12-30 as a double
    Text,     // up to 255 UTF-16 code units
    Memo,     // long text: in the row when short, else on long-value pages
    Ole,      // long binary; only as the catalog's always-NULL LvProp column
};

inline bool IsVariable(ColumnType type) {
    return type == ColumnType::Text || type == ColumnType::Memo || type == ColumnType::Ole;
}

struct ColumnDef {
    std::string name;
    ColumnType type = ColumnType::Long;
    int textLength = 0; // characters (UTF-16 code units), Text only
};

struct TableDef {
    std::string name;
    std::vector<ColumnDef> columns;
};

inline constexpr int maxTextLength = 255;
inline constexpr int maxNameLength = 64;
inline constexpr int maxColumns = 255;

// Jet type code, flags and length of a column's descriptor.
std::uint8_t JetTypeCode(ColumnType type);
int FixedSize(ColumnType type); // bytes in the row's fixed area; 0 for Boolean and Text
const char* TypeName(ColumnType type);

// Throws WriteError naming the table and column when a name, a count or a length is
// something Jet 4 or this writer cannot hold.
void ValidateTable(const TableDef& table);

// The TDEF's size in bytes for these columns; it must fit one page.
std::size_t TdefLength(const TableDef& table);

// "Table "T", column "C": " — the start of every error message about a column.
std::string ColumnContext(const std::string& table, const std::string& column);

} // namespace jetwriter
