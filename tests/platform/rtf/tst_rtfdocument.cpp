// The documents the reader builds are pinned down by fingerprints of what it
// built before its insides were last reworked: the text of every paragraph,
// every character format run with all its properties, and each paragraph's
// own formats. Every effect the program ships and a set of generated mixed
// documents must keep their fingerprints, on a document with Qt's rich text
// layout and on one with the plain text layout alike.
//
// After a deliberate change of what the reader builds, write the table anew:
//   VEX_RTF_WRITE_REFERENCE=<file> tst_rtfdocument
// and put the file in place of fixtures/reader-reference.txt.
#include "platform/rtf/rtfreader.h"
#include "tests/support/programfoldercopy.h"
#include "tests/support/testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>

#include <map>
#include <random>

using namespace Qt::StringLiterals;

namespace {

QString propertyText(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<QBrush>()) {
        const QBrush b = v.value<QBrush>();
        return u"brush %1 %2"_s.arg(int(b.style())).arg(b.color().name(QColor::HexArgb));
    }
    if (v.metaType() == QMetaType::fromType<QStringList>())
        return u"list "_s + v.toStringList().join(u'|');
    if (v.metaType() == QMetaType::fromType<QColor>())
        return u"colour "_s + v.value<QColor>().name(QColor::HexArgb);
    return QString::fromLatin1(v.metaType().name()) + u' ' + v.toString();
}

QString formatText(const QTextFormat &f)
{
    QString s = u"type %1"_s.arg(f.type());
    const QMap<int, QVariant> props = f.properties();
    for (auto it = props.cbegin(); it != props.cend(); ++it)
        s += u" [%1 %2]"_s.arg(it.key()).arg(propertyText(it.value()));
    return s;
}

// One line per paragraph and one per run of characters in one format;
// neighbouring fragments of the same format count as one run, since how Qt
// cuts its fragments is none of the reader's business.
QString documentDump(const QTextDocument &doc)
{
    QString dump;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        dump += u"P "_s + formatText(b.blockFormat()) + u" / "_s + formatText(b.charFormat()) + u'\n';
        QString runText;
        QTextCharFormat runFormat;
        auto flush = [&] {
            if (!runText.isEmpty())
                dump += u"R "_s + runText + u" <"_s + formatText(runFormat) + u">\n"_s;
            runText.clear();
        };
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (frag.charFormat() != runFormat)
                flush();
            runFormat = frag.charFormat();
            runText += frag.text();
        }
        flush();
    }
    return dump;
}

enum class Layout { RichText, PlainText };

// The runs of text in one format between two positions, paragraph breaks
// shown as a pilcrow, neighbouring runs of the same format joined.
QStringList runsBetween(const QTextDocument &doc, int from, int to)
{
    QStringList runs;
    QString text;
    QString format;
    auto add = [&](const QString &t, const QString &f) {
        if (f != format && !text.isEmpty()) {
            runs << format + u" | "_s + text;
            text.clear();
        }
        format = f;
        text += t;
    };
    for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const int start = std::max(from, frag.position());
            const int end = std::min(to, frag.position() + frag.length());
            if (start < end)
                add(frag.text().mid(start - frag.position(), end - start), formatText(frag.charFormat()));
        }
        if (b.position() + b.length() - 1 >= from && b.position() + b.length() - 1 < to)
            text += u'\u00B6';
    }
    if (!text.isEmpty())
        runs << format + u" | "_s + text;
    return runs;
}

QString fingerprint(const QByteArray &rtf, Layout layout)
{
    QTextDocument doc;
    if (layout == Layout::PlainText)
        doc.setDocumentLayout(new QPlainTextDocumentLayout(&doc));
    if (vex::readRtf(rtf, &doc) != vex::RtfReadResult::Ok)
        return u"not read"_s;
    // The plain text path must keep giving the same text as well.
    const QString dump = documentDump(doc) + u"T "_s + vex::rtfPlainText(rtf);
    return QString::fromLatin1(QCryptographicHash::hash(dump.toUtf8(), QCryptographicHash::Sha256).toHex())
           + u' ' + QString::number(doc.characterCount());
}

// A document with a bit of everything the reader knows, and some of what it
// must survive, in an order drawn from a fixed seed.
QByteArray mixedDocument(unsigned seed, int tokens, bool lateTables = false)
{
    std::mt19937 rng(seed);
    auto pick = [&rng](unsigned n) { return unsigned(rng() % n); };
    static const char *const words[] = {
        "<html>", "<script language=\"JavaScript\">", "var x = 1;", "function f(a, b)", " ", "  ",
        "</div>", "<td width=\"50%\">", "if (a < b && c > d)", "document.write('x');", "\t", ";", "#ff0000",
    };
    static const char *const controls[] = {
        "\\b ", "\\b0 ", "\\i ", "\\i0 ", "\\ul ", "\\ulnone ", "\\uldb ", "\\ul0 ", "\\strike ", "\\strike0 ",
        "\\cf0 ", "\\cf1 ", "\\cf2 ", "\\cf3 ", "\\cf9 ", "\\f0 ", "\\f1 ", "\\f2 ", "\\f3 ", "\\f7 ",
        "\\fs18 ", "\\fs24 ", "\\fs0 ", "\\fs ", "\\fs99999 ", "\\plain ", "\\par\r\n", "\\par ", "\\line ",
        "\\tab ", "\\~", "\\-", "\\_", "\\emdash ", "\\bullet ", "\\{", "\\}", "\\\\", "\\pard ", "\\lang2052 ",
        "\\uc0 ", "\\uc1 ", "\\uc2 ", "\\u20013?", "\\u-10179?\\u-8704?", "\\u8364 ", "\\u8233?", "\\'0d",
        "\\'0a", "\\u64976?", "\\'b0@", "\\'d6", "\\'e9", "\xd6\xd0", "\x80", "\r\n", "\\\r\n", "{\\*\\unknowndest hidden}",
        "\\bin3 abc", "\\unknownword12 ", "\\'4", "\\'zz",
    };
    static const char *const groups[] = {
        "{\\*\\generator skipped;}", "{\\info{\\title t}{\\author a}}", "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt shown}}",
        "{\\pict\\wmetafile8 0a0b0c}", "{\\b\\cf1 bold red}", "{\\f1\\fs30 big courier}", "{\\uc2\\u20013\\'d6\\'d0}",
        "{}", "{{{\\i deep}}}",
    };
    // Tables that arrive, or change, after text in their fonts and colours.
    static const char *const tables[] = {
        "{\\colortbl;\\red0\\green128\\blue0;\\red200\\green0\\blue200;}",
        "{\\colortbl;\\red255\\green0\\blue0;}",
        "{\\fonttbl{\\f1\\fcharset0 Late Mono;}{\\f2\\fcharset134 \\'ba\\'da\\'cc\\'e5;}}",
        "{\\fonttbl{\\f0\\fcharset0 Western;}}",
    };
    QByteArray rtf("{\\rtf1\\ansi");
    if (pick(4) == 0)
        rtf += "\\ansicpg1252";
    else if (pick(3) != 0)
        rtf += "\\ansicpg936";
    rtf += pick(2) ? "\\deff0" : "\\deff2";
    rtf += "{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}{\\f1\\fmodern\\fcharset0 Courier New;}"
           "{\\f2\\fswiss\\fcharset136 PMingLiU;}{\\f3\\fnil\\cpg1252\\fcharset134 Mixed;}}\r\n";
    rtf += pick(2) ? "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;;\\red1\\green2\\blue3;}\r\n"
                   : "{\\colortbl\\red10\\green20\\blue30;\\red255\\green255\\blue0;}\r\n";
    rtf += "\\viewkind4\\uc1\\pard\\f0\\fs18 ";
    int depth = 0;
    for (int i = 0; i < tokens; ++i) {
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
            rtf += words[pick(std::size(words))];
            break;
        case 3: { // a run of GBK text as \'hh pairs
            const unsigned n = 1 + pick(8);
            for (unsigned k = 0; k < n; ++k) {
                const unsigned lead = 0xB0 + pick(0xF7 - 0xB0 + 1);
                const unsigned trail = 0xA1 + pick(0xFE - 0xA1 + 1);
                rtf += "\\'" + QByteArray::number(lead, 16) + "\\'" + QByteArray::number(trail, 16);
            }
            break;
        }
        case 4:
        case 5:
        case 6:
            rtf += controls[pick(std::size(controls))];
            break;
        case 7:
            if (lateTables && pick(4) == 0)
                rtf += tables[pick(std::size(tables))];
            else
                rtf += groups[pick(std::size(groups))];
            break;
        case 8:
            if (depth < 6 && pick(2)) {
                rtf += '{';
                ++depth;
            } else if (depth > 0) {
                rtf += '}';
                --depth;
            }
            break;
        default:
            rtf += "\\par\r\n";
            break;
        }
    }
    rtf += QByteArray(depth, '}');
    if (pick(5) != 0) // some are cut short
        rtf += "\\par\r\n}";
    return rtf;
}

struct Sample
{
    QString key;
    QByteArray rtf;
};

QString htmlFolder()
{
    return vex::test::ProgramFolderCopy::buildAppDir() + u"/html"_s;
}

// Every file under the shipped effect folders, found by listing them.
std::vector<Sample> shippedEffects()
{
    std::vector<Sample> samples;
    const QDir root(htmlFolder());
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        samples.push_back({u"html/"_s + root.relativeFilePath(path), vex::test::readAll(path)});
    }
    std::sort(samples.begin(), samples.end(), [](const Sample &a, const Sample &b) { return a.key < b.key; });
    return samples;
}

std::vector<Sample> generatedSamples()
{
    std::vector<Sample> samples;
    for (unsigned seed = 1; seed <= 40; ++seed)
        samples.push_back({u"mixed/%1"_s.arg(seed), mixedDocument(seed, 200 + int(seed) * 60)});
    for (unsigned seed = 41; seed <= 50; ++seed)
        samples.push_back({u"late tables/%1"_s.arg(seed), mixedDocument(seed, 1500, true)});
    // Long enough that runs and lines cross any buffer the reader may keep.
    for (unsigned seed = 101; seed <= 103; ++seed)
        samples.push_back({u"mixed/%1"_s.arg(seed), mixedDocument(seed, 60000)});
    return samples;
}

std::map<QString, QString> referenceTable()
{
    std::map<QString, QString> table;
    const QByteArray bytes = vex::test::readAll(QFINDTESTDATA("fixtures/reader-reference.txt"));
    for (const QByteArray &line : bytes.split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            table[QString::fromUtf8(line.left(tab))] = QString::fromUtf8(line.mid(tab + 1));
    }
    return table;
}

} // namespace

class tst_RtfDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everySampleGivesTheKnownDocument_data();
    void everySampleGivesTheKnownDocument();
    void insertingAtTheCaretFormatsOnlyWhatIsInserted_data();
    void insertingAtTheCaretFormatsOnlyWhatIsInserted();

private:
    std::map<QString, QString> m_reference;
};

void tst_RtfDocument::initTestCase()
{
    const QString out = qEnvironmentVariable("VEX_RTF_WRITE_REFERENCE");
    if (!out.isEmpty()) {
        QByteArray table;
        std::vector<Sample> all = shippedEffects();
        for (Sample &s : generatedSamples())
            all.push_back(std::move(s));
        for (const Sample &s : all)
            table += s.key.toUtf8() + '\t' + fingerprint(s.rtf, Layout::RichText).toUtf8() + '\n';
        QVERIFY(vex::test::writeBytes(out, table));
        QSKIP("reference table written");
    }
    m_reference = referenceTable();
    QVERIFY2(!m_reference.empty(), "fixtures/reader-reference.txt could not be read");
}

void tst_RtfDocument::everySampleGivesTheKnownDocument_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("layout");
    std::vector<Sample> effects = shippedEffects();
    QVERIFY2(effects.size() >= 100, qPrintable(u"only %1 effects under %2"_s.arg(effects.size()).arg(htmlFolder())));
    std::vector<Sample> all = std::move(effects);
    for (Sample &s : generatedSamples())
        all.push_back(std::move(s));
    for (const Sample &s : all) {
        QTest::addRow("%s, rich text layout", qPrintable(s.key)) << s.rtf << s.key << int(Layout::RichText);
        QTest::addRow("%s, plain text layout", qPrintable(s.key)) << s.rtf << s.key << int(Layout::PlainText);
    }
}

void tst_RtfDocument::everySampleGivesTheKnownDocument()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, key);
    QFETCH(int, layout);
    const auto known = m_reference.find(key);
    QVERIFY2(known != m_reference.end(),
             qPrintable(key + u" has no reference; see the head of tst_rtfdocument.cpp"_s));
    QCOMPARE(fingerprint(rtf, Layout(layout)), known->second);
}

void tst_RtfDocument::insertingAtTheCaretFormatsOnlyWhatIsInserted_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("layout");
    const QByteArray small = mixedDocument(7, 400);
    const QByteArray large = mixedDocument(102, 60000); // more than one chunk of text
    QTest::addRow("small, rich text layout") << small << int(Layout::RichText);
    QTest::addRow("small, plain text layout") << small << int(Layout::PlainText);
    QTest::addRow("large, rich text layout") << large << int(Layout::RichText);
    QTest::addRow("large, plain text layout") << large << int(Layout::PlainText);
}

// Pasting rich text in the middle of a line gives the runs a document of its
// own would have, and leaves the text around it as it was.
void tst_RtfDocument::insertingAtTheCaretFormatsOnlyWhatIsInserted()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, layout);
    QTextDocument alone;
    QCOMPARE(vex::readRtf(rtf, &alone), vex::RtfReadResult::Ok);
    const int length = alone.characterCount() - 1;
    QVERIFY(length > 100);

    QTextDocument doc;
    if (Layout(layout) == Layout::PlainText)
        doc.setDocumentLayout(new QPlainTextDocumentLayout(&doc));
    QTextCharFormat around;
    around.setFontUnderline(true);
    around.setForeground(QColor(0, 128, 0));
    QTextCursor cursor(&doc);
    cursor.insertText(u"first line\nbefore|after"_s, around);
    cursor.setPosition(17);
    cursor.setPosition(18, QTextCursor::KeepAnchor); // the "|" is replaced
    QCOMPARE(vex::insertRtf(rtf, cursor), vex::RtfReadResult::Ok);

    QCOMPARE(doc.characterCount() - 1, 22 + length);
    QCOMPARE(runsBetween(doc, 17, 17 + length), runsBetween(alone, 0, length));
    const QString aroundText = formatText(around);
    QCOMPARE(runsBetween(doc, 0, 17), QStringList{aroundText + u" | first line\u00B6before"_s});
    QCOMPARE(runsBetween(doc, 17 + length, 22 + length), QStringList{aroundText + u" | after"_s});
}

QTEST_MAIN(tst_RtfDocument)
#include "tst_rtfdocument.moc"
