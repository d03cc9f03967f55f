#include "utilities/parvent/pagefile.h"

#include "utilities/parvent/textpage.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace parvent {

namespace {

constexpr qsizetype kReadChunk = 1 << 20;
constexpr qsizetype kWriteThreshold = 1 << 20;

QString systemError(const char *what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// Closes a descriptor and removes the half-written temporary file unless the
// page was put in place.
class TemporaryPage
{
public:
    ~TemporaryPage()
    {
        if (fd >= 0)
            ::close(fd);
        if (!path.isEmpty())
            ::unlink(path.constData());
    }
    bool create(const QByteArray &page)
    {
        const qsizetype slash = page.lastIndexOf('/');
        const QByteArray folder = slash >= 0 ? page.left(slash + 1) : QByteArray();
        const QByteArray name = slash >= 0 ? page.mid(slash + 1) : page;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray candidate = folder + '.' + name + '.'
                + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
            // 0666 lets the umask decide, as it would for a page created directly.
            fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                path = candidate;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }
    bool commit(const QByteArray &target)
    {
        const int closing = fd;
        fd = -1;
        if (::close(closing) != 0)
            return false;
        if (::rename(path.constData(), target.constData()) != 0)
            return false;
        path.clear();
        return true;
    }

    int fd = -1;
    QByteArray path;
};

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

class SourceFile
{
public:
    ~SourceFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd = -1;
};

// Where the page really goes: through a link to its target, so that the link
// stays a link.
QByteArray resolvePageTarget(const QByteArray &page)
{
    struct stat st;
    if (::lstat(page.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(page.constData(), resolved))
            return QByteArray(resolved);
    }
    return page;
}

} // namespace

QByteArray PageNameFor(const QByteArray &rawTextFileName)
{
    return rawTextFileName.left(qMax<qsizetype>(0, rawTextFileName.size() - 4)) + ".html";
}

PageFileResult ConvertTextFile(const QByteArray &rawSource, const QByteArray &rawPage,
                               const QByteArray &headerLine,
                               const std::function<void(qint64)> &progress)
{
    PageFileResult result;

    SourceFile source;
    source.fd = ::open(rawSource.constData(), O_RDONLY | O_CLOEXEC);
    if (source.fd < 0) {
        result.status = PageFileResult::SourceUnreadable;
        result.detail = systemError("open");
        return result;
    }

    const QByteArray target = resolvePageTarget(rawPage);
    TemporaryPage page;
    if (!page.create(target)) {
        result.status = PageFileResult::PageUnwritable;
        result.detail = systemError("create");
        return result;
    }

    QByteArray out;
    out.reserve(kWriteThreshold + kReadChunk * 2);
    QByteArray buffer(kReadChunk, Qt::Uninitialized);
    TextPageConverter converter(headerLine, out);
    for (;;) {
        const ssize_t n = ::read(source.fd, buffer.data(), size_t(buffer.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.status = PageFileResult::SourceUnreadable;
            result.detail = systemError("read");
            return result;
        }
        if (n == 0)
            break;
        converter.feed(buffer.constData(), n);
        if (out.size() >= kWriteThreshold) {
            if (!writeAll(page.fd, out)) {
                result.status = PageFileResult::PageUnwritable;
                result.detail = systemError("write");
                return result;
            }
            out.resize(0); // keeps the buffer for the next piece
            if (progress)
                progress(converter.lines());
        }
    }
    converter.finish();
    if (!writeAll(page.fd, out)) {
        result.status = PageFileResult::PageUnwritable;
        result.detail = systemError("write");
        return result;
    }

    struct stat old;
    if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(page.fd, old.st_mode & 07777);

    if (!page.commit(target)) {
        result.status = PageFileResult::PageUnwritable;
        result.detail = systemError("replace");
        return result;
    }
    result.lines = converter.lines();
    if (progress)
        progress(result.lines);
    return result;
}

} // namespace parvent
