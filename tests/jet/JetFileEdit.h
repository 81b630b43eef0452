#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// Small edits of Jet 4 files for the bad-input tests: the pages of a file as bytes,
// and where its user tables live.
namespace jetedit {

constexpr int pageSize = 4096;

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

std::uint32_t ReadU32(const QByteArray& bytes, qsizetype at);
void WriteU32(QByteArray& bytes, qsizetype at, std::uint32_t value);
std::uint16_t ReadU16(const QByteArray& bytes, qsizetype at);
void WriteU16(QByteArray& bytes, qsizetype at, std::uint16_t value);

// The definition page of the first user table (type 0x4E), and its data pages in order.
int FirstUserTableDefinition(const QByteArray& file);
std::vector<int> DataPagesOf(const QByteArray& file, int definitionPage);
// Every user table's definition page, in page order.
std::vector<int> UserTableDefinitions(const QByteArray& file);
// Where in the file the row that a row pointer (page << 8 | row) names begins, where it
// ends, and where its entry in the page's offset table (with the flag bits) lies.
qsizetype RowStart(const QByteArray& file, std::uint32_t pointer);
qsizetype RowEnd(const QByteArray& file, std::uint32_t pointer);
qsizetype RowEntry(std::uint32_t pointer);

// Where the 25-byte descriptor of a definition's column (in descriptor order) begins.
qsizetype ColumnDescriptor(const QByteArray& file, int definitionPage, int column);
// Where the Id (the definition page) of the catalog row naming a table's definition lies.
qsizetype CatalogIdOf(const QByteArray& file, int definitionPage);

} // namespace jetedit
