/*
 * Tests the text-to-page conversion at three levels: header and line rewriting in memory, the
 * progress arithmetic, and whole files on disk. Cases that differ just in their data are table
 * rows, fed by Qt Test to the function of the same name. Expected pages are put together as
 * header, body and footer from the constants below. Each file test makes its own QTemporaryDir,
 * deleted with its contents, so the tests share no state.
 */
#include "tests/utilities/parvent/parventtestfiles.h"
#include "utilities/parvent/pagefile.h"
#include "utilities/parvent/textpage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace parvent;

// Lets a test data column hold PageProperties, since addColumn and QFETCH find the type through
// Qt's meta-type system.
Q_DECLARE_METATYPE(parvent::PageProperties)

namespace {

// The first line of a page made with the boxes as the window starts.
const QByteArray kDefaultHeader =
    "<Title>Vexaly</Title> <META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=gb2312'> "
    "<body bgcolor=#FFFFFF>  </body> <font color=#000000 Size=3 > \r\n";
const QByteArray kFooter = "</font>\r\n";

PageProperties defaultProperties()
{
    return {QStringLiteral("Vexaly"), QStringLiteral("3"), QStringLiteral("#000000"), QStringLiteral("#FFFFFF")};
}


// Hidden entries are listed too, so a leftover scratch file would show even with a dot in front.
QStringList folderEntries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Literal bytes, NULs included.
template <size_t N>
QByteArray bytes(const char (&s)[N])
{
    // The length is given because a QByteArray built from a bare pointer would stop at the first
    // NUL. N also counts the literal's closing NUL: a literal of three characters has N = 4 and
    // gives 3 bytes.
    return QByteArray(s, qsizetype(N - 1));
}

QByteArray raw(const QString &path) { return QFile::encodeName(path); }

} // namespace

// A slot ending in _data is called first to fill the table for its partner, which then runs once
// per row. The other slots run once.
class tst_parvent_page : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerCarriesTheBoxesVerbatim_data();
    void headerCarriesTheBoxesVerbatim();
    void headerRefusesTextGbkCannotHold();

    void eachLineEndBecomesABreakAndAllElseIsCopied_data();
    void eachLineEndBecomesABreakAndAllElseIsCopied();
    void pageBytesDoNotDependOnHowTheSourceIsCut_data();
    void pageBytesDoNotDependOnHowTheSourceIsCut();

    void progressClimbsToFullThenCyclesFrom990();
    void progressClosedFormMatchesStepByStep();

    void pageNameDropsTheLastFourCharacters_data();
    void pageNameDropsTheLastFourCharacters();

    void fileIsConvertedBesideItsSource();
    void replacedPageKeepsItsPermissions();
    void folderInThePagesPlaceFailsAndLeavesNoScratch();
    void unreadableSourceLeavesTheOldPageUntouched_data();
    void unreadableSourceLeavesTheOldPageUntouched();
    void pageBehindALinkIsWrittenThroughIt();
    void largeFileReportsProgressOnTheWay();
};

void tst_parvent_page::headerCarriesTheBoxesVerbatim_data()
{
    QTest::addColumn<PageProperties>("properties");
    QTest::addColumn<QByteArray>("expected");

    QTest::addRow("as the window starts") << defaultProperties() << kDefaultHeader;
    QTest::addRow("blanks and markup kept, nothing escaped")
        << PageProperties{QStringLiteral(" a<b>&c "), QStringLiteral(" +1"), QStringLiteral("'red'"), QStringLiteral("\"x\" y")}
        << QByteArray("<Title> a<b>&c </Title> <META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=gb2312'> "
                      "<body bgcolor=\"x\" y>  </body> <font color='red' Size= +1 > \r\n");
    QTest::addRow("empty size box")
        << PageProperties{QStringLiteral("t"), QString(), QStringLiteral("c"), QStringLiteral("b")}
        << QByteArray("<Title>t</Title> <META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=gb2312'> "
                      "<body bgcolor=b>  </body> <font color=c Size= > \r\n");
    QTest::addRow("Chinese title in GBK")
        << PageProperties{QStringLiteral("中文"), QStringLiteral("3"), QStringLiteral("#000000"), QStringLiteral("#FFFFFF")}
        << QByteArray("<Title>\xD6\xD0\xCE\xC4</Title> <META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=gb2312'> "
                      "<body bgcolor=#FFFFFF>  </body> <font color=#000000 Size=3 > \r\n");
}

void tst_parvent_page::headerCarriesTheBoxesVerbatim()
{
    QFETCH(PageProperties, properties);
    QFETCH(QByteArray, expected);
    const std::optional<QByteArray> header = PageHeaderLine(properties);
    QVERIFY(header);
    QCOMPARE(*header, expected);
}

void tst_parvent_page::headerRefusesTextGbkCannotHold()
{
    PageProperties p = defaultProperties();
    // U+1F600 has no GBK code. The whole header is refused rather than written with a substitute
    // character.
    p.title = QStringLiteral("smile \U0001F600");
    QVERIFY(!PageHeaderLine(p));
}

void tst_parvent_page::eachLineEndBecomesABreakAndAllElseIsCopied_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("body"); // the page between header and footer
    QTest::addColumn<qint64>("lines");

    QTest::addRow("empty file") << QByteArray() << QByteArray() << qint64(0);
    QTest::addRow("CR LF lines") << QByteArray("x\r\ny\r\n") << QByteArray("x<br>\r\ny<br>\r\n") << qint64(2);
    QTest::addRow("lone CR ends a line") << QByteArray("x\ry\r") << QByteArray("x<br>\r\ny<br>\r\n") << qint64(2);
    // With no CR anywhere the whole input is one line. Both LFs are copied as content and the end
    // of input supplies the single break.
    QTest::addRow("lone LF stays inside the line")
        << QByteArray("x\ny\n") << QByteArray("x\ny\n<br>\r\n") << qint64(1);
    QTest::addRow("LF before CR stays too") << QByteArray("a\n\rb") << QByteArray("a\n<br>\r\nb<br>\r\n") << qint64(2);
    QTest::addRow("no final line end") << QByteArray("x\r\ny") << QByteArray("x<br>\r\ny<br>\r\n") << qint64(2);
    QTest::addRow("empty lines") << QByteArray("\r\n\r\n") << QByteArray("<br>\r\n<br>\r\n") << qint64(2);
    QTest::addRow("CR then CR LF") << QByteArray("a\r\r\nb") << QByteArray("a<br>\r\n<br>\r\nb<br>\r\n") << qint64(3);
    // One LF at most belongs to a CR. The second LF is content of a new line, which the end of
    // input then closes.
    QTest::addRow("CR LF LF") << QByteArray("a\r\n\n") << QByteArray("a<br>\r\n\n<br>\r\n") << qint64(2);
    QTest::addRow("markup is not escaped")
        << QByteArray("<b>&amp;</b> & < >\r\n") << QByteArray("<b>&amp;</b> & < ><br>\r\n") << qint64(1);
    // GBK trail bytes start at 40 hex, so a CR or LF byte is never half of a character and
    // scanning byte by byte finds the right line ends.
    QTest::addRow("GBK text") << QByteArray("\xD6\xD0\xCE\xC4\xA3\xA1\r\n\xB5\xDA\xB6\xFE")
                              << QByteArray("\xD6\xD0\xCE\xC4\xA3\xA1<br>\r\n\xB5\xDA\xB6\xFE<br>\r\n") << qint64(2);
    // D6 is a lead byte with a CR after it. The CR must still end the line, so the converter may
    // not pair bytes into characters. NUL and 1A must not end the text either.
    QTest::addRow("invalid GBK bytes are copied as they are")
        << bytes("\x80\xFF\xD6\r\n\x81\x30\x00\x1A end")
        << bytes("\x80\xFF\xD6<br>\r\n\x81\x30\x00\x1A end<br>\r\n") << qint64(2);
    QTest::addRow("UTF-8 bytes are copied as they are")
        << QByteArray("\xE4\xB8\xAD\r\n") << QByteArray("\xE4\xB8\xAD<br>\r\n") << qint64(1);

    QByteArray many, manyBody;
    for (int i = 1; i <= 1500; ++i) {
        many += "line " + QByteArray::number(i) + "\r\n";
        manyBody += "line " + QByteArray::number(i) + "<br>\r\n";
    }
    QTest::addRow("1500 lines") << many << manyBody << qint64(1500);
}

void tst_parvent_page::eachLineEndBecomesABreakAndAllElseIsCopied()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, body);
    QFETCH(qint64, lines);

    QCOMPARE(ConvertTextToPage(source, kDefaultHeader), kDefaultHeader + body + kFooter);

    QByteArray out;
    TextPageConverter converter(kDefaultHeader, out);
    converter.feed(source);
    converter.finish();
    QCOMPARE(converter.lines(), lines);
}

void tst_parvent_page::pageBytesDoNotDependOnHowTheSourceIsCut_data()
{
    QTest::addColumn<QByteArray>("source");
    // In pieces of three this arrives as ab CR, LF cd, CR LF CR, LF ef, CR. The converter has to
    // remember a CR from the piece before, or the LF that opens the next piece would be copied
    // into the page.
    QTest::addRow("CR LF across pieces") << QByteArray("ab\r\ncd\r\n\r\nef\r");
    // In pieces of two, a CR at the end of one piece is followed by b or by another CR.
    // Remembering it must not swallow a byte that is not an LF.
    QTest::addRow("lone CR at a piece's end") << QByteArray("a\rb\r\r\n\n\rc");
    QTest::addRow("GBK") << QByteArray("\xD6\xD0\r\n\xCE\xC4\r\xA3\xA1\n");
}

void tst_parvent_page::pageBytesDoNotDependOnHowTheSourceIsCut()
{
    QFETCH(QByteArray, source);
    const QByteArray whole = ConvertTextToPage(source, kDefaultHeader);
    for (int piece = 1; piece <= 3; ++piece) {
        QByteArray out;
        // A new converter for each size, as it carries state from one feed to the next. The last
        // piece may be short, because mid stops at the end of the array.
        TextPageConverter converter(kDefaultHeader, out);
        for (qsizetype i = 0; i < source.size(); i += piece)
            converter.feed(source.mid(i, piece));
        converter.finish();
        QCOMPARE(out, whole);
    }
}

void tst_parvent_page::progressClimbsToFullThenCyclesFrom990()
{
    // Each line adds one up to 1000; the next falls back to 990, from where 11 values repeat. So
    // 1001 and 1012 both give 990, and 1500 gives 990 + (1500 - 1001) % 11 = 994.
    QCOMPARE(ProgressAfterLines(0, 0), 0);
    QCOMPARE(ProgressAfterLines(0, 999), 999);
    QCOMPARE(ProgressAfterLines(0, 1000), 1000);
    QCOMPARE(ProgressAfterLines(0, 1001), 990);
    QCOMPARE(ProgressAfterLines(0, 1011), 1000);
    QCOMPARE(ProgressAfterLines(0, 1012), 990);
    QCOMPARE(ProgressAfterLines(0, 1500), 994);
    // The bar is not reset between files: a second file goes on from the first.
    QCOMPARE(ProgressAfterLines(ProgressAfterLines(0, 1000), 500), 994);
    // (50000000 - 1001) % 11 is 6, so the expected value is 996.
    QCOMPARE(ProgressAfterLines(0, qint64(50) * 1000 * 1000), 990 + int((50LL * 1000 * 1000 - 1001) % 11));
}

void tst_parvent_page::progressClosedFormMatchesStepByStep()
{
    // Plays the rule one line at a time and compares after each. The starts include both ends of
    // the repeating range, 990 and 1000, and 989 just below it.
    for (int start : {0, 500, 989, 990, 995, 1000}) {
        int value = start;
        for (int n = 1; n <= 1500; ++n) {
            value = value != kProgressMax ? value + 1 : kProgressFallback;
            if (ProgressAfterLines(start, n) != value)
                QFAIL(qPrintable(QStringLiteral("from %1 after %2 lines").arg(start).arg(n)));
        }
    }
}

void tst_parvent_page::pageNameDropsTheLastFourCharacters_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("page");
    QTest::addRow("lower") << QByteArray("a.txt") << QByteArray("a.html");
    QTest::addRow("upper") << QByteArray("README.TXT") << QByteArray("README.html");
    QTest::addRow("two dots") << QByteArray("x.html.txt") << QByteArray("x.html.html");
    // These bytes are not valid UTF-8, so the name has to be handled as bytes and not by way of
    // decoded text.
    QTest::addRow("GBK bytes") << QByteArray("\xD6\xD0.txt") << QByteArray("\xD6\xD0.html");
    QTest::addRow("only the extension") << QByteArray(".txt") << QByteArray(".html");
}

void tst_parvent_page::pageNameDropsTheLastFourCharacters()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, page);
    QCOMPARE(PageNameFor(name), page);
}

void tst_parvent_page::fileIsConvertedBesideItsSource()
{
    QTemporaryDir dir;
    const QString src = dir.filePath("a.txt");
    QVERIFY(writeBytes(src, "x\r\ny\r\n"));
    QVERIFY(writeBytes(dir.filePath("a.html"), "an old, longer page that must go entirely"));

    const PageFileResult r = ConvertTextFile(raw(src), raw(dir.filePath("a.html")), kDefaultHeader);
    QVERIFY(r.ok());
    QCOMPARE(r.lines, qint64(2));
    QCOMPARE(readAll(dir.filePath("a.html")), kDefaultHeader + "x<br>\r\ny<br>\r\n" + kFooter);
    QCOMPARE(readAll(src), QByteArray("x\r\ny\r\n"));
    // The exact listing shows that no scratch file stays behind.
    QCOMPARE(folderEntries(dir.path()), (QStringList{"a.html", "a.txt"}));
}

void tst_parvent_page::replacedPageKeepsItsPermissions()
{
    QTemporaryDir dir;
    const QString src = dir.filePath("a.txt");
    const QString page = dir.filePath("a.html");
    QVERIFY(writeBytes(src, "x"));
    QVERIFY(writeBytes(page, "old"));
    // 0640 is neither the 0600 of a private temporary file nor the 0644 that a umask of 022 gives
    // a new one, so a match points to the old mode being carried over.
    QVERIFY(::chmod(QFile::encodeName(page).constData(), 0640) == 0);

    QVERIFY(ConvertTextFile(raw(src), raw(page), kDefaultHeader).ok());
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(page).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
}

void tst_parvent_page::folderInThePagesPlaceFailsAndLeavesNoScratch()
{
    QTemporaryDir dir;
    const QString src = dir.filePath("a.txt");
    QVERIFY(writeBytes(src, "x\r\n"));
    QVERIFY(QDir(dir.path()).mkdir("a.html"));
    // With something inside, the folder cannot be cleared away by an rmdir or replaced by a
    // rename.
    QVERIFY(writeBytes(dir.filePath("a.html/inside"), "kept"));

    const PageFileResult r = ConvertTextFile(raw(src), raw(dir.filePath("a.html")), kDefaultHeader);
    QCOMPARE(r.status, PageFileResult::PageUnwritable);
    QVERIFY(QFileInfo(dir.filePath("a.html")).isDir());
    QCOMPARE(readAll(dir.filePath("a.html/inside")), QByteArray("kept"));
    QCOMPARE(folderEntries(dir.path()), (QStringList{"a.html", "a.txt"}));
}

void tst_parvent_page::unreadableSourceLeavesTheOldPageUntouched_data()
{
    QTest::addColumn<bool>("sourceIsFolder");
    QTest::addRow("source gone") << false;
    // With the POSIX calls a folder opens for reading and fails at the first read, so a source can
    // fail later than at the open.
    QTest::addRow("source cannot be read (a folder)") << true;
}

void tst_parvent_page::unreadableSourceLeavesTheOldPageUntouched()
{
    QFETCH(bool, sourceIsFolder);
    QTemporaryDir dir;
    const QString src = dir.filePath("a.txt");
    if (sourceIsFolder)
        QVERIFY(QDir(dir.path()).mkdir("a.txt"));
    QVERIFY(writeBytes(dir.filePath("a.html"), "old page"));

    const PageFileResult r = ConvertTextFile(raw(src), raw(dir.filePath("a.html")), kDefaultHeader);
    QCOMPARE(r.status, PageFileResult::SourceUnreadable);
    QCOMPARE(readAll(dir.filePath("a.html")), QByteArray("old page"));
    const QStringList expected = sourceIsFolder ? QStringList{"a.html", "a.txt"} : QStringList{"a.html"};
    QCOMPARE(folderEntries(dir.path()), expected);
}

void tst_parvent_page::pageBehindALinkIsWrittenThroughIt()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("a.txt"), "x"));
    QVERIFY(writeBytes(dir.filePath("real.html"), "old"));
    // Renaming a finished file onto a.html would replace the link itself. The test asks for the
    // link to stay and for real.html to get the new text.
    QVERIFY(QFile::link(dir.filePath("real.html"), dir.filePath("a.html")));

    QVERIFY(ConvertTextFile(raw(dir.filePath("a.txt")), raw(dir.filePath("a.html")), kDefaultHeader).ok());
    QVERIFY(QFileInfo(dir.filePath("a.html")).isSymLink());
    QCOMPARE(readAll(dir.filePath("real.html")), kDefaultHeader + "x<br>\r\n" + kFooter);
}

void tst_parvent_page::largeFileReportsProgressOnTheWay()
{
    QTemporaryDir dir;
    QByteArray source;
    const QByteArray line(99, 'a');
    for (int i = 0; i < 40000; ++i)
        source += line + "\r\n"; // about 4 MB
    QVERIFY(writeBytes(dir.filePath("big.txt"), source));

    // Each report is the running total of lines, not the number since the last one, so the values
    // may not fall and the last equals all 40000.
    QList<qint64> heard;
    const PageFileResult r = ConvertTextFile(raw(dir.filePath("big.txt")), raw(dir.filePath("big.html")),
                                             kDefaultHeader, [&](qint64 lines) { heard << lines; });
    QVERIFY(r.ok());
    QVERIFY2(heard.size() >= 3, qPrintable(QString::number(heard.size())));
    QCOMPARE(heard.last(), qint64(40000));
    QVERIFY(std::is_sorted(heard.begin(), heard.end()));
    QByteArray body;
    for (int i = 0; i < 40000; ++i)
        body += line + "<br>\r\n";
    QCOMPARE(readAll(dir.filePath("big.html")), kDefaultHeader + body + kFooter);
}

// Runs without a display, as no GUI application object is made. The moc include is needed because
// the Q_OBJECT class is in a .cpp file.
QTEST_GUILESS_MAIN(tst_parvent_page)
#include "tst_parvent_page.moc"
