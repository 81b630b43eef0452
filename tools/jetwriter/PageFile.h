#pragma once

#include "Page.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jetwriter {

// The output file, page by page. It is written as a temporary file in the target folder and
// renamed to its name by commit(); destroyed without commit(), it removes the temporary file,
// so a failed run never leaves a half-written database. Pages are appended through a buffer;
// writeAt() fills in a page already appended.
class PageFile {
public:
    explicit PageFile(std::string path);
    ~PageFile();
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

    std::uint32_t pageCount() const { return pageCount_; }
    std::uint32_t append(const Page& page);
    std::uint32_t appendEmpty();
    void writeAt(std::uint32_t pageNumber, const Page& page);
    void commit();

private:
    void flush();
    [[noreturn]] void failIo(const std::string& what) const;

    std::string path_;
    std::string tempPath_;
    int fd_ = -1;
    std::uint32_t pageCount_ = 0;
    std::uint32_t firstBuffered_ = 0; // page number of buffer_[0]
    std::vector<std::uint8_t> buffer_;
    bool committed_ = false;
};

} // namespace jetwriter
