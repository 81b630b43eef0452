/*
 * Builds a zip archive on a seekable device, collecting output in one buffer while written_ counts
 * the bytes passed to it, flushed or not. An entry begins as zeros in the place of its header and
 * reserved text; what follows is deflated as it arrives. Ending the entry seeks back to fill that
 * place with the final sizes, the checksum and the reserved text, then returns to the end. The
 * calls run beginEntry, write, endEntry for one entry after another, then finish. Offsets double
 * as absolute seek positions, so the device must start at position 0.
 */
#include "export/ZipArchive.h"

#include "core/Error.h"
#include "core/OutputFile.h"

#include <QDateTime>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype outputSize = 1 << 18;
// The length field of a stored block has 16 bits, so a longer run is split.
constexpr qsizetype storedBlockSize = 65535;
// Sizes and offsets are written in 32-bit fields; endEntry and finish raise an error above this.
constexpr quint64 largest = std::numeric_limits<quint32>::max();

void put16(QByteArray& bytes, quint32 value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

void put32(QByteArray& bytes, quint64 value) {
    put16(bytes, static_cast<quint32>(value & 0xFFFF));
    put16(bytes, static_cast<quint32>((value >> 16) & 0xFFFF));
}

// The room a run of `size` bytes takes stored: each block of at most 64 kB has a
// five-byte head (not the last block, stored, then its length and the length's
// complement).
qsizetype storedRoom(qsizetype size) {
    // The division rounds up: 100000 bytes need two blocks, so 100010 bytes, and an empty run
    // needs none.
    return size + 5 * ((size + storedBlockSize - 1) / storedBlockSize);
}

QByteArray storedBlocks(QByteArrayView text) {
    QByteArray blocks;
    blocks.reserve(storedRoom(text.size()));
    for (qsizetype start = 0; start < text.size(); start += storedBlockSize) {
        const qsizetype length = std::min(storedBlockSize, text.size() - start);
        // A zero byte marks a stored block that is not the last and pads it to a whole byte. The
        // deflated data can therefore follow directly, and a reader sees one continuous stream.
        blocks += '\0';
        put16(blocks, static_cast<quint32>(length));
        // A length of 5 is written as 0x0005 and then 0xFFFA.
        put16(blocks, static_cast<quint32>(~length & 0xFFFF));
        blocks += text.sliced(start, length);
    }
    return blocks;
}

// Writes all of the bytes; a write that stops short is followed by one for the rest,
// which tells the system's reason when the device refuses it.
void writeAll(QIODevice& device, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 written = device.write(bytes.data(), bytes.size());
        // Zero counts as a refusal too, or the loop would never end.
        if (written <= 0)
            throw WriteError(device.errorString());
        bytes = bytes.sliced(written);
    }
}

quint32 crcOf(quint32 crc, QByteArrayView bytes) {
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    for (qsizetype done = 0; done < bytes.size();) {
        // zlib takes the length as a 32-bit uInt, so longer data goes in pieces of 1 GB, each
        // continuing the checksum of the one before.
        const auto length = static_cast<uInt>(std::min<qsizetype>(bytes.size() - done, 1 << 30));
        crc = static_cast<quint32>(crc32(crc, data + done, length));
        done += length;
    }
    return crc;
}

} // namespace

ZipArchive::ZipArchive(QIODevice& device) : device_(device) {
    // Raw deflate at the fastest level: the archive's entries are mostly XML, which even
    // this level makes a tenth of its size.
    if (deflateInit2(&stream_, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error(u"Cannot start the compression of the file."_s);
    streamOpen_ = true;
    output_.reserve(outputSize);
    const QDateTime now = QDateTime::currentDateTime();
    // Hours, minutes and halved seconds share 16 bits: 13:45:30 becomes 13 << 11 | 45 << 5 | 15,
    // which is 28079. The entries all carry this one moment.
    dosTime_ = static_cast<quint16>(now.time().hour() << 11 | now.time().minute() << 5 |
                                    now.time().second() / 2);
    // Years count from 1980, so 2024 is stored as 44; an earlier clock is held at 0 because the
    // field has no sign.
    dosDate_ = static_cast<quint16>(std::max(0, now.date().year() - 1980) << 9 |
                                    now.date().month() << 5 | now.date().day());
}

ZipArchive::~ZipArchive() {
    if (streamOpen_)
        deflateEnd(&stream_);
}

// The length is 30 bytes plus the name, whatever the sizes and checksum are. That lets endEntry
// write the final header exactly over the zeros left by beginEntry.
QByteArray ZipArchive::localHeader(const Entry& entry) const {
    QByteArray header;
    put32(header, 0x04034b50);
    put16(header, 20); // version needed: deflate
    put16(header, 0);  // flags
    put16(header, 8);  // deflated
    put16(header, dosTime_);
    put16(header, dosDate_);
    put32(header, entry.crc);
    put32(header, entry.compressedSize);
    put32(header, entry.size);
    put16(header, static_cast<quint32>(entry.name.size()));
    put16(header, 0); // no extra field
    return header + entry.name;
}

void ZipArchive::flushOut() {
    if (output_.isEmpty())
        return;
    writeAll(device_, output_);
    output_.clear();
}

void ZipArchive::writeOut(QByteArrayView bytes) {
    if (output_.size() + bytes.size() > outputSize)
        flushOut();
    output_ += bytes;
    // Counted when buffered, not when flushed, so written_ is the place in the archive where the
    // next byte will go.
    written_ += static_cast<quint64>(bytes.size());
}

void ZipArchive::beginEntry(const QByteArray& name, qsizetype reserved) {
    current_ = Entry{name, 0, 0, 0, written_};
    reserved_ = reserved;
    crcAfterReserved_ = 0;
    // Starts an independent stream with the same settings, so no entry refers back to the data of
    // another.
    deflateReset(&stream_);
    // The head and the reserved room are written again, whole, when the entry ends.
    writeOut(QByteArray(localHeader(current_).size() + storedRoom(reserved), '\0'));
}

void ZipArchive::deflateInput(int flush) {
    int result = Z_OK;
    do {
        if (output_.size() == outputSize)
            flushOut();
        const qsizetype used = output_.size();
        // The buffer is stretched to full size so that deflate writes straight into its tail, then
        // cut back to what was filled. With 1000 bytes used and 144 produced, avail_out ends at
        // 261000, the size at 1144, and written_ grows by 144.
        output_.resize(outputSize);
        stream_.next_out = reinterpret_cast<Bytef*>(output_.data() + used);
        stream_.avail_out = static_cast<uInt>(outputSize - used);
        result = deflate(&stream_, flush);
        output_.resize(outputSize - static_cast<qsizetype>(stream_.avail_out));
        written_ += static_cast<quint64>(output_.size() - used);
        if (result == Z_STREAM_ERROR)
            throw Error(u"Cannot compress the file."_s);
    } while (stream_.avail_in > 0 || (flush == Z_FINISH && result != Z_STREAM_END));
}

void ZipArchive::write(QByteArrayView data) {
    // Checksum and size cover just the text after the reserved part here; endEntry adds the
    // reserved part to both.
    crcAfterReserved_ = crcOf(crcAfterReserved_, data);
    current_.size += static_cast<quint64>(data.size());
    for (qsizetype done = 0; done < data.size();) {
        const auto length = static_cast<uInt>(std::min<qsizetype>(data.size() - done, 1 << 30));
        // zlib declares its input pointer non-const, but deflate does not change the input.
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + done));
        stream_.avail_in = length;
        deflateInput(Z_NO_FLUSH);
        done += length;
    }
}

void ZipArchive::endEntry(QByteArrayView reservedText) {
    if (reservedText.size() > reserved_)
        throw Error(u"The room kept at the start of %1 is too small."_s.arg(
            QString::fromUtf8(current_.name)));
    // With no input left, Z_FINISH makes deflate emit what it still holds and the closing block,
    // which even an entry without text needs.
    stream_.next_in = nullptr;
    stream_.avail_in = 0;
    deflateInput(Z_FINISH);
    QByteArray reserved(reservedText.data(), reservedText.size());
    // Padding to the full reserved size makes the stored blocks exactly as long as the room kept;
    // a shorter text would leave stray zeros before the deflated data.
    reserved.append(reserved_ - reserved.size(), ' ');
    // Taken before the size grows, since crc32_combine needs the length of the second part alone.
    // With 200 reserved bytes and 5000 after them, it gets 5000 and the size becomes 5200.
    const quint64 afterReserved = current_.size;
    current_.size += static_cast<quint64>(reserved.size());
    current_.crc = static_cast<quint32>(
        crc32_combine(crcOf(0, reserved), crcAfterReserved_, static_cast<z_off_t>(afterReserved)));
    const QByteArray header = localHeader(current_);
    // Everything after the header counts, the heads of the stored blocks included. An entry at
    // offset 1000 with a 10-byte name has a 40-byte header, so written_ at 1500 gives 460.
    current_.compressedSize = written_ - current_.offset - static_cast<quint64>(header.size());
    if (current_.size > largest || current_.compressedSize > largest || written_ > largest)
        throw Error(u"The file would be larger than the 4 GB a workbook can hold."_s);

    // Buffered bytes belong at the device's present position, so they must leave before the seek.
    flushOut();
    if (!device_.seek(static_cast<qint64>(current_.offset)))
        throw WriteError(device_.errorString());
    const QByteArray start = localHeader(current_) + storedBlocks(reserved);
    writeAll(device_, start);
    // Back to the end, or the next flush would overwrite this entry.
    if (!device_.seek(static_cast<qint64>(written_)))
        throw WriteError(device_.errorString());
    entries_.push_back(current_);
}

void ZipArchive::addEntry(const QByteArray& name, QByteArrayView text) {
    // With nothing reserved, endEntry rewrites the header alone.
    beginEntry(name);
    write(text);
    endEntry();
}

// To be called after the last endEntry, since the directory lists just the entries that were
// ended.
void ZipArchive::finish() {
    const quint64 directoryStart = written_;
    for (const Entry& entry : entries_) {
        QByteArray record;
        put32(record, 0x02014b50);
        put16(record, 20); // made by
        put16(record, 20); // needed
        put16(record, 0);
        put16(record, 8);
        put16(record, dosTime_);
        put16(record, dosDate_);
        put32(record, entry.crc);
        put32(record, entry.compressedSize);
        put32(record, entry.size);
        put16(record, static_cast<quint32>(entry.name.size()));
        put16(record, 0); // extra
        put16(record, 0); // comment
        put16(record, 0); // disk
        put16(record, 0); // internal attributes
        put32(record, 0); // external attributes
        // Readers find the entry's local header through this offset.
        put32(record, entry.offset);
        writeOut(record + entry.name);
    }
    QByteArray end;
    put32(end, 0x06054b50);
    put16(end, 0);
    put16(end, 0);
    // The count appears twice, for this disk and for the whole archive, which are the same here.
    put16(end, static_cast<quint32>(entries_.size()));
    put16(end, static_cast<quint32>(entries_.size()));
    put32(end, written_ - directoryStart);
    put32(end, directoryStart);
    put16(end, 0);
    if (written_ > largest)
        throw Error(u"The file would be larger than the 4 GB a workbook can hold."_s);
    writeOut(end);
    flushOut();
}
