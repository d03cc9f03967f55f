/*
 * Tests the RTF reader and writer directly on QTextDocument, without a widget. There are two ways
 * to read: readRtf fills a document, and rtfPlainText returns just the text; the tests hold them
 * to the same result. Round trips go through writeRtf and back, while hand-written input with a
 * known result checks the reader on its own. The helpers translate between the CR LF of the
 * expected strings and the document's paragraph separators. Damaged or oversized input has to
 * finish within limits of time and, for deep nesting, of memory.
 */
#include "platform/gbk.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// The most this process has held in memory at once so far.
long peakResidentKiB()
{
    // ru_maxrss is a high-water mark that never falls, so the difference of two readings shows how
    // far the peak rose between them. Linux gives it in KiB.
    struct rusage usage;
    return ::getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

// The document's text as the editor shows it: CR LF between paragraphs.
QString documentText(const QTextDocument &doc)
{
    // The raw text keeps U+00A0 and U+2028 as they are, whereas toPlainText would replace them by
    // a space and a line feed and hide their loss.
    QString raw = doc.toRawText();
    raw.replace(QChar::ParagraphSeparator, u"\r\n"_s);
    return raw;
}

void setDocumentText(QTextDocument &doc, const QString &crLfText)
{
    QString lf = crLfText;
    // One LF stands for each break, so that a break makes exactly one new paragraph and
    // documentText gives the same string back.
    lf.replace(u"\r\n"_s, u"\n"_s);
    doc.setPlainText(lf);
}

QTextCharFormat formatAt(const QTextDocument &doc, int position)
{
    // QTextCursor takes a document it may change, hence the cast. The cursor is used for reading
    // alone.
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(position + 1); // the format of the character before the cursor
    return c.charFormat();
}

QByteArray readFixture(const char *name)
{
    // A file that is missing or cannot be opened gives an empty array, which the caller has to
    // check for.
    QFile f(QFINDTESTDATA(QString::fromLatin1("fixtures/") + QLatin1String(name)));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

} // namespace

// Reader and writer are tested together and apart, because a round trip alone would also pass if
// both made the same mistake.
class tst_Rtf : public QObject
{
    Q_OBJECT

private slots:
    void plainTextSurvivesWriteAndRead_data();
    void plainTextSurvivesWriteAndRead();
    void writerUsesCodePage936();
    void formattingSurvivesWriteAndRead();
    void readsHandWrittenDocuments_data();
    void readsHandWrittenDocuments();
    void readsEditorFixtureWithFontsAndColours();
    void recognisesRichText_data();
    void recognisesRichText();
    void notRichTextLeavesDocumentAlone();
    void readingStartsTheUndoHistoryAfresh_data();
    void readingStartsTheUndoHistoryAfresh();
    void hostileInputEndsFastAndConsistent_data();
    void hostileInputEndsFastAndConsistent();
    void deepNestingCostsNeitherMemoryNorTime();
};

void tst_Rtf::plainTextSurvivesWriteAndRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("empty") << QString();
    QTest::addRow("one line") << u"<script>alert(1)</script>"_s;
    QTest::addRow("CR LF lines") << u"<html>\r\n<body>\r\n</html>"_s;
    // These are two paragraphs, the last one empty. The reader takes a final \par as closing the
    // last line, so the writer must say more than that to keep the empty one.
    QTest::addRow("trailing line break") << u"line\r\n"_s;
    QTest::addRow("only line breaks") << u"\r\n\r\n\r\n"_s;
    QTest::addRow("tabs and spaces") << u"\tindent\t \t\r\n  two  "_s;
    QTest::addRow("Chinese GBK") << u"中文特效：鼠标跟随，“引号”。"_s;
    // The second bytes are 0x40 and 0x7E, "@" and "~" in ASCII. They must stay with their lead
    // bytes and not turn up as characters of their own.
    QTest::addRow("GBK trail byte in ASCII range") << vex::fromGbk("\xb0\x40\x81\x7e");
    QTest::addRow("euro") << u"€ 5"_s;
    QTest::addRow("outside GBK") << u"한국어 ÿ ő \u00A0 \uFFFD"_s;
    // The emoji is a surrogate pair, and its two halves have to come back side by side.
    QTest::addRow("outside the BMP") << u"smile 😀 end"_s;
    // Braces and backslashes have to be escaped on writing, or the reader would take this text for
    // groups and control words.
    QTest::addRow("RTF syntax in text") << u"{\\rtf1 \\par} \\'41 \\u20013? {{}} \\"_s;
    QTest::addRow("control characters") << u"a\u0001b\u007Fc"_s;
    // U+2028 breaks a line inside a paragraph. The reader turns \line into a paragraph break, so
    // writing it as \line would change the text.
    QTest::addRow("line separator stays") << u"a\u2028b"_s;
}

void tst_Rtf::plainTextSurvivesWriteAndRead()
{
    QFETCH(QString, text);
    QTextDocument source;
    setDocumentText(source, text);
    const QByteArray rtf = vex::writeRtf(&source);

    QTextDocument loaded;
    QCOMPARE(vex::readRtf(rtf, &loaded), vex::RtfReadResult::Ok);
    QCOMPARE(documentText(loaded), text);
    bool isRtf = false;
    // The text-only reader has to give the same text as the document, and it sets the flag to say
    // that the input was RTF.
    QCOMPARE(vex::rtfPlainText(rtf, &isRtf), text);
    QVERIFY(isRtf);
}

void tst_Rtf::writerUsesCodePage936()
{
    QTextDocument doc;
    doc.setPlainText(u"中A😀"_s);
    const QByteArray rtf = vex::writeRtf(&doc);
    QVERIFY2(rtf.startsWith("{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl"), rtf.constData());
    QVERIFY(rtf.contains("{\\colortbl ;"));
    QVERIFY2(rtf.contains("\\'d6\\'d0A\\u-10179?\\u-8704?"), rtf.constData());
    // Everything beyond ASCII has to be escaped, so the output is plain 7-bit text.
    for (const char c : rtf)
        QVERIFY(uchar(c) < 0x80);
}

void tst_Rtf::formattingSurvivesWriteAndRead()
{
    QTextDocument source;
    QTextCursor c(&source);
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    QTextCharFormat boldBlue;
    boldBlue.setFontWeight(QFont::Bold);
    boldBlue.setForeground(QColor(0, 0, 255));
    QTextCharFormat italicBig;
    italicBig.setFontItalic(true);
    italicBig.setFontUnderline(true);
    italicBig.setFontPointSize(15);
    italicBig.setFontFamilies({u"宋体"_s});
    // The empty format is passed explicitly, so this run carries no property that could hide one
    // invented on the way.
    c.insertText(u"plain "_s, QTextCharFormat());
    c.insertText(u"red\n"_s, red);
    c.insertText(u"粗体"_s, boldBlue);
    c.insertText(u"big"_s, italicBig);
    c.insertText(u"red again"_s, red);

    QTextDocument loaded;
    QCOMPARE(vex::readRtf(vex::writeRtf(&source), &loaded), vex::RtfReadResult::Ok);
    QCOMPARE(documentText(loaded), u"plain red\r\n粗体bigred again"_s);

    // Text without a colour must come back without one, and not with an explicit black.
    QVERIFY(!formatAt(loaded, 0).hasProperty(QTextFormat::ForegroundBrush));
    // The paragraph break counts as one position: "plain " 0-5, "red" 6-8, break 9, the bold pair
    // 10-11, "big" 12-14, "red again" from 15.
    QCOMPARE(formatAt(loaded, 6).foreground().color(), QColor(255, 0, 0));
    const QTextCharFormat bold = formatAt(loaded, 10);
    QCOMPARE(bold.foreground().color(), QColor(0, 0, 255));
    QCOMPARE(bold.fontWeight(), int(QFont::Bold));
    const QTextCharFormat big = formatAt(loaded, 12);
    QVERIFY(big.fontItalic());
    QVERIFY(big.fontUnderline());
    QCOMPARE(big.fontPointSize(), 15.0);
    QCOMPARE(big.fontFamilies().toStringList(), QStringList{u"宋体"_s});
    // Blue and bold belong to the run before. Neither they nor the large italics may leak into the
    // runs that follow.
    QVERIFY(!big.hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(formatAt(loaded, 16).foreground().color(), QColor(255, 0, 0));
    QVERIFY(formatAt(loaded, 16).fontWeight() != int(QFont::Bold));
}

void tst_Rtf::readsHandWrittenDocuments_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addRow("GBK pairs") << QByteArray("{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0\\'ce\\'c4}") << u"中文"_s;
    QTest::addRow("no code page means 936")
        << QByteArray("{\\rtf1\\ansi \\'d6\\'d0}") << u"中"_s;
    // An escaped lead byte and a plain "@" form one GBK character together, although only the
    // first is written in hex. The "x" is text again.
    QTest::addRow("ASCII trail byte") << QByteArray("{\\rtf1\\ansicpg936 \\'b0@x}") << vex::fromGbk("\xb0\x40x");
    QTest::addRow("raw 8-bit bytes") << QByteArray("{\\rtf1 \xd6\xd0}") << u"中"_s;
    QTest::addRow("unicode with ? fallback") << QByteArray("{\\rtf1\\uc1\\u20013?\\u25991?}") << u"中文"_s;
    QTest::addRow("unicode negative") << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << u"😀"_s;
    QTest::addRow("uc2 with GBK fallback") << QByteArray("{\\rtf1\\uc2\\u20013\\'d6\\'d0x}") << u"中x"_s;
    QTest::addRow("uc0") << QByteArray("{\\rtf1\\uc0\\u20013 x}") << u"中x"_s;
    // The 2 holds until its group closes. After that one substitute is skipped again, so the last
    // "?" vanishes as well.
    QTest::addRow("uc scoped by group") << QByteArray("{\\rtf1{\\uc2\\u20013??}\\u25991?}") << u"中文"_s;
    // Three substitutes are announced but the group closes after one. The skipping must stop at
    // the brace, or it would swallow the "x".
    QTest::addRow("fallback ends at brace") << QByteArray("{\\rtf1\\uc3{\\u20013?}x}") << u"中x"_s;
    QTest::addRow("nested groups") << QByteArray("{\\rtf1 a{b{\\b c}d}e}") << u"abcde"_s;
    QTest::addRow("destinations skipped")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
                      "{\\stylesheet{\\s0 Normal;}}{\\info{\\title t}{\\author a}}{\\*\\unknown x}"
                      "{\\pict\\wmetafile8 0a0b}{\\*\\generator g;}text}")
        << u"text"_s;
    QTest::addRow("field result shown") << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}") << u"link"_s;
    // The four bytes after "\bin4 " are "}}{}". They are data and must not be counted as braces,
    // or the group would end too early.
    QTest::addRow("binary data skipped") << QByteArray("{\\rtf1{\\pict\\bin4 }}{}x}a}") << u"a"_s;
    // \~ is a no-break space, and \- marks a possible hyphenation and leaves no text.
    QTest::addRow("escapes") << QByteArray("{\\rtf1 \\\\ \\{ \\} a\\~b c\\-d}") << u"\\ { } a\u00A0b cd"_s;
    QTest::addRow("paragraphs and tabs")
        << QByteArray("{\\rtf1\\pard a\\par b\\line c\\tab d\\par\r\n}") << u"a\r\nb\r\nc\td"_s;
    // The first \par ends the line "a", the second closes the empty line after it. Two of them
    // therefore give one break, not two.
    QTest::addRow("final par closes the last line") << QByteArray("{\\rtf1 a\\par\\par}") << u"a\r\n"_s;
    QTest::addRow("raw line breaks ignored") << QByteArray("{\\rtf1 a\r\nb\nc}") << u"abc"_s;
    QTest::addRow("backslash newline is a par") << QByteArray("{\\rtf1 a\\\nb}") << u"a\r\nb"_s;
    // One space ends the control word and the second is text.
    QTest::addRow("delimiting space eaten") << QByteArray("{\\rtf1\\b  two}") << u" two"_s;
    QTest::addRow("text after the document ignored") << QByteArray("{\\rtf1 a}b") << u"a"_s;
    QTest::addRow("leading white space") << QByteArray(" \r\n\t{\\rtf1 a}") << u"a"_s;
    // The font's charset outranks the document's code page: in \f1 the byte E9 is read as
    // Windows-1252, and after \f0 the pair is GBK again.
    QTest::addRow("charset 0 font uses 1252")
        << QByteArray("{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 S;}{\\f1\\fcharset0 A;}}\\f1\\'e9\\f0\\'d6\\'d0}")
        << u"é中"_s;
    // No \f comes before the bytes, so the font named by \deff0 has to apply from the start, and
    // its charset wins over \ansicpg1252.
    QTest::addRow("default font's charset")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fcharset134 S;}}\\'d6\\'d0}")
        << u"中"_s;
    QTest::addRow("special characters")
        << QByteArray("{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}")
        << u"—–•‘’“”"_s;
}

void tst_Rtf::readsHandWrittenDocuments()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(vex::rtfPlainText(rtf), text);
    QTextDocument doc;
    QCOMPARE(vex::readRtf(rtf, &doc), vex::RtfReadResult::Ok);
    QCOMPARE(documentText(doc), text);
}

void tst_Rtf::readsEditorFixtureWithFontsAndColours()
{
    const QByteArray rtf = readFixture("editor936.rtf");
    // Without this check a fixture that was not found would show up as a puzzling failure of the
    // reader.
    QVERIFY(!rtf.isEmpty());
    QTextDocument doc;
    QCOMPARE(vex::readRtf(rtf, &doc), vex::RtfReadResult::Ok);
    QCOMPARE(documentText(doc), u"<html>\r\n<!-- 中文 -->\r\n<b>code\r\n€€"_s);

    const QTextCharFormat first = formatAt(doc, 0);
    QCOMPARE(first.fontFamilies().toStringList(), QStringList{u"宋体"_s});
    QCOMPARE(first.fontPointSize(), 9.0);
    // With one position for each break, line three begins at 19: the tag is 19-21, "code" 22-25,
    // and the euro signs start at 27.
    const QTextCharFormat tag = formatAt(doc, 20); // "<b>"
    QCOMPARE(tag.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(tag.fontWeight(), int(QFont::Bold));
    const QTextCharFormat code = formatAt(doc, 23); // "code"
    QCOMPARE(code.fontFamilies().toStringList(), QStringList{u"Courier New"_s});
    QVERIFY(!code.hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(formatAt(doc, 27).foreground().color(), QColor(0, 0, 255));
}

void tst_Rtf::recognisesRichText_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("rich");
    QTest::addRow("rtf") << QByteArray("{\\rtf1 x}") << true;
    QTest::addRow("white space first") << QByteArray("\r\n  {\\rtf") << true;
    QTest::addRow("html page") << QByteArray("<html>{\\rtf1}</html>") << false;
    QTest::addRow("empty") << QByteArray() << false;
    QTest::addRow("cut short") << QByteArray("{\\rt") << false;
    // White space may come before the opening brace, but a byte order mark may not.
    QTest::addRow("byte order mark") << QByteArray("\xEF\xBB\xBF{\\rtf1 x}") << false;
    QTest::addRow("space inside") << QByteArray("{ \\rtf1 x}") << false;
    QTest::addRow("upper case") << QByteArray("{\\RTF1 x}") << false;
}

void tst_Rtf::recognisesRichText()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, rich);
    QCOMPARE(vex::isRichText(data), rich);
    // The flag starts out as the wrong answer, so the row fails if rtfPlainText does not set it.
    bool isRtf = !rich;
    vex::rtfPlainText(data, &isRtf);
    QCOMPARE(isRtf, rich);
}

void tst_Rtf::notRichTextLeavesDocumentAlone()
{
    QTextDocument doc;
    doc.setPlainText(u"keep"_s);
    // The input must be recognised before the document is cleared, or the old text would be lost.
    QCOMPARE(vex::readRtf("<html></html>", &doc), vex::RtfReadResult::NotRichText);
    QCOMPARE(doc.toPlainText(), u"keep"_s);
}

void tst_Rtf::readingStartsTheUndoHistoryAfresh_data()
{
    QTest::addColumn<bool>("undo");
    QTest::addRow("undo on") << true;
    QTest::addRow("undo off") << false;
}

// A loaded document is a new start, as with QTextDocument::setPlainText: the
// edits before it cannot be undone into it, and the document keeps its
// own choice of recording undo.
void tst_Rtf::readingStartsTheUndoHistoryAfresh()
{
    QFETCH(bool, undo);
    QTextDocument doc;
    doc.setUndoRedoEnabled(undo);
    // This cursor lives through the read and is used again below to type into the loaded document.
    QTextCursor typing(&doc);
    typing.insertText(u"typed"_s);
    QCOMPARE(vex::readRtf("{\\rtf1 loaded\\par next}", &doc), vex::RtfReadResult::Ok);
    QCOMPARE(documentText(doc), u"loaded\r\nnext"_s);
    QCOMPARE(doc.isUndoRedoEnabled(), undo);
    QVERIFY(!doc.isUndoAvailable());
    // Undo must find nothing to take back here, neither the typing nor the load.
    doc.undo();
    QCOMPARE(documentText(doc), u"loaded\r\nnext"_s);
    typing.insertText(u"!"_s);
    // A new edit can be undone again just where undo was on before, so the reader may not leave
    // the setting switched off or on.
    QCOMPARE(doc.isUndoAvailable(), undo);
}

void tst_Rtf::hostileInputEndsFastAndConsistent_data()
{
    QTest::addColumn<QByteArray>("rtf");
    // A null string means that the text is left open. The test then checks just the time and that
    // the ways of reading agree.
    QTest::addColumn<QString>("text"); // the expected text, when it is known

    const int deep = 100000;
    // The "y" after the closing braces shows that the depth was counted correctly all the way down
    // and up again.
    QTest::addRow("deep nesting")
        << QByteArray("{\\rtf1 ") + QByteArray(deep, '{') + "x" + QByteArray(deep, '}') + "y}" << u"xy"_s;
    QTest::addRow("deep nesting never closed") << QByteArray("{\\rtf1 ") + QByteArray(deep, '{') + "x" << u"x"_s;
    QTest::addRow("deep skipped destinations")
        << QByteArray("{\\rtf1 ") + QByteArray(deep, '{').replace("{", "{\\*\\x ") + "x" << QString();
    QTest::addRow("unbalanced closing braces") << QByteArray("{\\rtf1 a}}}}}}b") << u"a"_s;
    QTest::addRow("unbalanced opening braces") << QByteArray("{\\rtf1 {{{a") << u"a"_s;
    QTest::addRow("huge font size") << QByteArray("{\\rtf1\\fs99999999999999 big}") << u"big"_s;
    QTest::addRow("huge negative parameters")
        << QByteArray("{\\rtf1\\cf-99999999999\\f-99999999999\\uc-5 a}") << u"a"_s;
    QTest::addRow("huge uc") << QByteArray("{\\rtf1\\uc99999999\\u20013 abcdefghij}") << QString();
    QTest::addRow("truncated hex") << QByteArray("{\\rtf1 a\\'4") << u"a"_s;
    // After \' a character that is no hex digit is kept as text. From the first escape "zz"
    // remains, from the second the 4 is dropped and "z" remains.
    QTest::addRow("bad hex") << QByteArray("{\\rtf1 a\\'zz\\'4z}") << u"azzz"_s;
    // A lead byte without its second byte becomes one replacement character.
    QTest::addRow("lone lead byte") << QByteArray("{\\rtf1 \\'d6}") << u"\uFFFD"_s;
    QTest::addRow("unicode out of range") << QByteArray("{\\rtf1 \\u-99999999?\\u99999999?}") << u"\uFFFD\uFFFD"_s;
    // The length 17 is given because the literal contains NUL bytes, at which the constructor
    // would otherwise stop. Raw NULs are dropped, but the escaped \'00 is a character of the text.
    QTest::addRow("NUL bytes") << QByteArray("{\\rtf1 a\0b\\'00c\0}", 17) << u"ab\u0000c"_s;
    QTest::addRow("truncated after backslash") << QByteArray("{\\rtf1 a\\") << u"a"_s;
    QTest::addRow("truncated control word") << QByteArray("{\\rtf1 a\\pa") << u"a"_s;
    // The length is far beyond the end of the data, so the rest of the input counts as binary and
    // is skipped.
    QTest::addRow("huge binary length") << QByteArray("{\\rtf1 a\\bin99999999999 bbbb}") << u"a"_s;
    QTest::addRow("endless keyword")
        << QByteArray("{\\rtf1 \\") + QByteArray(1 << 20, 'x') + " a}" << u"a"_s;
    QTest::addRow("endless digits")
        << QByteArray("{\\rtf1 \\fs") + QByteArray(1 << 20, '9') + " a}" << u"a"_s;
    // 200,000 semicolons make as many entries, and \cf199999 picks the last of them.
    QTest::addRow("many colours")
        << QByteArray("{\\rtf1{\\colortbl ") + QByteArray(200000, ';') + "}\\cf199999 a}" << u"a"_s;
    QTest::addRow("many fonts")
        << [] {
               QByteArray r("{\\rtf1{\\fonttbl ");
               for (int i = 0; i < 100000; ++i)
                   r += "\\f" + QByteArray::number(i) + " n;";
               return r + "}\\f99999 a}";
           }()
        << u"a"_s;
    // 50,000 runs of one character each show that the cost of a format change does not grow with
    // the length of the document.
    QTest::addRow("format change at every character")
        << [] {
               QByteArray r("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}");
               for (int i = 0; i < 50000; ++i)
                   r += (i % 2) ? "\\cf1 x" : "\\cf0 x";
               return r + "}";
           }()
        << QString(50000, u'x');
    // U+FDD0 (64976) is what QTextDocument uses inside to mark the start of a frame, and U+2029
    // (8233) is its paragraph separator. They become line breaks, as do the escaped CR and LF,
    // each one by itself.
    QTest::addRow("frame and paragraph characters")
        << QByteArray("{\\rtf1 a\\u64976?b\\u8233?c\\'0d\\'0ad}") << u"a\r\nb\r\nc\r\n\r\nd"_s;
    QTest::addRow("star without keyword") << QByteArray("{\\rtf1 a{\\*}b}") << u"ab"_s;
    QTest::addRow("font table never closed") << QByteArray("{\\rtf1{\\fonttbl{\\f0 A") << QString();
}

void tst_Rtf::hostileInputEndsFastAndConsistent()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QElapsedTimer timer;
    timer.start();
    const QString plain = vex::rtfPlainText(rtf);
    QTextDocument doc;
    // Damaged input is still read as far as it goes and reports Ok. NotRichText is for input that
    // does not begin as RTF.
    QCOMPARE(vex::readRtf(rtf, &doc), vex::RtfReadResult::Ok);
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    // isNull and not isEmpty, so that a row could also expect an empty text.
    if (!text.isNull())
        QCOMPARE(plain, text);
    // The quick path and the document agree, and what we write reads back the same.
    QCOMPARE(documentText(doc), plain);
    QCOMPARE(vex::rtfPlainText(vex::writeRtf(&doc)), plain);
}

// Every open group would otherwise keep a copy of the formatting state until
// it closes: millions of braces, a few bytes each in the file, would take
// hundreds of megabytes and the time to fill them.
void tst_Rtf::deepNestingCostsNeitherMemoryNorTime()
{
    const qsizetype deep = 8'000'000;
    QByteArray rtf("{\\rtf1 ");
    rtf.reserve(2 * deep + 16);
    rtf += QByteArray(deep, '{') + "x" + QByteArray(deep, '}') + "y}";
    QTextDocument doc;
    QElapsedTimer timer;
    timer.start();
    // The first reading comes after the input has been built, so its 16 million bytes do not count
    // as growth.
    const long before = peakResidentKiB();
    QCOMPARE(vex::rtfPlainText(rtf), u"xy"_s);
    QCOMPARE(vex::readRtf(rtf, &doc), vex::RtfReadResult::Ok);
    const long grown = peakResidentKiB() - before;
    QCOMPARE(documentText(doc), u"xy"_s);
    // 64 MiB over 8 million open groups leaves about 8 bytes for each, too little for a copy of
    // the formatting state.
    QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("peak grew by %1 KiB").arg(grown)));
    // The time covers both ways of reading, but not the building of the input.
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
}

QTEST_MAIN(tst_Rtf)
#include "tst_rtf.moc"
