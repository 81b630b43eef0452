/*
 * Maps a declared type by bringing it to one spelling and comparing it with a fixed list; only the
 * character types with a length are parsed further. Whole names must match, unlike SQLite's own
 * affinity rules, so BIGINT is refused. On refusal problem holds the reason without table or
 * column, which the caller adds; on success it is left untouched.
 */
#include "TypeMapping.h"

#include <cctype>

namespace jetwriter {

namespace {

// Upper case, with runs of spaces folded to one and none around parentheses.
std::string normalized(std::string_view declared) {
    std::string out;
    bool pendingSpace = false;
    for (char c : declared) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // Leading spaces set nothing because out is still empty, and trailing ones are dropped
            // because no character follows to write them.
            pendingSpace = !out.empty();
            continue;
        }
        // " varchar ( 20 ) " becomes "VARCHAR(20)", while "double   precision" keeps one space. A
        // pending space implies that out is not empty, so back() has a character to read.
        if (pendingSpace && c != '(' && c != ')' && out.back() != '(')
            out.push_back(' ');
        pendingSpace = false;
        out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return out;
}

} // namespace

std::optional<ColumnDef> MapDeclaredType(const std::string& columnName, std::string_view declared,
                                         std::string& problem) {
    const std::string type = normalized(declared);
    ColumnDef column{columnName, ColumnType::Long, 0};
    if (type == "INTEGER" || type == "INT") {
        column.type = ColumnType::Long;
    } else if (type == "SMALLINT") {
        column.type = ColumnType::Integer;
    } else if (type == "TINYINT") {
        column.type = ColumnType::Byte;
    } else if (type == "BOOLEAN") {
        column.type = ColumnType::Boolean;
    } else if (type == "REAL" || type == "DOUBLE" || type == "FLOAT" ||
               type == "DOUBLE PRECISION") {
        column.type = ColumnType::Double;
    } else if (type == "DATETIME" || type == "DATE") {
        column.type = ColumnType::DateTime;
    } else if (type == "MEMO") {
        column.type = ColumnType::Memo;
    } else if (type == "TEXT") {
        column.type = ColumnType::Text;
        column.textLength = maxTextLength;
    } else {
        const std::size_t open = type.find('(');
        const std::string base = type.substr(0, open);
        // An empty type has no parenthesis, so the first test settles it before back() is reached.
        if (open == std::string::npos || type.back() != ')' ||
            (base != "VARCHAR" && base != "NVARCHAR" && base != "CHAR")) {
            problem = declared.empty() ? "the column has no declared type"
                                       : "unknown declared type '" + std::string(declared) + "'";
            return std::nullopt;
        }
        // For "VARCHAR(20)" open is 7 and the size 11, so this takes 11 - 7 - 2 = 2 characters,
        // "20".
        const std::string digits = type.substr(open + 1, type.size() - open - 2);
        // At most six characters, all digits, means stoi can neither throw nor overflow.
        // "VARCHAR(10,2)" stops here because of the comma.
        if (digits.empty() || digits.size() > 6 ||
            digits.find_first_not_of("0123456789") != std::string::npos) {
            problem = "declared type '" + std::string(declared) + "' has no valid length";
            return std::nullopt;
        }
        const int length = std::stoi(digits);
        // A longer text is refused, not cut or turned into a memo: VARCHAR(300) is an error.
        if (length < 1 || length > maxTextLength) {
            problem = "declared type '" + std::string(declared) +
                      "': a Jet 4 text column holds 1 to " + std::to_string(maxTextLength) +
                      " characters";
            return std::nullopt;
        }
        column.type = ColumnType::Text;
        column.textLength = length;
    }
    return column;
}

} // namespace jetwriter
