/*
 * Builds the page's header line and converts text bytes to page bytes, with a small state machine
 * that carries an open line or a pending CR from one feed to the next. Output is appended to the
 * caller's array, which the caller may empty between feeds. Call finish once, after the last feed.
 */
#include "utilities/parvent/textpage.h"

#include "platform/gbk.h"

#include <cstring>

namespace parvent {

namespace {
constexpr char kLineEnd[] = "<br>\r\n";
// Leaves out the terminating zero, which must not reach the page.
constexpr qsizetype kLineEndSize = sizeof(kLineEnd) - 1;
constexpr char kFooter[] = "</font>\r\n";
} // namespace

std::optional<QByteArray> PageHeaderLine(const PageProperties &p)
{
    const QString header = QStringLiteral("<Title>") + p.title
        + QStringLiteral("</Title> <META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=gb2312'> <body bgcolor=")
        + p.backColor + QStringLiteral(">  </body> <font color=") + p.fontColor
        + QStringLiteral(" Size=") + p.fontSize + QStringLiteral(" > ") + QStringLiteral("\r\n");
    bool ok = true;
    QByteArray bytes = vex::toGbk(header, &ok);
    if (!ok)
        return std::nullopt;
    return bytes;
}

TextPageConverter::TextPageConverter(const QByteArray &headerLine, QByteArray &out)
    : m_out(out)
{
    // The converter keeps a reference to out, so out must outlive it.
    m_out.append(headerLine);
}

void TextPageConverter::endLine()
{
    m_out.append(kLineEnd, kLineEndSize);
    ++m_lines;
    m_lineOpen = false;
}

void TextPageConverter::feed(const char *data, qsizetype size)
{
    const char *p = data;
    const char *const end = data + size;
    // CR and LF never occur inside a GBK double-byte character (its second
    // byte is 0x40 or above), so the line ends can be found in the raw bytes.
    while (p < end) {
        // The flag survives between calls: "a\r" followed by "\nb" in the next piece counts one
        // line end, not two.
        if (m_afterCr) {
            m_afterCr = false;
            if (*p == '\n') {
                ++p;
                continue;
            }
        }
        const char *cr = static_cast<const char *>(std::memchr(p, '\r', size_t(end - p)));
        const char *stop = cr ? cr : end;
        // An empty line has no body to copy, but still gets its line end below.
        if (stop > p) {
            m_out.append(p, stop - p);
            m_lineOpen = true;
        }
        if (!cr)
            break;
        endLine();
        m_afterCr = true;
        p = cr + 1;
    }
}

void TextPageConverter::finish()
{
    // A source ending in CR or CR LF has no open line here, so no extra empty line is added.
    if (m_lineOpen)
        endLine();
    m_afterCr = false;
    m_out.append(kFooter, sizeof(kFooter) - 1);
}

QByteArray ConvertTextToPage(const QByteArray &source, const QByteArray &headerLine)
{
    QByteArray out;
    // An estimate: each CR LF grows by 4 bytes, so an eighth extra suits lines averaging 32 bytes.
    out.reserve(headerLine.size() + source.size() + source.size() / 8 + 16);
    TextPageConverter converter(headerLine, out);
    converter.feed(source);
    converter.finish();
    return out;
}

int ProgressAfterLines(int value, qint64 lines)
{
    if (lines <= 0)
        return value;
    const qint64 toFull = kProgressMax - value;
    if (lines <= toFull)
        return int(value + lines);
    // From a full bar the values cycle 990, 991, ..., 1000 (11 values).
    const qint64 beyond = lines - toFull;
    // From 998, five lines give toFull 2 and beyond 3, so the result is 990 + 2 = 992, matching
    // the steps 999, 1000, 990, 991, 992.
    constexpr int cycle = kProgressMax - kProgressFallback + 1;
    return kProgressFallback + int((beyond - 1) % cycle);
}

} // namespace parvent
