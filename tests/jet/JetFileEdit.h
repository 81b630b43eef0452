#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// Small edits of Jet 4 files for the bad-input tests: the pages of a file as bytes,
// and where its user tables live.
namespace jetedit {

constexpr int pageSize = 4096;

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

std::uint32_t readU32(const QByteArray& bytes, qsizetype at);
void writeU32(QByteArray& bytes, qsizetype at, std::uint32_t value);

// The definition page of the first user table (type 0x4E), and its data pages in order.
int firstUserTableDefinition(const QByteArray& file);
std::vector<int> dataPagesOf(const QByteArray& file, int definitionPage);
// Every user table's definition page, in page order.
std::vector<int> userTableDefinitions(const QByteArray& file);
// Where in the file the row that a row pointer (page << 8 | row) names begins.
qsizetype rowStart(const QByteArray& file, std::uint32_t pointer);

} // namespace jetedit
