#include "JetFileEdit.h"

#include <QFile>

#include <stdexcept>

namespace jetedit {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

std::uint32_t readU32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

void writeU32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

int firstUserTableDefinition(const QByteArray& file) {
    for (qsizetype page = 3; page < file.size() / pageSize; ++page)
        if (file[page * pageSize] == 0x02 &&
            static_cast<std::uint8_t>(file[page * pageSize + 0x28]) == 0x4E)
            return static_cast<int>(page);
    throw std::runtime_error("no user table in the file");
}

std::vector<int> dataPagesOf(const QByteArray& file, int definitionPage) {
    std::vector<int> pages;
    for (qsizetype page = 1; page < file.size() / pageSize; ++page)
        if (file[page * pageSize] == 0x01 &&
            readU32(file, page * pageSize + 4) == static_cast<std::uint32_t>(definitionPage))
            pages.push_back(static_cast<int>(page));
    return pages;
}

std::vector<int> userTableDefinitions(const QByteArray& file) {
    std::vector<int> pages;
    for (qsizetype page = 3; page < file.size() / pageSize; ++page)
        if (file[page * pageSize] == 0x02 &&
            static_cast<std::uint8_t>(file[page * pageSize + 0x28]) == 0x4E)
            pages.push_back(static_cast<int>(page));
    return pages;
}

qsizetype rowStart(const QByteArray& file, std::uint32_t pointer) {
    const qsizetype page = static_cast<qsizetype>(pointer >> 8) * pageSize;
    const qsizetype entry = page + 14 + 2 * static_cast<qsizetype>(pointer & 0xFF);
    const auto offset = static_cast<std::uint8_t>(file[entry]) |
                        (static_cast<std::uint8_t>(file[entry + 1]) & 0x1F) << 8;
    return page + offset;
}

} // namespace jetedit
