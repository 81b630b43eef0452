#pragma once

#include "DatabaseWriter.h"

#include <optional>
#include <string>

// Entry points: a SQLite database or SQL script in, a Jet 4 .mdb out. Every one throws
// WriteError (naming table and column where there is one) and then leaves no output file.
namespace jetwriter {

// Runs the script into an in-memory SQLite database and writes its tables.
void ConvertSqlScript(const std::string& sqlText, const std::string& outputPath,
                      const WriterOptions& options);
void ConvertSqlScript(const std::string& sqlText, const std::string& outputPath,
                      const std::optional<std::u16string>& password = std::nullopt);

// Reads a SQLite database file (opened read-only).
void ConvertSqliteFile(const std::string& sqlitePath, const std::string& outputPath,
                       const WriterOptions& options);

// A path ending in ".sql" (any case) is a script; anything else must be a SQLite database.
void ConvertInputFile(const std::string& inputPath, const std::string& outputPath,
                      const WriterOptions& options);

} // namespace jetwriter
