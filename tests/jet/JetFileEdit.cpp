/*
 * Reads and patches a Jet 4 file held whole in a QByteArray. A caller loads the bytes with
 * ReadFile, finds a table's definition page, goes on from there to its data pages, rows or catalog
 * entry, changes bytes in its copy and saves that with WriteFile. Positions are absolute byte
 * offsets (page number times pageSize plus the place within the page), and numbers are
 * little-endian. No state is kept between calls; offsets passed in must lie inside the array.
 */
#include "JetFileEdit.h"

#include <QFile>

#include <stdexcept>

namespace jetedit {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

std::uint32_t ReadU32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    // Goes from the highest byte down, so bytes 01 02 00 00 give 0x201 = 513.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

void WriteU32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint16_t ReadU16(const QByteArray& bytes, qsizetype at) {
    // The casts to unsigned come first: where char is signed, a byte of 0x80 or more would
    // otherwise extend its sign over the high byte.
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

void WriteU16(QByteArray& bytes, qsizetype at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

int FirstUserTableDefinition(const QByteArray& file) {
    // Starts behind page 2, the catalog's own definition. The division leaves out a partial last
    // page.
    for (qsizetype page = 3; page < file.size() / pageSize; ++page)
        if (file[page * pageSize] == 0x02 &&
            static_cast<std::uint8_t>(file[page * pageSize + 0x28]) == 0x4E)
            return static_cast<int>(page);
    throw std::runtime_error("no user table in the file");
}

std::vector<int> DataPagesOf(const QByteArray& file, int definitionPage) {
    std::vector<int> pages;
    for (qsizetype page = 1; page < file.size() / pageSize; ++page)
        if (file[page * pageSize] == 0x01 &&
            ReadU32(file, page * pageSize + 4) == static_cast<std::uint32_t>(definitionPage))
            pages.push_back(static_cast<int>(page));
    return pages;
}

std::vector<int> UserTableDefinitions(const QByteArray& file) {
    std::vector<int> pages;
    for (qsizetype page = 3; page < file.size() / pageSize; ++page)
        if (file[page * pageSize] == 0x02 &&
            static_cast<std::uint8_t>(file[page * pageSize + 0x28]) == 0x4E)
            pages.push_back(static_cast<int>(page));
    return pages;
}

qsizetype RowStart(const QByteArray& file, std::uint32_t pointer) {
    const qsizetype page = static_cast<qsizetype>(pointer >> 8) * pageSize;
    // Pointer 0x0503 is page 5, row 3: its entry lies at 5 * 4096 + 14 + 6 = 20500.
    const qsizetype entry = page + 14 + 2 * static_cast<qsizetype>(pointer & 0xFF);
    const auto offset = static_cast<std::uint8_t>(file[entry]) |
                        (static_cast<std::uint8_t>(file[entry + 1]) & 0x1F) << 8;
    return page + offset;
}

} // namespace jetedit

namespace jetedit {

qsizetype RowEntry(std::uint32_t pointer) {
    return static_cast<qsizetype>(pointer >> 8) * pageSize + 14 +
           2 * static_cast<qsizetype>(pointer & 0xFF);
}

qsizetype RowEnd(const QByteArray& file, std::uint32_t pointer) {
    const qsizetype page = static_cast<qsizetype>(pointer >> 8) * pageSize;
    // Rows fill a page from its end downwards: row 0 ends with the page, a later row where the one
    // before it begins.
    if ((pointer & 0xFF) == 0)
        return page + pageSize;
    return page + (ReadU16(file, RowEntry(pointer - 1)) & 0x1FFF);
}

qsizetype ColumnDescriptor(const QByteArray& file, int definitionPage, int column) {
    const qsizetype definition = qsizetype{definitionPage} * pageSize;
    // The count at 0x33 moves the descriptors by 12 bytes per index. With none, column 3 begins at
    // 0x3F + 75 = 138 within the page.
    return definition + 0x3F + 12 * ReadU32(file, definition + 0x33) + 25 * column;
}

qsizetype CatalogIdOf(const QByteArray& file, int definitionPage) {
    for (const int page : DataPagesOf(file, 2))
        for (unsigned row = 0; row < ReadU16(file, qsizetype{page} * pageSize + 12); ++row) {
            const auto pointer = static_cast<std::uint32_t>(page) << 8 | row;
            const qsizetype id = RowStart(file, pointer) + 2;
            // An entry with either of the top two flag bits set is passed over, even if its bytes
            // match.
            if ((ReadU16(file, RowEntry(pointer)) & 0xC000) == 0 &&
                ReadU32(file, id) == static_cast<std::uint32_t>(definitionPage))
                return id;
        }
    throw std::runtime_error("no catalog row names the definition");
}

} // namespace jetedit
