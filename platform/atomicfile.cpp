/*
 * Replaces a file by filling a hidden scratch file and renaming it over the target. The calls go
 * open, then write as often as needed, then commit; the first false ends the sequence, with the
 * reason in m_error. m_fd and m_scratch record what is still to be cleaned up: the destructor
 * closes the one and unlinks the other, and commit empties each once it is dealt with.
 */
#include "platform/atomicfile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

namespace {

// Where the bytes really go: through a link to the file it names.
QByteArray resolvedTarget(const QByteArray &path)
{
    struct stat st;
    // lstat looks at the link itself; stat would follow it and never report one.
    if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.constData(), resolved))
            return QByteArray(resolved);
    }
    return path;
}

} // namespace

AtomicFile::AtomicFile(const QByteArray &rawPath)
    : m_target(resolvedTarget(rawPath))
{
}

AtomicFile::~AtomicFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_scratch.isEmpty())
        ::unlink(m_scratch.constData());
}

bool AtomicFile::fail(const char *what)
{
    // Reads errno, so it must come straight after the system call that failed.
    m_error = QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool AtomicFile::open()
{
    struct stat old;
    const bool replacing = ::stat(m_target.constData(), &old) == 0;
    // A rename needs write permission on the folder only, so without this check a read-only file
    // would be replaced.
    if (replacing && ::access(m_target.constData(), W_OK) != 0)
        return fail("open");

    // "/home/a/x.txt" splits into "/home/a/" and "x.txt"; a bare name leaves the folder empty and
    // the scratch file in the working folder.
    const qsizetype slash = m_target.lastIndexOf('/');
    const QByteArray folder = slash >= 0 ? m_target.left(slash + 1) : QByteArray();
    const QByteArray name = slash >= 0 ? m_target.mid(slash + 1) : m_target;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = folder + '.' + name + '.'
            + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        // 0666 lets the umask decide, as it would for a file created directly.
        m_fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_scratch = candidate;
            // Set at once, so that a private file's bytes never sit in a
            // scratch file others may read.
            if (replacing && S_ISREG(old.st_mode))
                ::fchmod(m_fd, old.st_mode & 07777);
            return true;
        }
        // O_EXCL refuses a name already taken; only that is worth another random name.
        if (errno != EEXIST)
            return fail("create");
    }
    return fail("create");
}

bool AtomicFile::write(const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail("write");
        }
        // The system may take fewer bytes than offered: if 4 of 10 are taken, the next round
        // offers the remaining 6.
        data += n;
        size -= n;
    }
    return true;
}

bool AtomicFile::commit()
{
    // The flush comes before the rename, or a crash could leave the target's name on incomplete
    // data. EINVAL means the file cannot be synced and is let pass.
    if (::fdatasync(m_fd) != 0 && errno != EINVAL)
        return fail("write");
    const int closing = m_fd;
    // Forgotten before closing, so that the destructor cannot close the same number twice.
    m_fd = -1;
    if (::close(closing) != 0)
        return fail("write");
    if (::rename(m_scratch.constData(), m_target.constData()) != 0)
        return fail("replace");
    // The scratch name no longer exists, so the destructor has nothing to unlink.
    m_scratch.clear();
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    AtomicFile file(QFile::encodeName(path));
    if (file.open() && file.write(bytes) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace vex
