/*
 * Supplies the per-type numbers a table definition needs and the checks that stop an unusable
 * table before a page is built from it. ValidateTable works from the narrow to the wide: the table
 * name, the column count, each column in turn, and last the size of the whole definition through
 * TdefLength. The first problem found is thrown as WriteError, so a table with several faults
 * reports one at a time.
 */
#include "Schema.h"

#include "Error.h"
#include "Page.h"
#include "Utf.h"

#include <set>

namespace jetwriter {

std::uint8_t JetTypeCode(ColumnType type) {
    switch (type) {
    case ColumnType::Boolean:
        return 0x01;
    case ColumnType::Byte:
        return 0x02;
    case ColumnType::Integer:
        return 0x03;
    case ColumnType::Long:
        return 0x04;
    case ColumnType::Double:
        return 0x07;
    case ColumnType::DateTime:
        return 0x08;
    case ColumnType::Text:
        return 0x0A;
    case ColumnType::Memo:
        return 0x0C;
    case ColumnType::Ole:
        return 0x0B;
    }
    return 0;
}

// Memo and Ole give 0 like Text, since IsVariable counts all three as variable. MakeTdefPage does
// not use the 0 for Boolean: it writes a length of 1 in that descriptor.
int FixedSize(ColumnType type) {
    switch (type) {
    case ColumnType::Byte:
        return 1;
    case ColumnType::Integer:
        return 2;
    case ColumnType::Long:
        return 4;
    case ColumnType::Double:
    case ColumnType::DateTime:
        return 8;
    case ColumnType::Boolean:
    case ColumnType::Text:
    case ColumnType::Memo:
    case ColumnType::Ole:
        return 0;
    }
    return 0;
}

const char* TypeName(ColumnType type) {
    switch (type) {
    case ColumnType::Boolean:
        return "boolean";
    case ColumnType::Byte:
        return "byte";
    case ColumnType::Integer:
        return "16-bit integer";
    case ColumnType::Long:
        return "32-bit integer";
    case ColumnType::Double:
        return "double";
    case ColumnType::DateTime:
        return "date/time";
    case ColumnType::Text:
        return "text";
    case ColumnType::Memo:
        return "memo";
    case ColumnType::Ole:
        return "long binary";
    }
    return "?";
}

std::string ColumnContext(const std::string& table, const std::string& column) {
    return "table \"" + table + "\", column \"" + column + "\": ";
}

namespace {

// Jet 4 identifier rules: 1..64 characters, no control characters, none of . ! ` [ ],
// not starting with a space.
std::string nameProblem(const std::string& name) {
    // Length is judged in UTF-16 units, not bytes: 64 two-byte letters pass although they take 128
    // bytes, while a character above U+FFFF counts as two.
    std::u16string units;
    try {
        units = Utf8ToUtf16(name);
    } catch (const WriteError&) {
        // The exception becomes a plain reason here so that ValidateTable can put the table and
        // column in front of it.
        return "the name is not valid UTF-8";
    }
    // Must come before front() below, which needs at least one unit.
    if (units.empty())
        return "the name is empty";
    if (units.size() > static_cast<std::size_t>(maxNameLength))
        return "the name is longer than " + std::to_string(maxNameLength) + " characters";
    if (units.front() == u' ')
        return "the name starts with a space";
    for (char16_t unit : units) {
        if (unit < 0x20 || unit == 0x7F)
            return "the name contains a control character";
        if (unit == u'.' || unit == u'!' || unit == u'`' || unit == u'[' || unit == u']')
            return "the name contains one of the characters . ! ` [ ]";
    }
    // An empty result means the name is acceptable.
    return {};
}

} // namespace

// Has to count the same bytes that MakeTdefPage writes: per column a 25-byte descriptor, a 2-byte
// name length and 2 bytes per UTF-16 unit. A single column "Id" gives 65 + 25 + 2 + 4 = 96. The
// conversion throws on invalid UTF-8, so ValidateTable calls this only after every name has been
// checked.
std::size_t TdefLength(const TableDef& table) {
    std::size_t length = 0x3F + 2; // header and the FF FF trailer
    for (const ColumnDef& column : table.columns)
        length += 25 + 2 + 2 * Utf8ToUtf16(column.name).size();
    return length;
}

void ValidateTable(const TableDef& table) {
    if (std::string problem = nameProblem(table.name); !problem.empty())
        throw WriteError("table \"" + table.name + "\": " + problem);
    if (table.columns.empty())
        throw WriteError("table \"" + table.name + "\": a table needs at least one column");
    // The message names the first column over the limit, at index maxColumns, which exists because
    // the size is larger than that.
    if (table.columns.size() > static_cast<std::size_t>(maxColumns))
        throw WriteError(ColumnContext(table.name, table.columns[maxColumns].name) +
                         "too many columns (Jet 4 holds at most " + std::to_string(maxColumns) +
                         ")");
    // Holds folded names, so "Id" and "ID" clash; FoldCase changes ASCII letters only, so "É" and
    // "é" count as different.
    std::set<std::u16string> seen;
    for (const ColumnDef& column : table.columns) {
        if (std::string problem = nameProblem(column.name); !problem.empty())
            throw WriteError(ColumnContext(table.name, column.name) + problem);
        if (!seen.insert(FoldCase(Utf8ToUtf16(column.name))).second)
            throw WriteError(ColumnContext(table.name, column.name) +
                             "the table already has a column of that name");
        if (column.type == ColumnType::Text &&
            (column.textLength < 1 || column.textLength > maxTextLength))
            throw WriteError(ColumnContext(table.name, column.name) + "text length " +
                             std::to_string(column.textLength) + " is outside 1.." +
                             std::to_string(maxTextLength));
    }
    // This limit bites well before maxColumns: with one-letter names each column takes 29 bytes,
    // so 139 columns fill the page exactly (65 + 139 * 29 = 4096) and the 140th is refused.
    if (std::size_t length = TdefLength(table); length > pageSize)
        throw WriteError(ColumnContext(table.name, table.columns.back().name) +
                         "too many columns or too long column names: the table "
                         "definition takes " +
                         std::to_string(length) + " bytes, over one 4096-byte page");
}

} // namespace jetwriter
