/*
 * Streams a text file into its HTML page in pieces of up to 1 MiB, so memory use does not grow
 * with the file's size. Bytes go from the source through a TextPageConverter into a shared buffer,
 * which is written to the atomic page file whenever it fills. Commit comes last, after the footer
 * and the final write.
 */
#include "utilities/parvent/pagefile.h"

#include "utilities/parvent/textpage.h"

#include "platform/atomicfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace parvent {

namespace {

constexpr qsizetype kReadChunk = 1 << 20;
constexpr qsizetype kWriteThreshold = 1 << 20;

QString systemError(const char *what)
{
    // Reads errno, so it must run straight after the failing call.
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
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

} // namespace

QByteArray PageNameFor(const QByteArray &rawTextFileName)
{
    // "notes.TXT" has 9 bytes, so the first 5 stay and give "notes.html"; a name under four bytes
    // gives just ".html".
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

    vex::AtomicFile page(rawPage);
    if (!page.open()) {
        result.status = PageFileResult::PageUnwritable;
        result.detail = page.errorString();
        return result;
    }

    QByteArray out;
    // Less than 1 MiB is pending before each feed, so this fits a piece that doubles in size;
    // denser line ends merely make the array grow.
    out.reserve(kWriteThreshold + kReadChunk * 2);
    QByteArray buffer(kReadChunk, Qt::Uninitialized);
    TextPageConverter converter(headerLine, out);
    for (;;) {
        const ssize_t n = ::read(source.fd, buffer.data(), size_t(buffer.size()));
        if (n < 0) {
            // A signal interrupted the read before it delivered data, so nothing is lost by trying
            // again.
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
            if (!page.write(out)) {
                result.status = PageFileResult::PageUnwritable;
                result.detail = page.errorString();
                return result;
            }
            out.resize(0); // keeps the buffer for the next piece
            if (progress)
                progress(converter.lines());
        }
    }
    // Must precede the last write, since it adds the footer to out; an empty source still yields
    // header and footer.
    converter.finish();
    if (!page.write(out) || !page.commit()) {
        result.status = PageFileResult::PageUnwritable;
        result.detail = page.errorString();
        return result;
    }
    result.lines = converter.lines();
    // Reports the total, also for files too small to have triggered a write in the loop.
    if (progress)
        progress(result.lines);
    return result;
}

} // namespace parvent
