/*
 * Finds the file an output path leads to, refuses unsuitable targets, and carries the bytes
 * through a temporary file to a final rename. Besides its device, an OutputFile holds up to one
 * slot in a process-wide list of temporary names, which the signal handler walks. The first write
 * error stays in DescriptorDevice until commit() throws it as a message. Until commit() succeeds,
 * the destructor is what removes the temporary file.
 */
#include "core/OutputFile.h"

#include <QFileInfo>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString reasonOf(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString nameOf(const QByteArray& path) {
    return QFile::decodeName(path);
}

// The file a path leads to: the path itself, or the end of its chain of symbolic links
// (which need not exist yet).
QByteArray resolvedTarget(const QString& path) {
    // Made absolute so that a relative link can be joined to this path's folder.
    QByteArray current = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    // Links may form a loop, so the walk stops after 40 and reports ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link {};
        if (::lstat(current.constData(), &link) != 0) {
            // A missing file is a valid end, since the output can be created there. A missing
            // folder gives ENOENT too and shows only when mkostemp() fails.
            if (errno == ENOENT)
                return current;
            throw Error(u"Cannot write %1: %2"_s.arg(path, reasonOf(errno)));
        }
        if (!S_ISLNK(link.st_mode))
            return current;
        // Some links report size 0, and a link may change between the two calls, hence the spare
        // 256 bytes.
        QByteArray to(static_cast<qsizetype>(link.st_size) + 256, '\0');
        const ssize_t length =
            ::readlink(current.constData(), to.data(), static_cast<std::size_t>(to.size()));
        if (length < 0)
            throw Error(u"Cannot write %1: %2"_s.arg(path, reasonOf(errno)));
        to.truncate(length);
        // A relative link counts from the folder of the link: "/data/out.csv" leading to
        // "../x.csv" becomes "/data/../x.csv".
        if (!to.startsWith('/'))
            to = current.left(current.lastIndexOf('/') + 1) + to;
        current = to;
    }
    throw Error(u"Cannot write %1: %2"_s.arg(path, reasonOf(ELOOP)));
}

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return u"a folder"_s;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return u"a device"_s;
    if (S_ISFIFO(mode))
        return u"a FIFO (named pipe)"_s;
    if (S_ISSOCK(mode))
        return u"a socket"_s;
    return u"not a regular file"_s;
}

// Checks the path and returns the file it leads to, with its status when it exists.
QByteArray checkedTarget(const QString& path, const QStringList& readFiles,
                         std::optional<struct stat>& existing) {
    const QByteArray target = resolvedTarget(path);
    struct stat status {};
    if (::stat(target.constData(), &status) != 0) {
        if (errno != ENOENT)
            throw Error(u"Cannot write %1: %2"_s.arg(path, reasonOf(errno)));
        // No status tells the constructor to take the permissions from the umask.
        existing.reset();
        return target;
    }
    for (const QString& read : readFiles) {
        struct stat input {};
        // A read file that cannot be examined is passed over, as there is no inode to compare.
        if (::stat(QFile::encodeName(read).constData(), &input) == 0 &&
            input.st_dev == status.st_dev && input.st_ino == status.st_ino)
            throw Error(
                u"%1 is the file %2 that is being read; the output needs another name."_s.arg(
                    path, read));
    }
    if (!S_ISREG(status.st_mode))
        throw Error(u"%1 is %2; the output is written only to a regular file."_s.arg(
            path, kindOf(status.st_mode)));
    existing = status;
    return target;
}

mode_t currentUmask() {
    // Read where the system tells it; setting it to read it back would change it for
    // the program's other threads for that moment.
    QFile status(u"/proc/self/status"_s);
    // From "Umask:\t0022", mid(6) drops the label and the rest is read as octal, giving 022.
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:"))
                return static_cast<mode_t>(
                    std::strtol(line.mid(6).trimmed().constData(), nullptr, 8));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// The temporary files of outputs being written, removed when a signal ends the program.
// The handler may only read these and call unlink(), which is safe in a handler.
constexpr int maxPending = 16;
// Null marks a free slot; other entries point into the temporary_ buffer of a living OutputFile.
// They are atomic because a handler must not wait for a lock.
std::array<std::atomic<const char*>, maxPending> pending{};
constexpr std::array<int, 3> stopSignals{SIGINT, SIGTERM, SIGHUP};
std::array<struct sigaction, stopSignals.size()> previousActions{};

// The earlier action is put back before the signal is raised again. With the default action, the
// program then ends by that signal, as its parent expects to see.
void removePendingAndStop(int signal) {
    for (std::atomic<const char*>& name : pending)
        if (const char* path = name.load())
            ::unlink(path);
    for (size_t at = 0; at < stopSignals.size(); ++at)
        if (stopSignals[at] == signal)
            ::sigaction(signal, &previousActions[at], nullptr);
    ::raise(signal);
}

// The earlier actions are stored before the handler goes in, because the handler reads them.
void installSignalCleanup() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (size_t at = 0; at < stopSignals.size(); ++at) {
            struct sigaction action {};
            action.sa_handler = removePendingAndStop;
            sigemptyset(&action.sa_mask);
            ::sigaction(stopSignals[at], nullptr, &previousActions[at]);
            // A signal the program ignores stays ignored.
            if (previousActions[at].sa_handler != SIG_IGN)
                ::sigaction(stopSignals[at], &action, nullptr);
        }
    });
}

int registerPending(const char* path) {
    installSignalCleanup();
    for (int slot = 0; slot < maxPending; ++slot) {
        // Set anew for each slot, since a failed exchange writes the slot's content into it. The
        // exchange claims a slot only while it is null, so two threads cannot get the same one.
        const char* empty = nullptr;
        if (pending[static_cast<size_t>(slot)].compare_exchange_strong(empty, path))
            return slot;
    }
    return -1; // more at once than the list holds: removed by the destructor alone
}

void unregisterPending(int slot) {
    if (slot >= 0)
        pending[static_cast<size_t>(slot)].store(nullptr);
}

} // namespace

// Takes over the descriptor. Unbuffered, so that a failure shows at the write that caused it.
DescriptorDevice::DescriptorDevice(int descriptor) : descriptor_(descriptor) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

DescriptorDevice::~DescriptorDevice() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void DescriptorDevice::fail(int error) {
    failed_ = true;
    setErrorString(reasonOf(error));
}

qint64 DescriptorDevice::writeData(const char* data, qint64 size) {
    if (failed_)
        return -1;
    qint64 written = 0;
    // write() may take only a part: of 10000 bytes with 4096 taken, the next call starts at 4096
    // with 5904 left.
    while (written < size) {
        const ssize_t now =
            ::write(descriptor_, data + written, static_cast<size_t>(size - written));
        if (now < 0 && errno == EINTR)
            continue;
        // A result of 0 would repeat the loop without end, so it counts as an I/O error.
        if (now <= 0) {
            fail(now < 0 ? errno : EIO);
            return -1;
        }
        written += now;
    }
    return written;
}

bool DescriptorDevice::closeDescriptor() {
    QIODevice::close();
    // Given up before closing, so the destructor cannot close the same number again after another
    // file has received it.
    const int descriptor = std::exchange(descriptor_, -1);
    if (descriptor >= 0 && ::close(descriptor) != 0 && !failed_)
        fail(errno);
    return !failed_;
}

void CheckOutputPath(const QString& path, const QStringList& readFiles) {
    std::optional<struct stat> existing;
    checkedTarget(path, readFiles, existing);
}

OutputFile::OutputFile(const QString& path, const QStringList& readFiles) : path_(path) {
    std::optional<struct stat> existing;
    target_ = checkedTarget(path, readFiles, existing);
    const qsizetype slash = target_.lastIndexOf('/');
    // Kept in the target's folder because rename() cannot cross file systems. "/data/out.csv"
    // gives "/data/.out.csv.XXXXXX", and mkostemp() writes the real letters over the X's in this
    // buffer.
    temporary_ = target_.left(slash + 1) + '.' + target_.mid(slash + 1) + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (descriptor < 0)
        throw Error(failure(reasonOf(errno)));
    // From here on temporary_ must not change, as the list holds a pointer into it.
    slot_ = registerPending(temporary_.constData());
    // mkostemp() creates the file for its owner alone, so the mode is set explicitly. With a umask
    // of 022 a new file gets 0644.
    const mode_t mode =
        existing ? (existing->st_mode & 0777) : (static_cast<mode_t>(0666) & ~currentUmask());
    file_ = std::make_unique<DescriptorDevice>(descriptor);
    // A constructor that throws gets no destructor call, so the cleanup is done here, with errno
    // saved before other calls can change it.
    if (::fchmod(descriptor, mode) != 0) {
        const int error = errno;
        file_.reset();
        ::unlink(temporary_.constData());
        unregisterPending(slot_);
        throw Error(failure(reasonOf(error)));
    }
}

OutputFile::~OutputFile() {
    file_.reset();
    if (!committed_)
        ::unlink(temporary_.constData());
    // Unregistered after the unlink, so a signal in between still finds the name.
    unregisterPending(slot_);
}

QString OutputFile::temporaryPath() const {
    return nameOf(temporary_);
}

void OutputFile::commit() {
    // A network file system may report a full disk only when the file is closed.
    if (file_->failed() || !file_->closeDescriptor())
        throw Error(failure(file_->errorString()));
    // If the rename fails, committed_ stays false and the destructor removes the temporary file.
    if (std::rename(temporary_.constData(), target_.constData()) != 0)
        throw Error(failure(reasonOf(errno)));
    committed_ = true;
    // The slot is forgotten as well as freed; otherwise the destructor could clear it after
    // another output has claimed it.
    unregisterPending(std::exchange(slot_, -1));
}

QString OutputFile::failure(const QString& reason) const {
    return u"Cannot write %1: %2"_s.arg(path_, reason);
}
