#include "platform/files/longpath.h"

#include <cerrno>

#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace vex {

int openLongPath(const QByteArray &rawPath, int flags)
{
    flags |= O_CLOEXEC;
    if (rawPath.size() < PATH_MAX)
        return ::open(rawPath.constData(), flags);

    int at = AT_FDCWD;
    const auto fail = [&at](int error) {
        if (at != AT_FDCWD)
            ::close(at);
        errno = error;
        return -1;
    };
    qsizetype from = 0;
    while (rawPath.size() - from >= PATH_MAX) {
        // The longest stretch that fits, up to and including a separator;
        // no name is longer than NAME_MAX, so one is always there.
        const qsizetype cut = rawPath.lastIndexOf('/', from + PATH_MAX - 2);
        if (cut < from)
            return fail(ENAMETOOLONG);
        const QByteArray stretch = rawPath.mid(from, cut + 1 - from);
        // Only passing through: search rights are all a folder on the way
        // needs, as for a path opened at once.
        const int next = ::openat(at, stretch.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (next < 0)
            return fail(errno);
        if (at != AT_FDCWD)
            ::close(at);
        at = next;
        from = cut + 1;
    }
    const QByteArray rest = from < rawPath.size() ? rawPath.mid(from) : QByteArray(".");
    const int fd = ::openat(at, rest.constData(), flags);
    const int error = errno;
    ::close(at);
    errno = error;
    return fd;
}

} // namespace vex
