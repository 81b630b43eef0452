#pragma once

#include "jet/Bytes.h"
#include "jet/LostPages.h"

#include <memory>
#include <optional>

#include <sys/stat.h>

namespace jet {

// A file mapped read-only into memory. Its pages are the system's file cache: the
// process holds only those it has read lately, and the system can take them back at
// any time, as they are read again from the file when next touched. Another program
// can still change the file meanwhile; changed() tells, and a page cut off by a
// shortened file reads as zeros instead of ending the program.
class MappedFile {
public:
    // Maps size bytes of the open file fd, which it keeps open (a duplicate). Null
    // when the system cannot map this file; the caller reads it instead.
    static std::unique_ptr<MappedFile> map(int fd, std::size_t size);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    Bytes bytes() const { return Bytes(static_cast<const std::uint8_t*>(start_), size_); }

    // Lets the system take the pages that hold [offset, offset + length) out of the
    // process; the next read of them maps them again from the file.
    void release(std::size_t offset, std::size_t length) const;

    // Whether the file's size or time of last change is no longer what it was when
    // mapped, or pages were cut off under the mapping.
    bool changed() const;

private:
    MappedFile(int fd, void* start, std::size_t size, const struct stat& mapped);

    int fd_;
    void* start_;
    std::size_t size_;
    struct stat mapped_;
    std::optional<WatchedRange> watch_;
};

} // namespace jet
