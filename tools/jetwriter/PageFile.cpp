#include "PageFile.h"

#include "Error.h"
#include "SignalCleanup.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jetwriter {

namespace {

constexpr std::size_t bufferPages = 256; // 1 MiB per write

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only a new file, or an existing regular file that may be written, is replaced: never
// a device, a FIFO, a socket, a folder or a symbolic link (rename would replace the
// link, not what it points to), and never a read-only file.
void checkOutputPath(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return;
        throw WriteError("cannot use " + path + " as the output: " + std::strerror(errno));
    }
    if (S_ISLNK(status.st_mode))
        throw WriteError("the output " + path + " is a symbolic link; give the file itself");
    if (!S_ISREG(status.st_mode))
        throw WriteError("the output " + path +
                         " is not a regular file (a folder, device, FIFO or socket)");
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)
        throw WriteError("the output " + path + " is read-only");
}

} // namespace

PageFile::PageFile(std::string path) : path_(std::move(path)) {
    if (path_.empty() || path_.back() == '/')
        throw WriteError("no output file name given");
    checkOutputPath(path_);
    // The name says what the file is, for anyone who finds it after a kill -9.
    std::string pattern = directoryOf(path_) + "/" + baseName(path_) + ".unfinished-XXXXXX";
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0)
        throw WriteError("cannot create a file in " + directoryOf(path_) + ": " +
                         std::strerror(errno));
    tempPath_ = pattern;
    RemoveOnSignal(tempPath_.c_str());
    // mkstemp makes the file private; give it the usual permissions (subject to umask).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
    buffer_.reserve(bufferPages * pageSize);
}

PageFile::~PageFile() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !tempPath_.empty()) {
        RemoveOnSignal(nullptr);
        ::unlink(tempPath_.c_str());
    }
}

void PageFile::failIo(const std::string& what) const {
    throw WriteError(what + " " + path_ + ": " + std::strerror(errno));
}

std::uint32_t PageFile::append(const Page& page) {
    if (pageCount_ >= maxPages)
        throw WriteError("the database would grow over 2 GB, the most a Jet 4 file holds");
    if (buffer_.size() >= bufferPages * pageSize)
        flush();
    buffer_.insert(buffer_.end(), page.begin(), page.end());
    return pageCount_++;
}

std::uint32_t PageFile::appendEmpty() {
    static const Page empty{};
    return append(empty);
}

void PageFile::writeAt(std::uint32_t pageNumber, const Page& page) {
    if (pageNumber >= firstBuffered_) {
        std::memcpy(&buffer_[(pageNumber - firstBuffered_) * pageSize], page.data(), pageSize);
        return;
    }
    const auto offset = static_cast<off_t>(pageNumber) * static_cast<off_t>(pageSize);
    if (::pwrite(fd_, page.data(), pageSize, offset) != static_cast<ssize_t>(pageSize))
        failIo("cannot write");
}

void PageFile::flush() {
    const std::uint8_t* data = buffer_.data();
    std::size_t left = buffer_.size();
    auto offset = static_cast<off_t>(firstBuffered_) * static_cast<off_t>(pageSize);
    while (left > 0) {
        const ssize_t written = ::pwrite(fd_, data, left, offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            failIo("cannot write");
        }
        data += written;
        left -= static_cast<std::size_t>(written);
        offset += written;
    }
    firstBuffered_ = pageCount_;
    buffer_.clear();
}

void PageFile::commit() {
    flush();
    if (::fsync(fd_) != 0)
        failIo("cannot write");
    if (::close(fd_) != 0) {
        fd_ = -1;
        failIo("cannot write");
    }
    fd_ = -1;
    checkOutputPath(path_); // it may have changed while the file was written
    if (std::rename(tempPath_.c_str(), path_.c_str()) != 0)
        failIo("cannot create");
    RemoveOnSignal(nullptr);
    committed_ = true;
}

} // namespace jetwriter
