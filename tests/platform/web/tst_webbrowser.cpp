/*
 * Runs the browser widget against the real web engine, with small pages written into a temporary
 * folder. A typical test writes a page, attaches signal spies, navigates, waits for the load to
 * finish and then compares location, title, shown text or history. Spies have to exist before the
 * navigation whose signals they count, and their counts run on over the life of the browser. Page
 * loads, scripts and text queries are answered through the event loop, so results are waited for
 * rather than read at once. Two tables check plain functions, for engine flags and charsets,
 * without loading a page. The main function at the end prepares the engine before the application
 * object is made.
 */
#include "platform/msgbox.h"
#include "platform/programstart.h"
#include "platform/web/localpage.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"
#include "tests/support/testfiles.h"
#include "tests/support/desktopdoubles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace vex;

namespace {
// Milliseconds, and an upper limit only: a wait ends as soon as its condition holds.
constexpr int kLoadTimeout = 30000;

// Page loads get a longer default wait than the suite's.
template<typename Predicate>
bool waitUntil(Predicate ready, int timeout = kLoadTimeout)
{
    return vex::test::waitUntil(ready, timeout);
}

// Waits for the count-th finished load (DownloadComplete) of browser.
bool waitLoaded(WebBrowser &browser, QSignalSpy &complete, int count = 1)
{
    // The count is the total since the spy was attached, not the loads since the last call, so a
    // second navigation on the same spy waits for 2. Busy is read once after the wait, so a
    // browser still busy after its completion signal makes this return false.
    return waitUntil([&] { return complete.count() >= count; }) && !browser.Busy();
}
} // namespace

// The slots share one folder of pages but make their own browser, so history, title and closed
// state do not carry over from one test to the next.
class tst_WebBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void constructingLeavesTheEngineAlone();
    void showingMakesTheView();
    void pathsAndUrlsBecomeWebAddresses_data();
    void pathsAndUrlsBecomeWebAddresses();
    void engineFlagsDropTheSandboxForRootAndGpuOffscreen_data();
    void engineFlagsDropTheSandboxForRootAndGpuOffscreen();

    void gbkPageWithoutCharsetShowsItsChineseTitle_data();
    void gbkPageWithoutCharsetShowsItsChineseTitle();
    void gbkPagesReachedByLinkAndRefreshShowRight();
    void everyLinkedGbkPageEndsLoadingWhenItIsShownUnderItsFileAddress();
    void undeclaredPagesGetTheirCharsetFromTheBytes_data();
    void undeclaredPagesGetTheirCharsetFromTheBytes();
    void loadEventsComeInTheOldOrder();
    void locationIsTheLocalFileAddress();
    void backAndForwardMoveBetweenTwoPages();
    void backAndForwardWithoutHistoryFail();
    void pageClosingItsWindowEndsTheBrowser_data();
    void pageClosingItsWindowEndsTheBrowser();
    void closingInsideAFrameLeavesTheBrowser();
    void scriptPopupOpensOurWindowAndClosesIt();
    void scriptDialogsGoThroughTheProgramBoxesAndErrorsStayInside();
    void enginePagesSpeakChinese_data();
    void enginePagesSpeakChinese();
    void rightButtonMenuSpeaksChinese();

private:
    // Writes a page that declares no charset, which is what the GBK tests need. Returns an empty
    // string when the text does not fit GBK or the file cannot be written.
    QString writeGbkPage(const QString &name, const QString &title, const QString &body)
    {
        QStringEncoder gbk("GBK");
        // The encoder does its work when its result is turned into a byte array, so hasError can
        // be asked only after this statement.
        const QByteArray bytes = gbk(
            QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>").arg(title, body));
        return gbk.hasError() ? QString() : writePage(name, bytes);
    }
    QString writePage(const QString &name, const QByteArray &bytes);
    // Adds no charset declaration of its own; a page that should declare one has to carry it in
    // its html.
    QString writeUtf8Page(const QString &name, const QString &html)
    {
        return writePage(name, html.toUtf8());
    }

    // Shared by all tests and removed with the test object. A page written under a name already
    // used replaces the older one, which the refresh test relies on.
    QTemporaryDir m_dir;
};

// The text the page shows, as the engine decoded it.
static QString shownText(WebBrowser &browser)
{
    QString shown;
    bool done = false;
    // The engine hands the text over later, through the callback. The wait below turns that into
    // an ordinary return value; if no answer comes in time, the result is an empty string.
    browser.page()->toPlainText([&](const QString &text) {
        shown = text;
        done = true;
    });
    waitUntil([&] { return done; });
    // Blank space around the text is cut, so callers can compare with the bare body.
    return shown.trimmed();
}

// Opening for writing empties an existing file first. The file is closed when the function
// returns, so the caller's navigation finds all its bytes on disk. A failed open or a short write
// gives an empty path.
QString tst_WebBrowser::writePage(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

void tst_WebBrowser::initTestCase()
{
    // A failure here makes Qt Test skip all the other slots, which could not write their pages
    // without the folder.
    QVERIFY(m_dir.isValid());
    // What every program does first, before it shows a page.
    vex::PrepareProgram(QStringLiteral("Vexaly"), m_dir.path());
}

// A browser that has shown nothing still answers its questions: empty location and name, not busy,
// no history. None of these calls may create the view as a side effect, hence the second look at
// hasView at the end.
void tst_WebBrowser::constructingLeavesTheEngineAlone()
{
    WebBrowser browser;
    QVERIFY(!browser.hasView());
    QVERIFY(!browser.findChild<QWebEngineView *>());
    QCOMPARE(browser.LocationURL(), QString());
    QCOMPARE(browser.LocationName(), QString());
    QVERIFY(!browser.Busy());
    QVERIFY(!browser.canGoBack());
    // Asking for history before any page must not start the engine either.
    QVERIFY(!browser.GoBack());
    QVERIFY(!browser.Refresh());
    QVERIFY(!browser.hasView());
}

void tst_WebBrowser::showingMakesTheView()
{
    QWidget window;
    auto *browser = new WebBrowser(&window);
    // A child hidden explicitly stays hidden when its parent is shown. That separates the two
    // moments: showing the window makes no view, showing the browser itself does.
    browser->hide();
    window.show();
    QVERIFY(!browser->hasView());
    browser->show();
    QVERIFY(browser->hasView());
    QVERIFY(browser->findChild<QWebEngineView *>());
}

// Both columns are compared in the form QUrl::toString gives, so the expected values for files are
// built through fromLocalFile and not typed out.
void tst_WebBrowser::pathsAndUrlsBecomeWebAddresses_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Only a path is worked out here; the file itself is made in the test function, once for each
    // row.
    const QString cwdFile = QDir::current().absoluteFilePath(QStringLiteral("webaddr-here.html"));
    QTest::addRow("absolute path with Chinese and blank")
        << QStringLiteral("/tmp/预览 页.html")
        << QUrl::fromLocalFile(QStringLiteral("/tmp/预览 页.html")).toString();
    QTest::addRow("file url") << QStringLiteral("file:///tmp/x.html") << QStringLiteral("file:///tmp/x.html");
    QTest::addRow("http url") << QStringLiteral("http://example.com/a?b=1") << QStringLiteral("http://example.com/a?b=1");
    QTest::addRow("https url padded") << QStringLiteral("  https://example.com/  ") << QStringLiteral("https://example.com/");
    // Compare with the last row: a name without a scheme becomes an http address here, but a file
    // address when such a file lies in the working folder.
    QTest::addRow("bare host") << QStringLiteral("www.example.com") << QStringLiteral("http://www.example.com");
    QTest::addRow("empty") << QString() << QStringLiteral("about:blank");
    QTest::addRow("existing relative file") << QStringLiteral("webaddr-here.html")
                                            << QUrl::fromLocalFile(cwdFile).toString();
}

void tst_WebBrowser::pathsAndUrlsBecomeWebAddresses()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The relative row needs a real file, since the same input without one could not be told to be
    // a path.
    QFile here(QStringLiteral("webaddr-here.html"));
    QVERIFY(here.open(QIODevice::WriteOnly));
    here.close();
    const QUrl url = webAddress(input);
    // Removed before the comparison, which returns from the function when it fails and would leave
    // the file in the working folder.
    here.remove();
    QCOMPARE(url.toString(), expected);
}

// Flags are appended after those already set, the sandbox one first, and one that is already there
// is not added again. For example "--lang=zh-CN" for root becomes "--lang=zh-CN --no-sandbox".
// Chromium refuses to run as root with its sandbox on.
void tst_WebBrowser::engineFlagsDropTheSandboxForRootAndGpuOffscreen_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("offscreen");
    QTest::addColumn<QByteArray>("expected");

    QTest::addRow("user on a desktop keeps the sandbox") << QByteArray() << false << false << QByteArray();
    QTest::addRow("user offscreen") << QByteArray() << false << true << QByteArray("--disable-gpu");
    QTest::addRow("root") << QByteArray() << true << false << QByteArray("--no-sandbox");
    QTest::addRow("root offscreen") << QByteArray() << true << true << QByteArray("--no-sandbox --disable-gpu");
    QTest::addRow("other flags kept") << QByteArray("--lang=zh-CN") << true << false
                                      << QByteArray("--lang=zh-CN --no-sandbox");
    QTest::addRow("nothing repeated") << QByteArray("--no-sandbox --disable-gpu") << true << true
                                      << QByteArray("--no-sandbox --disable-gpu");
}

// Root and offscreen are passed in as plain values, so the rows give the same result whatever user
// or display the test runs under.
void tst_WebBrowser::engineFlagsDropTheSandboxForRootAndGpuOffscreen()
{
    QFETCH(QByteArray, existing);
    QFETCH(bool, root);
    QFETCH(bool, offscreen);
    QFETCH(QByteArray, expected);
    QCOMPARE(webEngineFlags(existing, root, offscreen), expected);
}

void tst_WebBrowser::gbkPageWithoutCharsetShowsItsChineseTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    // Two characters are too few for the engine's own guess.
    QTest::addRow("short") << QStringLiteral("心情") << QStringLiteral("ok");
    QTest::addRow("longer") << QStringLiteral("心情预览——特效")
                            << QStringLiteral("中文内容，没有声明字符集。");
}

// The bytes on disk are GBK and nothing in the page says so. Title and body must both come out
// right, and the location must still be the address of the file itself.
void tst_WebBrowser::gbkPageWithoutCharsetShowsItsChineseTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, body);
    const QString path = writeGbkPage(QStringLiteral("gbk.html"), title, body);
    QVERIFY(!path.isEmpty());

    WebBrowser browser;
    QSignalSpy titles(&browser, &WebBrowser::TitleChange);
    QSignalSpy complete(&browser, &WebBrowser::DownloadComplete);
    QVERIFY(browser.Navigate(path));
    QVERIFY(waitLoaded(browser, complete));
    // The title has its own signal, so it is waited for separately instead of being taken as
    // settled when the load ends.
    QVERIFY(waitUntil([&] { return !titles.isEmpty() && titles.last().at(0).toString() == title; }));
    QCOMPARE(browser.LocationName(), title);
    QCOMPARE(browser.LocationURL(), QUrl::fromLocalFile(path).toString());
    QCOMPARE(shownText(browser), body);
}

void tst_WebBrowser::gbkPagesReachedByLinkAndRefreshShowRight()
{
    const QString second = writeGbkPage(QStringLiteral("second.html"), QStringLiteral("第二"), QStringLiteral("二"));
    // The link is relative, so it resolves against the address the first page is shown under. It
    // works only if that address is in the folder of the files.
    const QString first = writeGbkPage(QStringLiteral("linking.html"), QStringLiteral("第一"),
                                       QStringLiteral("<a id=go href='second.html'>下一页</a>"));
    WebBrowser browser;
    QSignalSpy complete(&browser, &WebBrowser::DownloadComplete);
    QVERIFY(browser.Navigate(first));
    QVERIFY(waitLoaded(browser, complete, 1));

    browser.page()->runJavaScript(QStringLiteral("document.getElementById('go').click();"));
    // The click starts the load some time after the script call returns, so Busy alone could still
    // be false for the old page. Waiting for the new title as well rules that out.
    QVERIFY(waitUntil([&] { return browser.LocationName() == u"第二" && !browser.Busy(); }));
    QCOMPARE(browser.LocationURL(), QUrl::fromLocalFile(second).toString());

    QVERIFY(browser.GoBack());
    // Read straight after the request: the location already names the target while the old page
    // may still be showing. The same check after the load shows that the address did not change on
    // the way.
    QCOMPARE(browser.LocationURL(), QUrl::fromLocalFile(first).toString());
    QVERIFY(waitUntil([&] { return browser.LocationName() == u"第一" && !browser.Busy(); }));
    QCOMPARE(browser.LocationURL(), QUrl::fromLocalFile(first).toString());
    QVERIFY(browser.GoForward());
    QCOMPARE(browser.LocationURL(), QUrl::fromLocalFile(second).toString());
    QVERIFY(waitUntil([&] { return browser.LocationName() == u"第二" && !browser.Busy(); }));

    // Refresh shows the file as it reads now.
    QVERIFY(!writeGbkPage(QStringLiteral("second.html"), QStringLiteral("改过"), QStringLiteral("新")).isEmpty());
    QVERIFY(browser.Refresh());
    QVERIFY(waitUntil([&] { return browser.LocationName() == u"改过" && !browser.Busy(); }));
    // The title and the text were both rewritten, so the old body here would mean that a stored
    // copy was shown.
    QCOMPARE(shownText(browser), QStringLiteral("新"));
    QCOMPARE(browser.LocationURL(), QUrl::fromLocalFile(second).toString());
}

void tst_WebBrowser::everyLinkedGbkPageEndsLoadingWhenItIsShownUnderItsFileAddress()
{
    // A chain of pages, each reached by a link: the engine's refusal of the
    // link and the hand-over of the page race each other, more often so the
    // busier the machine is.
    constexpr int kPages = 8;
    QStringList files;
    // Runs from the last page to the first and prepends, so files.at(i) ends up as page i. Page 6
    // links to page7.html; page 7 is the end of the chain and has plain text in place of a link.
    for (int i = kPages - 1; i >= 0; --i) {
        const QString next = i + 1 < kPages ? QStringLiteral("<a id=go href='page%1.html'>下一页</a>").arg(i + 1)
                                            : QStringLiteral("完");
        files.prepend(writeGbkPage(QStringLiteral("page%1.html").arg(i), QStringLiteral("第%1页").arg(i), next));
        QVERIFY(!files.first().isEmpty());
    }
    WebBrowser browser;
    QStringList locationsAtEnd;
    // Notes the location at the very moment a load is reported as finished. Reading it later would
    // miss an end reported too early, under the address of the page before.
    connect(&browser, &WebBrowser::DownloadComplete, this, [&] {
        locationsAtEnd << browser.LocationURL();
    });
    QSignalSpy navigated(&browser, &WebBrowser::NavigateComplete);
    // Collects errors over the whole chain; a link that is taken over by the browser must not show
    // up as a failed navigation.
    QSignalSpy failed(&browser, &WebBrowser::NavigateError);
    QVERIFY(browser.Navigate(files.first()));
    QVERIFY2(waitUntil([&] { return navigated.count() == 1; }), "the first page loaded");

    for (int i = 1; i < kPages; ++i) {
        browser.page()->runJavaScript(QStringLiteral("document.getElementById('go').click();"));
        // The first page accounts for one signal, so after link i the total is i + 1.
        QVERIFY2(waitUntil([&] { return navigated.count() == i + 1; }),
                 qPrintable(QStringLiteral("page %1 loaded after its link").arg(i)));
        const QString address = QUrl::fromLocalFile(files.at(i)).toString();
        QCOMPARE(navigated.last().at(0).toString(), address);
        // The load ended once, when the page was there.
        QCOMPARE(locationsAtEnd.size(), i + 1);
        // Together with the size check this ties the single end of the load to the new page: after
        // the third link there are four entries, and the last is page 3.
        QCOMPARE(locationsAtEnd.last(), address);
        QVERIFY(!browser.Busy());
    }
    QCOMPARE(failed.count(), 0);

    // Back through the history: every entry under its file's address.
    for (int i = kPages - 2; i >= 0; --i) {
        // Starts at page 6, since page 7 is the one in view, and goes down to page 0. The location
        // is checked before the wait, the title after it.
        QVERIFY(browser.GoBack());
        QCOMPARE(browser.LocationURL(), QUrl::fromLocalFile(files.at(i)).toString());
        QVERIFY2(waitUntil([&] { return browser.LocationName() == QStringLiteral("第%1页").arg(i) && !browser.Busy(); }),
                 qPrintable(QStringLiteral("page %1 back in view").arg(i)));
    }
    // The same way forward again, from page 1 to page 7, which shows that going back left the
    // later entries in place.
    for (int i = 1; i < kPages; ++i) {
        QVERIFY(browser.GoForward());
        QCOMPARE(browser.LocationURL(), QUrl::fromLocalFile(files.at(i)).toString());
        QVERIFY2(waitUntil([&] { return browser.LocationName() == QStringLiteral("第%1页").arg(i) && !browser.Busy(); }),
                 qPrintable(QStringLiteral("page %1 forward in view").arg(i)));
    }
}

// An empty charset means that nothing has to be added: the page is plain ASCII, starts with a byte
// order mark or names its charset in a meta tag. Otherwise the bytes decide between GBK and UTF-8.
void tst_WebBrowser::undeclaredPagesGetTheirCharsetFromTheBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("charset");

    QStringEncoder gbk("GBK");
    const QByteArray gbkText = gbk(QStringLiteral("<p>关闭</p>"));
    QTest::addRow("gbk") << gbkText << QByteArray("GBK");
    QTest::addRow("utf-8") << QStringLiteral("<p>关闭</p>").toUtf8() << QByteArray("UTF-8");
    QTest::addRow("ascii") << QByteArray("<p>close</p>") << QByteArray();
    // The mark wins over the bytes behind it, although those are GBK and not valid UTF-8.
    QTest::addRow("utf-8 mark") << (QByteArray("\xEF\xBB\xBF") + gbkText) << QByteArray();
    // Upper case and a missing pair of quotes still count as a declaration. The declared name is
    // not compared with the bytes: big5 stands although the text is GBK.
    QTest::addRow("meta charset") << (QByteArray("<META charset=big5>") + gbkText) << QByteArray();
    QTest::addRow("meta http-equiv")
        << (QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">") + gbkText)
        << QByteArray();
    // The word charset outside a meta tag is ordinary text, so the bytes still decide.
    QTest::addRow("charset only in the text") << (gbkText + "charset=utf-8") << QByteArray("GBK");
}

void tst_WebBrowser::undeclaredPagesGetTheirCharsetFromTheBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, charset);
    QCOMPARE(undeclaredCharset(bytes), charset);
}

void tst_WebBrowser::loadEventsComeInTheOldOrder()
{
    const QString path = writeUtf8Page(QStringLiteral("order.html"),
                                       QStringLiteral("<html><head><meta charset=utf-8><title>t</title></head>"
                                                      "<body><p>x</p></body></html>"));
    WebBrowser browser;
    QStringList events;
    QList<bool> busyAtProgress;
    connect(&browser, &WebBrowser::DownloadBegin, this, [&] { events << QStringLiteral("begin"); });
    connect(&browser, &WebBrowser::ProgressChange, this, [&](int p, int max) {
        events << QStringLiteral("progress %1/%2").arg(p).arg(max);
        // Busy is sampled inside the signal, because after the wait it is already false again.
        busyAtProgress << browser.Busy();
    });
    connect(&browser, &WebBrowser::DownloadComplete, this, [&] { events << QStringLiteral("complete"); });
    connect(&browser, &WebBrowser::NavigateComplete, this, [&](const QString &) { events << QStringLiteral("navigated"); });
    QSignalSpy complete(&browser, &WebBrowser::DownloadComplete);

    QVERIFY(browser.Navigate(path));
    QVERIFY(waitLoaded(browser, complete));
    QTest::qWait(50); // nothing further may follow the end of the load

    // The shortest allowed run is begin, progress 100/100, complete, navigated. The indexes
    // counted from the end below need at least these four.
    QVERIFY2(events.size() >= 4, qPrintable(events.join(u", ")));
    QCOMPARE(events.first(), QStringLiteral("begin"));
    QCOMPARE(events.at(events.size() - 3), QStringLiteral("progress 100/100"));
    QCOMPARE(events.at(events.size() - 2), QStringLiteral("complete"));
    QCOMPARE(events.last(), QStringLiteral("navigated"));
    // Covers what lies between the first event and the last two. With five events these are
    // indexes 1 and 2, and both must be progress reports.
    for (int i = 1; i < events.size() - 2; ++i)
        QVERIFY2(events.at(i).startsWith(u"progress "), qPrintable(events.join(u", ")));
    // The final 100/100 report is included: the browser still counts as busy then and is free only
    // once the load has ended.
    QVERIFY(!busyAtProgress.contains(false));
    QVERIFY(!browser.Busy());
}

void tst_WebBrowser::locationIsTheLocalFileAddress()
{
    // The Chinese file name makes sure that the location is given in readable form, as toString
    // writes it, and not percent-encoded.
    const QString path = writeUtf8Page(QStringLiteral("心情.html"), QStringLiteral("<title>p</title>"));
    WebBrowser browser;
    QSignalSpy complete(&browser, &WebBrowser::DownloadComplete);
    QSignalSpy navigated(&browser, &WebBrowser::NavigateComplete);
    QVERIFY(browser.Navigate(path));
    // Asked for, so already the location before the page arrives.
    QCOMPARE(browser.LocationURL(), QUrl::fromLocalFile(path).toString());
    QVERIFY(waitLoaded(browser, complete));
    QCOMPARE(browser.LocationURL(), QUrl::fromLocalFile(path).toString());
    // One navigation gives one signal, carrying the same address that was reported right after the
    // request.
    QCOMPARE(navigated.count(), 1);
    QCOMPARE(navigated.at(0).at(0).toString(), QUrl::fromLocalFile(path).toString());
}

void tst_WebBrowser::backAndForwardMoveBetweenTwoPages()
{
    const QString a = writeUtf8Page(QStringLiteral("a.html"), QStringLiteral("<title>A</title>a"));
    const QString b = writeUtf8Page(QStringLiteral("b.html"), QStringLiteral("<title>B</title>b"));
    const QString urlA = QUrl::fromLocalFile(a).toString();
    const QString urlB = QUrl::fromLocalFile(b).toString();

    WebBrowser browser;
    QSignalSpy complete(&browser, &WebBrowser::DownloadComplete);
    // Its two arguments are whether going back and going forward are possible, in that order.
    QSignalSpy state(&browser, &WebBrowser::CommandStateChange);
    QVERIFY(browser.Navigate(a));
    QVERIFY(waitLoaded(browser, complete, 1));
    // The blank state before the first page is no history entry, so one page alone gives nothing
    // to go back to.
    QVERIFY(!browser.canGoBack());
    QVERIFY(browser.Navigate(b));
    QVERIFY(waitLoaded(browser, complete, 2));
    QVERIFY(browser.canGoBack());
    QVERIFY(!browser.canGoForward());
    QVERIFY(!state.isEmpty());
    QCOMPARE(state.last(), (QList<QVariant>{true, false}));

    QVERIFY(browser.GoBack());
    // The address box reads the location right after the request.
    QCOMPARE(browser.LocationURL(), urlA);
    // Moves through the history count as loads as well: two navigations, then back as the third
    // and forward as the fourth.
    QVERIFY(waitLoaded(browser, complete, 3));
    QCOMPARE(browser.LocationURL(), urlA);
    QVERIFY(waitUntil([&] { return browser.LocationName() == u"A"; }));
    QVERIFY(!browser.canGoBack());
    QVERIFY(browser.canGoForward());
    QCOMPARE(state.last(), (QList<QVariant>{false, true}));
    // Refused at the first page. The refusal starts no load, or the count of 4 expected after
    // going forward would be reached too soon.
    QVERIFY(!browser.GoBack());

    QVERIFY(browser.GoForward());
    QCOMPARE(browser.LocationURL(), urlB);
    QVERIFY(waitLoaded(browser, complete, 4));
    QCOMPARE(browser.LocationURL(), urlB);
    QVERIFY(!browser.GoForward());
}

// With a single page in the history both requests report failure by their return value and start
// nothing.
void tst_WebBrowser::backAndForwardWithoutHistoryFail()
{
    const QString a = writeUtf8Page(QStringLiteral("only.html"), QStringLiteral("<title>O</title>o"));
    WebBrowser browser;
    QSignalSpy complete(&browser, &WebBrowser::DownloadComplete);
    QVERIFY(browser.Navigate(a));
    QVERIFY(waitLoaded(browser, complete));
    QVERIFY(!browser.GoBack());
    QVERIFY(!browser.GoForward());
    // A failed request leaves the location where it was.
    QCOMPARE(browser.LocationURL(), QUrl::fromLocalFile(a).toString());
}

void tst_WebBrowser::pageClosingItsWindowEndsTheBrowser_data()
{
    QTest::addColumn<bool>("afterAnotherPage");
    // The engine grants the first page of a window its close by itself; after
    // another page it declines, and the browser has to honour it on its own.
    QTest::addRow("first page") << false;
    QTest::addRow("after another page") << true;
}

void tst_WebBrowser::pageClosingItsWindowEndsTheBrowser()
{
    QFETCH(bool, afterAnotherPage);
    const QString first = writeUtf8Page(QStringLiteral("first.html"), QStringLiteral("<title>1</title>1"));
    // The short timer lets the script finish first, so the close comes from a later call and not
    // while the page is still being read.
    const QString closing = writeUtf8Page(QStringLiteral("close.html"),
                                          QStringLiteral("<title>bye</title><script>"
                                                         "setTimeout(function(){ window.close(); }, 10);"
                                                         "</script>"));
    QWidget window;
    auto *browser = new WebBrowser(&window);
    window.resize(400, 300);
    window.show();
    QSignalSpy complete(browser, &WebBrowser::DownloadComplete);
    QSignalSpy closingSpy(browser, &WebBrowser::WindowClosing);
    // The extra page gives the window a history before the closing page arrives, which is the case
    // the second row is about.
    if (afterAnotherPage) {
        QVERIFY(browser->Navigate(first));
        QVERIFY(waitLoaded(*browser, complete, 1));
    }
    QVERIFY(browser->Navigate(closing));
    QVERIFY(waitUntil([&] { return closingSpy.count() == 1; }));

    // Closing is final. The widget still exists as a child of the window, but it refuses each of
    // the requests below, also one for a page that it could show before.
    QVERIFY(browser->isClosed());
    // False at once, although the view widget itself may live a little longer; the wait further
    // down is for the widget.
    QVERIFY(!browser->hasView());
    QVERIFY(!browser->Navigate(first));
    QVERIFY(!browser->GoBack());
    QVERIFY(!browser->Refresh());
    QVERIFY(!browser->Busy());
    QCOMPARE(browser->LocationURL(), QString());
    // The view goes once the engine is out of its call; nothing may crash then.
    QVERIFY(waitUntil([&] { return !browser->findChild<QWebEngineView *>(); }));
    QTest::qWait(50);
    // Taking the view apart afterwards must not announce the closing a second time.
    QCOMPARE(closingSpy.count(), 1);
}

// The close call comes from the page inside the frame. It must not be taken for one from the outer
// page, which owns the window.
void tst_WebBrowser::closingInsideAFrameLeavesTheBrowser()
{
    const QString inner = writeUtf8Page(QStringLiteral("inner.html"),
                                        QStringLiteral("<script>window.close();</script>"));
    const QString outer = writeUtf8Page(QStringLiteral("outer.html"),
                                        QStringLiteral("<title>outer</title><iframe src='inner.html'></iframe>"));
    Q_UNUSED(inner);
    WebBrowser browser;
    QSignalSpy complete(&browser, &WebBrowser::DownloadComplete);
    QSignalSpy closingSpy(&browser, &WebBrowser::WindowClosing);
    QVERIFY(browser.Navigate(outer));
    QVERIFY(waitLoaded(browser, complete));
    // Something that should not happen sends no signal to wait for, so the test gives a late
    // closing a fixed time to show up.
    QTest::qWait(200);
    QCOMPARE(closingSpy.count(), 0);
    QVERIFY(!browser.isClosed());
}

void tst_WebBrowser::scriptPopupOpensOurWindowAndClosesIt()
{
    // The opener reaches bye() through the window handle w that it kept. Neither page declares a
    // charset, so the Chinese title also depends on the popup's bytes being recognised as UTF-8.
    const QString popupPage = writeUtf8Page(QStringLiteral("popup.html"),
                                            QStringLiteral("<title>弹出</title><script>"
                                                           "function bye(){ window.close(); }</script>"));
    const QString opener = writeUtf8Page(QStringLiteral("opener.html"),
                                         QStringLiteral("<title>opener</title><script>"
                                                        "var w = window.open('popup.html', 'p', 'width=320,height=240');"
                                                        "</script>"));
    QWidget window;
    auto *browser = new WebBrowser(&window);
    window.show();
    QSignalSpy popups(browser, &WebBrowser::NewWindow);
    QVERIFY(browser->Navigate(opener));
    QVERIFY(waitUntil([&] { return popups.count() == 1; }));

    // The popup is deleted during the test. The guarded pointer then turns null by itself, where a
    // plain one would dangle.
    QPointer<WebBrowser> popup = popups.at(0).at(0).value<WebBrowser *>();
    QVERIFY(popup);
    QVERIFY(popup->isWindow());
    QVERIFY(popup->isVisible());
    // The pointer is tested first in each round, since the popup could go away while events are
    // handled.
    QVERIFY(waitUntil([&] { return popup && popup->windowTitle() == u"弹出"; }));
    QCOMPARE(popup->LocationURL(), QUrl::fromLocalFile(popupPage).toString());
    // The size comes from the feature string given to window.open.
    QCOMPARE(popup->size(), QSize(320, 240));
    QVERIFY(!browser->isClosed());

    // The opener closes its popup; the popup window goes, the opener stays.
    browser->page()->runJavaScript(QStringLiteral("w.bye();"));
    // Null means that the popup object is deleted, not merely hidden.
    QVERIFY(waitUntil([&] { return popup.isNull(); }));
    QVERIFY(!browser->isClosed());
    QVERIFY(browser->hasView());
}

void tst_WebBrowser::scriptDialogsGoThroughTheProgramBoxesAndErrorsStayInside()
{
    // The title records the answer that confirm returned, so the test can read it from outside. It
    // is set before the call to the missing function, because that error ends the script.
    const QString path = writeUtf8Page(
        QStringLiteral("dialogs.html"),
        QStringLiteral("<meta charset=utf-8><title>start</title><script>"
                       "setTimeout(function(){"
                       "  alert('欢迎光临');"
                       "  var sure = confirm('真的吗？');"
                       "  document.title = 'answer ' + sure;"
                       "  undefinedFunction();"
                       "}, 10);"
                       "</script>"));
    ScriptedBoxes boxes;
    // Answers are used in the order of the boxes: OK goes to the alert and Cancel to the confirm,
    // which makes the script write "answer false".
    boxes.queueAnswer(vbOK);
    boxes.queueAnswer(vbCancel);
    WebBrowser browser;
    QVERIFY(browser.Navigate(path));
    QVERIFY(waitUntil([&] { return browser.LocationName().startsWith(u"answer"); }));
    QCOMPARE(browser.LocationName(), QStringLiteral("answer false"));
    // Shows that both texts arrived as prompts, in order, and that no further box appeared, for
    // instance for the script error.
    QCOMPARE(boxes.prompts(), (QStringList{QStringLiteral("欢迎光临"), QStringLiteral("真的吗？")}));
    QCOMPARE(boxes.boxes().at(0).buttons, int(vbOKOnly));
    QCOMPARE(boxes.boxes().at(1).buttons, int(vbOKCancel));

    // The page's error did not end anything: the browser still navigates.
    QSignalSpy complete(&browser, &WebBrowser::DownloadComplete);
    QVERIFY(browser.Navigate(writeUtf8Page(QStringLiteral("after.html"), QStringLiteral("<title>after</title>"))));
    QVERIFY(waitLoaded(browser, complete));
    QVERIFY(!browser.isClosed());
}

void tst_WebBrowser::enginePagesSpeakChinese_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("notShown");
    // The folder row needs something to list, so one page is put in it; its name is looked for
    // among the shown texts.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("listed")));
    QVERIFY(!writeUtf8Page(QStringLiteral("listed/page.html"), QStringLiteral("<title>p</title>")).isEmpty());
    // The English piece stops before the apostrophe, so it matches whichever kind of apostrophe
    // the text has.
    QTest::addRow("a file that is not there")
        << m_dir.filePath(QStringLiteral("missing.html")) << QStringList{QStringLiteral("无法访问您的文件")}
        << QStringLiteral("couldn");
    QTest::addRow("a folder")
        << m_dir.filePath(QStringLiteral("listed"))
        << QStringList{QStringLiteral("的索引"), QStringLiteral("名称"), QStringLiteral("大小"),
                       QStringLiteral("修改日期"), QStringLiteral("page.html")}
        << QStringLiteral("Index of");
}

void tst_WebBrowser::enginePagesSpeakChinese()
{
    QFETCH(QString, address);
    QFETCH(QStringList, shown);
    QFETCH(QString, notShown);
    WebBrowser browser;
    browser.resize(500, 400);
    browser.show();
    QSignalSpy complete(&browser, &WebBrowser::DownloadComplete);
    QVERIFY(browser.Navigate(address));
    // A missing file must also end its load with the usual signal and leave the browser free.
    QVERIFY2(waitLoaded(browser, complete), "the engine's own page did not finish loading");
    QString text;
    QVERIFY2(waitUntil([&] {
                 // The text is fetched anew in each round, as the page may fill in its words after
                 // the load has ended. The first expected text is the one waited for; the others
                 // are then looked up in the same copy.
                 text = shownText(browser);
                 return text.contains(shown.constFirst());
             }),
             qPrintable(QStringLiteral("waited for \"%1\" in the page, which shows: %2").arg(shown.constFirst(), text)));
    for (const QString &part : shown)
        QVERIFY2(text.contains(part), qPrintable(text));
    // Case is ignored, so the English wording is found however it is capitalised.
    QVERIFY2(!text.contains(notShown, Qt::CaseInsensitive), qPrintable(text));
}

void tst_WebBrowser::rightButtonMenuSpeaksChinese()
{
    WebBrowser browser;
    browser.resize(500, 400);
    browser.show();
    // The click needs a window that is really on screen, so this comes before anything else.
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QSignalSpy complete(&browser, &WebBrowser::DownloadComplete);
    QVERIFY(browser.Navigate(writeUtf8Page(QStringLiteral("menu.html"), QStringLiteral("<title>m</title><p>text</p>"))));
    QVERIFY(waitLoaded(browser, complete));

    // The click goes where the user's pointer lands: the widget that draws the page.
    QWidget *surface = browser.view()->focusProxy();
    QVERIFY(surface);
    QMenu *menu = nullptr;
    // Clicks again only while no menu has been found. The menu may open after the click returns,
    // so each round looks at once, then waits up to two seconds and looks again before a new click
    // is tried.
    QVERIFY2(waitUntil([&] {
                 if (!menu) {
                     QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(200, 200));
                     menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                     if (!menu)
                         waitUntil([&] { return QApplication::activePopupWidget() != nullptr; }, 2000);
                     menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                 }
                 return menu != nullptr;
             }),
             "waited for the right-button menu to open");
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    QStringList items;
    // Separators carry no text and would fail the check for Chinese characters.
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            items << a->text();
    // The texts are copied by now. Closing before the checks keeps a failed one from leaving the
    // menu open.
    menu->close();
    QVERIFY2(items.contains(QStringLiteral("后退")) && items.contains(QStringLiteral("重新加载")),
             qPrintable(items.join(QLatin1Char('|'))));
    // Each entry needs at least one Chinese character, so a single untranslated one fails the
    // test, and the message lists the whole menu.
    for (const QString &item : items)
        QVERIFY2(item.contains(han), qPrintable(items.join(QLatin1Char('|'))));
}

// Written out instead of using QTEST_MAIN, which makes the application object itself and leaves no
// room for a call before it. The engine has to be prepared first, so the order of the first two
// statements must stay.
int main(int argc, char **argv)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    tst_WebBrowser test;
    // The number of failed tests becomes the exit code, so zero means success.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webbrowser.moc"
