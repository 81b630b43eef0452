#pragma once

#include "core/Error.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>

// A write that failed; the text is the reason alone ("No space left on device"), which
// the file being written turns into one line naming itself.
class WriteError : public Error {
public:
    using Error::Error;
};

// The file an export or a saved chart is written to. Its path may be a symbolic link:
// the file it leads to is written, and the link stays. Raises Error when the path is, or
// leads to, one of the files being read (compared by device and inode, so a hard link
// is found too), or names something that is not a regular file (a folder, a device, a
// FIFO, a socket).
void CheckOutputPath(const QString& path, const QStringList& readFiles);

// A file descriptor written as a device, unbuffered. The first failed write is kept:
// every later write fails too, and errorString() holds the system's reason for it.
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int descriptor);
    ~DescriptorDevice() override;
    DescriptorDevice(const DescriptorDevice&) = delete;
    DescriptorDevice& operator=(const DescriptorDevice&) = delete;

    bool failed() const { return failed_; }
    bool isSequential() const override { return true; }
    // Closes the descriptor; false with errorString() set when the system refuses.
    bool closeDescriptor();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void fail(int error);

    int descriptor_;
    bool failed_ = false;
};

// An output written beside its place under a temporary name and renamed into place
// once whole, so that a failure leaves any file there as it was. The temporary file is
// removed when the object goes without commit(), and also when the program is stopped
// by SIGINT, SIGTERM or SIGHUP on the way. A new file gets the permissions the umask
// gives; a file replaced keeps its own.
class OutputFile {
public:
    // Checks the path as CheckOutputPath does and makes the temporary file.
    OutputFile(const QString& path, const QStringList& readFiles);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The temporary file, open for writing.
    DescriptorDevice& device() { return *file_; }
    // Its name, for a writer that opens the file by name itself.
    QString temporaryPath() const;

    // Puts the file in place. Raises Error naming the path and the reason.
    void commit();

    // "Cannot write PATH: REASON", the one line a failed write reports.
    QString failure(const QString& reason) const;

private:
    QString path_;         // as given, for messages
    QByteArray target_;    // the file the path leads to
    QByteArray temporary_; // the temporary file beside it
    std::unique_ptr<DescriptorDevice> file_;
    int slot_ = -1; // its place in the list removed on a signal
    bool committed_ = false;
};
