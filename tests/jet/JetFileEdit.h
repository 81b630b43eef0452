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
std::uint16_t readU16(const QByteArray& bytes, qsizetype at);
void writeU16(QByteArray& bytes, qsizetype at, std::uint16_t value);

// The definition page of the first user table (type 0x4E), and its data pages in order.
int firstUserTableDefinition(const QByteArray& file);
std::vector<int> dataPagesOf(const QByteArray& file, int definitionPage);
// Every user table's definition page, in page order.
std::vector<int> userTableDefinitions(const QByteArray& file);
// Where in the file the row that a row pointer (page << 8 | row) names begins, where it
// ends, and where its entry in the page's offset table (with the flag bits) lies.
qsizetype rowStart(const QByteArray& file, std::uint32_t pointer);
qsizetype rowEnd(const QByteArray& file, std::uint32_t pointer);
qsizetype rowEntry(std::uint32_t pointer);

// Where the 25-byte descriptor of a definition's column (in descriptor order) begins.
qsizetype columnDescriptor(const QByteArray& file, int definitionPage, int column);
// Where the Id (the definition page) of the catalog row naming a table's definition lies.
qsizetype catalogIdOf(const QByteArray& file, int definitionPage);

} // namespace jetedit
