#include "jet/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace jet {

namespace {

bool sameState(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

std::unique_ptr<MappedFile> MappedFile::map(int fd, std::size_t size) {
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return nullptr;
    struct stat state {};
    void* start = ::fstat(own, &state) == 0
                      ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_NORESERVE, own, 0)
                      : MAP_FAILED;
    if (start == MAP_FAILED) {
        ::close(own);
        return nullptr;
    }
    std::unique_ptr<MappedFile> file(new MappedFile(own, start, size, state));
    if (!file->watch_->watched())
        return nullptr;
    return file;
}

MappedFile::MappedFile(int fd, void* start, std::size_t size, const struct stat& mapped)
    : fd_(fd), start_(start), size_(size), mapped_(mapped) {
    watch_.emplace(start, size);
}

MappedFile::~MappedFile() {
    watch_.reset(); // before the range is given back, which another mapping may then take
    ::munmap(start_, size_);
    ::close(fd_);
}

void MappedFile::release(std::size_t offset, std::size_t length) const {
    const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t first = offset / pageSize * pageSize;
    const std::size_t end = std::min(size_, offset + length);
    if (first < end)
        ::madvise(static_cast<char*>(start_) + first, end - first, MADV_DONTNEED);
}

bool MappedFile::changed() const {
    struct stat now {};
    return watch_->lostPages() || static_cast<std::size_t>(mapped_.st_size) != size_ ||
           ::fstat(fd_, &now) != 0 || !sameState(now, mapped_);
}

} // namespace jet
