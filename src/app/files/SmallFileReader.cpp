// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/SmallFileReader.h"

#include "app/files/ReadFailure.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SmallFileReader {

namespace {

// Opens a path, looks at what was opened with fstat and reads it into memory, giving back either
// the bytes or a refusal. A system call that fails passes its errno to cannotRead, which tells a
// missing file and a lack of permission apart and adds the system's text in either case. The errno
// is read before FdCloser closes the descriptor, since close may change it.
Result cannotRead(int error)
{
    ReadProblem problem = ReadProblem::Other;
    if (error == ENOENT || error == ENOTDIR) {
        problem = ReadProblem::Missing;
    } else if (error == EACCES || error == EPERM) {
        problem = ReadProblem::NoPermission;
    }
    return {std::nullopt, Refusal::CannotRead, problem,
            QString::fromLocal8Bit(std::strerror(error))};
}

} // namespace

Result read(const QString& path, qint64 maxBytes)
{
    // Non-blocking, so opening a FIFO returns at once; the type is checked on what was opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return cannotRead(errno);
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return cannotRead(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return {std::nullopt, Refusal::NotRegularFile, ReadProblem::Other, {}};
    }
    // Refused by its stated size, before a buffer is allocated or a byte read.
    if (info.st_size > maxBytes) {
        return {std::nullopt, Refusal::TooLarge, ReadProblem::Other, {}};
    }
    // One byte more than allowed tells a file that grew since fstat.
    QByteArray bytes(static_cast<qsizetype>(maxBytes) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    // One read may return less than asked, so it goes on until the end of the file or a full
    // buffer. With maxBytes 10 the buffer holds 11, and a total of 11 means too large.
    while (total < bytes.size()) {
        const ssize_t got =
            ::read(fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return cannotRead(errno);
        }
        if (got == 0) {
            break;
        }
        total += got;
    }
    if (total > maxBytes) {
        return {std::nullopt, Refusal::TooLarge, ReadProblem::Other, {}};
    }
    bytes.truncate(total);
    return {bytes, Refusal::None, ReadProblem::Other, {}};
}

} // namespace SmallFileReader
