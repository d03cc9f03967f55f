/*
 * Copies one file through an open descriptor into an atomic replacement of the target. All checks
 * on name, source and target come before the output is opened, and only the final commit makes the
 * copy visible.
 */
#include "search/Kelvaro/findcopy.h"

#include "platform/atomicfile.h"
#include "platform/files/longpath.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro {

namespace {

// Closes the source on every way out.
struct FileDescriptor
{
    int fd = -1;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

bool CopyFind(const QByteArray &rawSource, const QString &folder, const QString &name)
{
    if (!IsPlainFileName(name) || rawSource.isEmpty())
        return false;
    const QString target = folder + u'/' + name;

    FileDescriptor source;
    // A find deep in a tree may have a path longer than one open takes.
    source.fd = vex::openLongPath(rawSource, O_RDONLY);
    if (source.fd < 0)
        return false;
    struct stat from {};
    // Checked on the open descriptor, so the file examined is the one that is read.
    if (::fstat(source.fd, &from) != 0 || !S_ISREG(from.st_mode))
        return false;

    struct stat to {};
    if (::stat(QFile::encodeName(target).constData(), &to) == 0) {
        // Device and inode together identify a file, whatever path led to it. stat follows links,
        // so a link to the source matches too.
        if (to.st_dev == from.st_dev && to.st_ino == from.st_ino)
            return true;
        if (S_ISDIR(to.st_mode))
            return false;
    }

    vex::AtomicFile out(QFile::encodeName(target));
    if (!out.open())
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(source.fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            // A signal interrupted the read before any data came; this is no error.
            if (errno == EINTR)
                continue;
            return false;
        }
        if (!out.write(buffer, got))
            return false;
    }
    return out.commit();
}

} // namespace kelvaro
