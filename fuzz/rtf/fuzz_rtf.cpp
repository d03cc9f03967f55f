// Feeds arbitrary bytes to the RTF reader, through both the plain-text path
// and the document path, and writes the document back: the two paths must
// agree on the text, and what we write must read back as the same text.
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QString documentText(const QTextDocument &doc)
{
    QString raw = doc.toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return raw;
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_rtf: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv); // QTextDocument needs fonts
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!vex::isRichText(input))
        input.prepend("{\\rtf1 "); // spend the time inside the parser
    bool isRtf = false;
    const QString plain = vex::rtfPlainText(input, &isRtf);
    if (!isRtf)
        fail("header not recognised");
    QTextDocument doc;
    if (vex::readRtf(input, &doc) != vex::RtfReadResult::Ok)
        fail("document path refused rich text");
    if (documentText(doc) != plain)
        fail("document text differs from plain text");
    const QByteArray written = vex::writeRtf(&doc);
    if (vex::rtfPlainText(written) != plain)
        fail("written document reads back differently");
    return 0;
}
