// RTF read and write throughput on two generated documents of page code:
// one like the library's effect files (plain page code, GBK text as \'hh
// pairs, now and then a coloured or other-font run) and one heavily
// formatted (a format change every few words, \uN characters, groups).
// Also the peak memory of reading a 20 MB file into a document.
#include "bench/procstatus.h"
#include "bench/rtfsample.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>
#include <memory>

namespace {

const char kHeader[] = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
                       "{\\f1\\fnil\\fcharset0 Courier New;}}\r\n"
                       "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
                       "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ";

// The shape of the shipped effect files: under 60 bytes a line, a few GBK
// characters on every other line, braces escaped, and a formatted run every
// few dozen lines.
QByteArray libraryLike(qsizetype targetBytes)
{
    static const char *const lines[] = {
        "<html>\\par\r\n",
        "<head>\\par\r\n",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">\\par\r\n",
        "<title>\\'d4\\'c4\\'b6\\'c1\\'bd\\'f8\\'b6\\'c8\\'cc\\'f5</title>\\par\r\n",
        "<style>\\par\r\n",
        "body \\{ margin: 0; font-family: \\'cb\\'ce\\'cc\\'e5, sans-serif; line-height: 1.9; \\}\\par\r\n",
        "#bar \\{ position: fixed; left: 0; top: 0; height: 4px; width: 0; \\}\\par\r\n",
        "</style>\\par\r\n",
        "<div id=\"article\"><h2>\\'b3\\'a4\\'ce\\'c4\\'d5\\'c2\\'b5\\'c4\\'d4\\'c4\\'b6\\'c1</h2></div>\\par\r\n",
        "<script>\\par\r\n",
        "// \\'bd\\'f8\\'b6\\'c8 = \\'d2\\'d1\\'be\\'ad\\'b9\\'f6\\'b9\\'fd\\'b5\\'c4\\'b8\\'df\\'b6\\'c8\\par\r\n",
        "var article = document.getElementById('article');\\par\r\n",
        "for (var i = 1; i <= 12; i++) \\{\\par\r\n",
        "  var p = document.createElement('p');\\par\r\n",
        "  p.textContent = '\\'b5\\'da' + i + '\\'b6\\'ce';\\par\r\n",
        "  article.appendChild(p);\\par\r\n",
        "  <a href=\"javascript:void(0)\" onclick=\"toggle('menu1')\">\\'b2\\'cb\\'b5\\'a5\\'d2\\'bb</a>\\par\r\n",
        "  ctx.fillStyle = 'rgba(' + r + ',' + g + ',' + b + ',' + (1 - t / life) + ')';\\par\r\n",
        "  setTimeout(function () \\{ box.style.opacity = (n / 10).toString(); \\}, 30 * n);\\par\r\n",
        "  <td width=\"120\" align=\"center\" bgcolor=\"#f0f0f0\"><font size=\"2\">\\'b5\\'da\\'d2\\'bb</font></td>\\par\r\n",
        "\\}\\par\r\n",
        "window.onscroll = function () \\{\\par\r\n",
        "  var h = document.documentElement.scrollHeight - window.innerHeight;\\par\r\n",
        "  bar.style.width = (h > 0 ? window.scrollY / h * 100 : 0) + '%';\\par\r\n",
        "\\};\\par\r\n",
        "</script>\\par\r\n",
        "\\par\r\n",
        "</body>\\par\r\n",
    };
    static const char *const formatted[] = {
        "\\cf1 <font color=\"red\">\\'d7\\'a2\\'d2\\'e2</font>\\cf0\\par\r\n",
        "{\\f1 <!-- code sample --> var a = 1;}\\par\r\n",
        "\\cf2\\b <b>\\'b1\\'ea\\'cc\\'e2</b>\\cf0\\b0\\par\r\n",
    };
    QByteArray rtf(kHeader);
    rtf.reserve(targetBytes + 256);
    size_t line = 0;
    while (rtf.size() < targetBytes) {
        if (line % 29 == 28)
            rtf += formatted[(line / 29) % std::size(formatted)];
        else
            rtf += lines[line % std::size(lines)];
        ++line;
    }
    return rtf + "}";
}

double megabytesPerSecond(qsizetype bytes, qint64 nanoseconds)
{
    return nanoseconds > 0 ? (double(bytes) / (1024.0 * 1024.0)) / (double(nanoseconds) / 1e9) : 0.0;
}

// Fastest of some runs, in nanoseconds.
template<typename Run>
qint64 best(int runs, Run run)
{
    qint64 fastest = -1;
    for (int i = 0; i < runs; ++i) {
        const qint64 ns = run();
        if (fastest < 0 || ns < fastest)
            fastest = ns;
    }
    return fastest;
}

// Peak resident memory while a document is read, over what the process
// held just before (the file's bytes included, since a reader needs them).
// Runs first, so that nothing the other measurements left behind counts.
void measureMemory(qsizetype size)
{
    const QByteArray rtf = libraryLike(size);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    const bool reset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    clear.close();
    const qint64 before = vex::bench::statusKb("VmRSS") - rtf.size() / 1024;
    {
        QTextDocument doc;
        vex::readRtf(rtf, &doc);
        std::printf("memory document: %d paragraphs, %d characters\n", doc.blockCount(), doc.characterCount());
    }
    const qint64 peak = vex::bench::statusKb("VmHWM");
    if (!reset || before < 0 || peak < 0) {
        std::printf("GOAL Peak memory reading a 20 MB RTF file into a document: not measurable here (goal <= 10x)\n");
        return;
    }
    const double mb = double(peak - before) / 1024.0;
    std::printf("GOAL Peak memory reading a 20 MB RTF file into a document: %.0f MB, %.1fx the file (goal <= 10x)\n",
                mb, mb / (double(rtf.size()) / (1024.0 * 1024.0)));
}

struct Figures
{
    double plain = 0;
    double read = 0;
};

Figures measure(const char *name, const QByteArray &rtf)
{
    QElapsedTimer timer;
    qsizetype chars = 0;
    const qint64 plainNs = best(7, [&] {
        timer.start();
        chars = vex::rtfPlainText(rtf).size();
        return timer.nsecsElapsed();
    });
    int paragraphs = 0;
    const qint64 readNs = best(5, [&] {
        auto doc = std::make_unique<QTextDocument>();
        timer.start();
        vex::readRtf(rtf, doc.get());
        const qint64 ns = timer.nsecsElapsed();
        paragraphs = doc->blockCount();
        return ns;
    });
    // What Qt itself needs to build a document of that many paragraphs from
    // plain text: no reader can build the document faster.
    QString plain = vex::rtfPlainText(rtf);
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const qint64 floorNs = best(5, [&] {
        QTextDocument doc;
        doc.setUndoRedoEnabled(false);
        timer.start();
        doc.setPlainText(plain);
        return timer.nsecsElapsed();
    });
    const Figures f{megabytesPerSecond(rtf.size(), plainNs), megabytesPerSecond(rtf.size(), readNs)};
    std::printf("%s: %.2f MB, %lld characters, %d paragraphs\n", name, double(rtf.size()) / (1024.0 * 1024.0),
                static_cast<long long>(chars), paragraphs);
    std::printf("  plain text read:   %8.1f MB/s\n", f.plain);
    std::printf("  document read:     %8.1f MB/s\n", f.read);
    std::printf("  Qt setPlainText of the same text: %8.1f MB/s of the RTF's bytes\n",
                megabytesPerSecond(rtf.size(), floorNs));
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    measureMemory(20 * 1024 * 1024);

    const QByteArray library = libraryLike(5 * 1024 * 1024);
    const QByteArray heavy = vex::bench::generateRtfDocument(5 * 1024 * 1024);
    const Figures lib = measure("library-like", library);
    const Figures fmt = measure("heavily formatted", heavy);

    QTextDocument doc;
    vex::readRtf(heavy, &doc);
    QElapsedTimer timer;
    timer.start();
    const QByteArray written = vex::writeRtf(&doc);
    const double documentWrite = megabytesPerSecond(written.size(), timer.nsecsElapsed());
    std::printf("document write:   %8.1f MB/s  (%.2f MB written)\n", documentWrite,
                double(written.size()) / (1024.0 * 1024.0));

    std::printf("GOAL RTF read into a document, 5 MB library-like: %.1f MB/s (goal >= 50)\n", lib.read);
    std::printf("GOAL RTF read into a document, 5 MB heavily formatted: %.1f MB/s (goal >= 50)\n", fmt.read);
    std::printf("GOAL RTF plain text, 5 MB library-like: %.1f MB/s (goal >= 150)\n", lib.plain);
    std::printf("GOAL RTF plain text, 5 MB heavily formatted: %.1f MB/s (goal >= 150)\n", fmt.plain);
    std::printf("GOAL RTF write of the heavily formatted document: %.1f MB/s (goal none set)\n", documentWrite);
    return 0;
}
