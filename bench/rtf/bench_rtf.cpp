// RTF read throughput on a generated 5 MB document of page code: ASCII
// lines, GBK text as \'hh pairs, \uN characters and colour changes, the
// mixture the library's effect files hold.
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>

namespace {

QByteArray generateDocument(qsizetype targetBytes)
{
    QByteArray rtf("{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
                   "{\\f1\\fnil\\fcharset0 Courier New;}}\r\n"
                   "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
                   "\\viewkind4\\uc1\\pard\\f0\\fs18 ");
    int line = 0;
    while (rtf.size() < targetBytes) {
        switch (line++ % 4) {
        case 0:
            rtf += "<script language=\"JavaScript\">function move(x) \\{ return x + 1; \\}</script>\\par\r\n";
            break;
        case 1:
            rtf += "<!-- \\'d6\\'d0\\'ce\\'c4\\'cc\\'d8\\'d0\\'a7\\'a3\\'ba\\'ca\\'f3\\'b1\\'ea\\'b8\\'fa\\'cb\\'e6 -->\\par\r\n";
            break;
        case 2:
            rtf += "\\cf1\\b <b>\\cf0\\b0 text\\tab \\cf2\\i tail\\i0\\cf0 \\par\r\n";
            break;
        default:
            rtf += "{\\f1 unicode \\u8364?\\u-10179?\\u-8704? end}\\par\r\n";
            break;
        }
    }
    return rtf + "}";
}

double megabytesPerSecond(qsizetype bytes, qint64 nanoseconds)
{
    return nanoseconds > 0 ? (double(bytes) / (1024.0 * 1024.0)) / (double(nanoseconds) / 1e9) : 0.0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QByteArray rtf = generateDocument(5 * 1024 * 1024);
    std::printf("document: %.2f MB\n", double(rtf.size()) / (1024.0 * 1024.0));

    QElapsedTimer timer;
    qint64 best = -1;
    qsizetype chars = 0;
    for (int i = 0; i < 5; ++i) {
        timer.start();
        chars = vex::rtfPlainText(rtf).size();
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
    }
    std::printf("plain text read:  %8.1f MB/s  (%lld characters)\n", megabytesPerSecond(rtf.size(), best),
                static_cast<long long>(chars));

    QTextDocument doc;
    best = -1;
    for (int i = 0; i < 3; ++i) {
        timer.start();
        vex::readRtf(rtf, &doc);
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
    }
    std::printf("document read:    %8.1f MB/s  (%d paragraphs)\n", megabytesPerSecond(rtf.size(), best),
                doc.blockCount());

    const double documentRead = megabytesPerSecond(rtf.size(), best);

    timer.start();
    const QByteArray written = vex::writeRtf(&doc);
    const double documentWrite = megabytesPerSecond(written.size(), timer.nsecsElapsed());
    std::printf("document write:   %8.1f MB/s  (%.2f MB written)\n", documentWrite,
                double(written.size()) / (1024.0 * 1024.0));
    std::printf("GOAL RTF read of a 5 MB effect document: %.1f MB/s (goal none set)\n", documentRead);
    std::printf("GOAL RTF write of that document: %.1f MB/s (goal none set)\n", documentWrite);
    return 0;
}
