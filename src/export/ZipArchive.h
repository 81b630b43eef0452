#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>

#include <zlib.h>

#include <vector>

// A zip archive written entry by entry to a seekable device, each entry deflated at
// zlib's fastest level as it is written, so that an entry of any size passes through a
// small buffer. An entry may begin with a part whose text is known only once the rest
// is written (a sheet's column widths come from all of its rows): its room is kept at
// the start, stored undeflated, and filled, padded with spaces, when the entry ends.
// Sizes stay within what an archive without ZIP64 records (4 GB). Raises WriteError
// with the device's reason when it refuses a write.
class ZipArchive {
public:
    explicit ZipArchive(QIODevice& device);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Starts an entry, keeping room for `reserved` bytes of its text at its start.
    void beginEntry(const QByteArray& name, qsizetype reserved = 0);
    // Appends to the entry's text after the reserved part.
    void write(QByteArrayView data);
    // Ends the entry: the reserved part is `reservedText` padded with spaces (it must
    // fit the room kept).
    void endEntry(QByteArrayView reservedText = {});
    // An entry written whole.
    void addEntry(const QByteArray& name, QByteArrayView text);
    // Writes the archive's directory; the archive is whole once it returns.
    void finish();

private:
    struct Entry {
        QByteArray name;
        quint32 crc = 0;
        quint64 compressedSize = 0;
        quint64 size = 0;
        quint64 offset = 0;
    };

    void deflateInput(int flush);
    void writeOut(QByteArrayView bytes);
    void flushOut();
    QByteArray localHeader(const Entry& entry) const;

    QIODevice& device_;
    z_stream stream_{};
    bool streamOpen_ = false;
    std::vector<Entry> entries_;
    Entry current_;
    qsizetype reserved_ = 0;
    quint32 crcAfterReserved_ = 0;
    QByteArray output_;
    quint64 written_ = 0; // bytes the device holds or is about to hold
    quint16 dosTime_ = 0;
    quint16 dosDate_ = 0;
};
