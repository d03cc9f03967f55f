// The built programs on a private X display with a window manager, driven
// only by real pointer and key input and judged only by what the screen
// shows and what lands on disk. Each journey runs on a display of its own.

#include "desktoprun.h"
#include "xsession.h"

#include <QDir>
#include <QColor>
#include <QFile>
#include <QtTest>

#include <algorithm>
#include <csignal>

#include <memory>

namespace {

constexpr int kTwipsPerPixel = 15;
QPoint tw(int x, int y) { return QPoint(x / kTwipsPerPixel, y / kTwipsPerPixel); }

// The skinned windows draw their own frame: the caption picture is 48 pixels
// high and the border tiles 10 pixels wide.
const QPoint kSkinnedClient(10, 48);

// A check made inside a helper ends the journey too.
#define CHECKED(call) \
    do { \
        call; \
        if (QTest::currentTestFailed()) \
            return; \
    } while (false)

// How long what a click or a key brings about may take to show, on a
// machine busy with other work.
constexpr int kReacts = 30000;

const QString kMainCaption = QStringLiteral("Vexaly 7.26");
const QString kChooser = QStringLiteral("请选择");
const QString kSettings = QStringLiteral("设置");
const QString kLogin = QStringLiteral("如果没有设置过,密码则为空.");
// The chooser's 完全版 and 确定, inside its frame.
const QPoint kChooserFull = tw(120 + 240 + 200, 60 + 700 + 150);
const QPoint kChooserOk = tw(1800 + 540, 1290 + 180);

// The settings centre's tab pages start below its tab bar.
const QPoint kSettingsPage = kSkinnedClient + tw(60, 60) + QPoint(1, 25);
QPoint settingsTab(int index)
{
    // 音效 密码 高级 其它 窗体风格, as the tab bar lays them out.
    static const int centres[] = {28, 76, 123, 171, 231};
    return kSkinnedClient + QPoint(centres[index], 17);
}

// Places in the full main window, docked as shipped (client coordinates).
const QPoint kEffectPage = kSkinnedClient + tw(0, 360) + QPoint(0, 20);   // below the tab bar
const QPoint kOperationBar = kSkinnedClient + tw(0, 7080);
const QPoint kToolbar = kSkinnedClient + tw(1680, -120);
QPoint effectBarTab(int index) { return kSkinnedClient + QPoint(17 + 35 * index, 34); }
QPoint fileListRow(int row) { return kEffectPage + tw(0, 600) + QPoint(50, 9 + 16 * row); }
const QPoint kCategoryBox = kEffectPage + tw(787, 240 + 157);
const QPoint kLocalPreview = kOperationBar + tw(2520 + 547, 240 + 187);
const QPoint kUndoButton = kToolbar + tw(1680 + 247, 120 + 277);
const QPoint kSaveAsButton = kToolbar + tw(600 + 247, 120 + 277);
const QPoint kRefreshButton = kEffectPage + tw(840 + 307, 3960 + 187);
const QRect kEditor(kSkinnedClient + tw(1680, 600) + QPoint(2, 2), QSize(10215 / kTwipsPerPixel - 6, 6495 / kTwipsPerPixel - 6));
// While a page is previewed the browser and its bar take the whole width.
const QRect kPreviewArea(kSkinnedClient + tw(0, 600), QSize(11805 / kTwipsPerPixel, 6495 / kTwipsPerPixel));
const QPoint kPreviewBar = kSkinnedClient + tw(0, -120 + 120);
const QPoint kCodeButton = kPreviewBar + tw(105 + 307, 120 + 210);
const QPoint kAddressBox = kPreviewBar + tw(2040 + 3862, 190 + 150);

// The seven titles of the caption's menu bar, where the bar draws them in
// the shipped menu font: 文件 编辑 查看 音乐 设置 工具 帮助.
QPoint menuTitle(int index)
{
    static const int centres[] = {118, 170, 223, 276, 329, 381, 435};
    return QPoint(centres[index], 34);
}
const QPoint kFindButton = kEffectPage + tw(840 + 307, 4920 + 187);

// Pixels that differ between two pictures of the same place.
int differingPixels(const QImage &a, const QImage &b, const QRect &area)
{
    int n = 0;
    const QRect r = area.intersected(a.rect()).intersected(b.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

// Pixels that differ between two pictures of a text, where the caret, a line
// one pixel wide that blinks and moves with every click, does not count: a
// differing pixel counts only with a differing one beside it.
int differingTextPixels(const QImage &a, const QImage &b, const QRect &area)
{
    const QRect r = area.intersected(a.rect()).intersected(b.rect());
    const auto differs = [&](int x, int y) { return r.contains(x, y) && a.pixel(x, y) != b.pixel(x, y); };
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += differs(x, y) && (differs(x - 1, y) || differs(x + 1, y));
    }
    return n;
}

QRgb meanColour(const QImage &img, const QRect &area)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    const QRect a = area.intersected(img.rect());
    for (int y = a.top(); y <= a.bottom(); ++y) {
        for (int x = a.left(); x <= a.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++n;
        }
    }
    return n ? qRgb(int(r / n), int(g / n), int(b / n)) : 0;
}

// Lines of text in a list, counted as bands of dark pixels.
int inkRows(const QImage &img, const QRect &area)
{
    int bands = 0;
    bool inBand = false;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        bool ink = false;
        for (int x = r.left(); x <= r.right() && !ink; ++x)
            ink = qGray(img.pixel(x, y)) < 110;
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

// Text boxes as they stand out: bands of rows with a long run of pure white.
QList<QRect> whiteBoxes(const QImage &img, const QRect &area)
{
    QList<QRect> boxes;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        int best = 0, bestStart = 0, run = 0;
        for (int x = r.left(); x <= r.right(); ++x) {
            run = img.pixel(x, y) == qRgb(255, 255, 255) ? run + 1 : 0;
            if (run > best) {
                best = run;
                bestStart = x - run + 1;
            }
        }
        if (best < 80)
            continue;
        const QRect row(bestStart, y, best, 1);
        if (!boxes.isEmpty() && boxes.last().bottom() == y - 1)
            boxes.last() = boxes.last().united(row);
        else
            boxes.append(row);
    }
    return boxes;
}

int stackPosition(const QList<XWindowInfo> &windows, XWindowId id)
{
    for (int i = 0; i < windows.size(); ++i) {
        if (windows.at(i).id == id)
            return i;
    }
    return -1;
}

} // namespace

class tst_Desktop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartSetsPasswordAndNextStartAsksForIt();
    void pickedEffectIsPreviewedEditedUndoneAndSavedAsAFavourite();
    void addressTypedInBrowserBarOpensPage();
    void companionProgramsStartFromTheProgramFolderOnly();
    void searchAssistantStopsWithinASecond();
    void pipetteDragReadsTheScreen();
    void captionMenusOpenByClickAndLetterAndLeaveNoTrace();
    void colourSchemePresetPaintsTheMainWindow();
    void closingAsksAndCancelKeepsEverything();

private:
    // Starts the main program with a password already set and the check off,
    // so that the chooser comes first, and opens the full window from it.
    XWindowInfo startFullWindow();
    XWindowInfo settledWindow(const QString &title);
    bool splashShowing();
    // Opens a menu of the caption by a click on its title and picks the
    // n-th command (1 = the first) with the arrow keys.
    void chooseFromMenu(const XWindowInfo &main, int title, int item);
    // Waits for the companion program to run, checks where, and ends it.
    void expectStartedFromFolder(const QString &program);
    XWindowInfo waitForBox(const QString &title, qint64 pid);

    std::unique_ptr<DesktopRun> m_run;
    QProcess *m_main = nullptr;
};

void tst_Desktop::init()
{
    m_run = std::make_unique<DesktopRun>();
    QVERIFY2(m_run->isValid(), "no private display with a window manager (Xvfb, openbox)");
}

void tst_Desktop::cleanup()
{
    if (QTest::currentTestFailed() && m_run)
        m_run->keepScreenshot(QString::fromLatin1(QTest::currentTestFunction()));
    m_main = nullptr;
    m_run.reset();
}

XWindowInfo tst_Desktop::startFullWindow()
{
    m_run->setIni(QStringLiteral("password"), QStringLiteral("password3"), QStringLiteral("1"));
    m_run->setIni(QStringLiteral("password"), QStringLiteral("password1"), QStringLiteral("1"));
    m_main = m_run->start(QStringLiteral("brolvex"));
    XSession &x = m_run->x();
    const XWindowInfo chooser = x.waitForWindow(kChooser);
    if (!chooser.id)
        return {};
    // 完全版, then 确定.
    x.click(chooser, kChooserFull);
    x.click(chooser, kChooserOk);
    return settledWindow(kMainCaption);
}

XWindowInfo tst_Desktop::settledWindow(const QString &title)
{
    // The main window fits itself to the screen after it shows, and its
    // splash stands over it for two seconds: a user waits for both.
    XSession &x = m_run->x();
    XWindowInfo last;
    int steady = 0;
    waitFor([&] {
        const XWindowInfo now = x.window(title);
        steady = (now.id && now.client == last.client && !splashShowing()) ? steady + 1 : 0;
        last = now;
        return steady >= 3;
    }, 20000, 100);
    return steady >= 3 ? last : XWindowInfo();
}

bool tst_Desktop::splashShowing()
{
    // The borderless splash is known by its size, 5880 x 3750 twips.
    for (const XWindowInfo &w : m_run->x().windows()) {
        if (w.viewable && w.client.size() == QSize(5880, 3750) / kTwipsPerPixel)
            return true;
    }
    return false;
}

XWindowInfo tst_Desktop::waitForBox(const QString &title, qint64 pid)
{
    XWindowInfo box;
    // A user types into a box once it has come up and taken the keys.
    const bool up = waitFor([&] {
        box = m_run->x().window(title);
        return box.id != 0 && box.pid == pid && m_run->x().activeWindow() == box.id;
    }, kReacts);
    return up ? box : XWindowInfo();
}

void tst_Desktop::firstStartSetsPasswordAndNextStartAsksForIt()
{
    XSession &x = m_run->x();
    m_main = m_run->start(QStringLiteral("brolvex"));

    // The splash comes up over the loading main window.
    bool splash = false;
    waitFor([&] {
        splash = splash || splashShowing();
        return splash && x.window(kSettings).id;
    }, 30000);
    QVERIFY2(splash, "the full main window shows its splash");
    // The splash goes by itself; until then it stands over the settings centre.
    const XWindowInfo settings = settledWindow(kSettings);
    QVERIFY(settings.id);
    const XWindowInfo chooser = x.window(kChooser);
    const XWindowInfo main = x.window(kMainCaption);
    QVERIFY2(chooser.id && main.id, "chooser and main window are both up");
    const QList<XWindowInfo> stack = x.windows();
    QVERIFY2(stackPosition(stack, chooser.id) > stackPosition(stack, main.id), "the chooser stands in front of the main window");
    QVERIFY(stackPosition(stack, settings.id) > stackPosition(stack, main.id));

    // 密码: the red notice and two password boxes, none for an old password.
    x.click(settings, settingsTab(1));
    const QRect frame(kSettingsPage + tw(120, 60), QSize(4815, 2280) / kTwipsPerPixel);
    QList<QRect> boxes;
    QVERIFY2(waitFor([&] {
        const QImage shot = x.grab(settings);
        boxes = whiteBoxes(shot, frame);
        return XSession::countNear(shot, frame, qRgb(128, 0, 0), 40) > 20 && boxes.size() == 2;
    }, kReacts), qPrintable(QStringLiteral("the first-password state (%1 password boxes)").arg(boxes.size())));

    // A first password, and the check at start switched on. 确定 stands
    // under the boxes, flush with their right edge.
    x.click(settings, boxes.at(0).center());
    QVERIFY2(x.waitForActive(settings), "the settings centre takes the keys");
    x.type(QStringLiteral("ab12"));
    x.click(settings, boxes.at(1).center());
    x.type(QStringLiteral("ab12"));
    x.click(settings, QPoint(boxes.at(1).right() - 1000 / 2 / kTwipsPerPixel, boxes.at(1).center().y() + 32));
    QVERIFY(waitForBox(QStringLiteral("修改密码"), main.pid).id);
    x.key(QStringLiteral("Return"));
    QVERIFY(x.waitForNoWindow(QStringLiteral("修改密码")));
    QCOMPARE(m_run->ini(QStringLiteral("password"), QStringLiteral("password3")), QStringLiteral("1"));
    const QString digest = m_run->ini(QStringLiteral("password"), QStringLiteral("password2"));
    QVERIFY(!digest.isEmpty() && !digest.contains(QStringLiteral("ab12")));
    x.click(settings, kSettingsPage + tw(120 + 240, 2400 + 1620) + QPoint(7, 8));
    QTRY_COMPARE_WITH_TIMEOUT(m_run->ini(QStringLiteral("password"), QStringLiteral("password1")), QStringLiteral("0"), kReacts);

    // Close the settings centre, take the chooser's default, close the program.
    x.click(settings, QPoint(settings.client.width() - 15, 15));
    QVERIFY(x.waitForNoWindow(kSettings));
    x.click(chooser, kChooserOk);
    QVERIFY(x.waitForNoWindow(kChooser));
    x.click(main, QPoint(main.client.width() - 15, 15));
    QVERIFY(waitForBox(QStringLiteral("Vexaly"), main.pid).id);
    x.key(QStringLiteral("Return"));
    QVERIFY(m_main->waitForFinished(kReacts));

    // The next start asks for the password.
    m_main = m_run->start(QStringLiteral("brolvex"));
    XWindowInfo login = x.waitForWindow(kLogin);
    QVERIFY(login.id);
    QVERIFY(!x.window(kChooser).id);
    const QPoint passwordBox = tw(120 + 1320 + 840, 60 + 870 + 172);
    x.click(login, passwordBox);
    QVERIFY2(x.waitForActive(login), "the login window takes the keys");
    x.type(QStringLiteral("ab13\n"));
    QVERIFY2(waitForBox(QStringLiteral("登录"), login.pid).id, "a wrong password is refused");
    x.key(QStringLiteral("Return"));
    QVERIFY(x.waitForNoWindow(QStringLiteral("登录")));
    QVERIFY(x.window(kLogin).id);
    // The refused text is selected, so typing replaces it.
    x.type(QStringLiteral("ab12\n"));
    const XWindowInfo chooser2 = x.waitForWindow(kChooser);
    QVERIFY2(chooser2.id, "the right password opens the chooser");
    QVERIFY(x.waitForNoWindow(kLogin));
    x.click(chooser2, kChooserFull);
    x.click(chooser2, kChooserOk);
    QVERIFY(x.waitForWindow(kMainCaption).id);
}

void tst_Desktop::pickedEffectIsPreviewedEditedUndoneAndSavedAsAFavourite()
{
    XSession &x = m_run->x();
    // An effect of our own, first in its category by name, whose page paints
    // a colour nothing else on the screen has.
    QFile effect(m_run->file(QStringLiteral("html/最新/时间/0clock.htm")));
    QVERIFY(effect.open(QIODevice::WriteOnly));
    effect.write("{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}\n"
                 "\\pard\\f0\\fs18 <html><body style=\"margin:0\">\\par\n"
                 "<canvas id=\"c\" width=\"400\" height=\"300\"></canvas>\\par\n"
                 "<script>\\par\n"
                 "var g = document.getElementById('c').getContext('2d');\\par\n"
                 "g.fillStyle = '#1e90ff'; g.fillRect(0, 0, 400, 300);\\par\n"
                 "</script></body></html>\\par\n}\n");
    effect.close();
    const XWindowInfo main = startFullWindow();
    QVERIFY(main.id);

    // 时间特效, the eighth category, picked from the box's list.
    x.click(main, kCategoryBox);
    QVERIFY(waitFor([&] { return !x.popups().isEmpty(); }, kReacts));
    for (int i = 0; i < 7; ++i)
        x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    QVERIFY(waitFor([&] { return x.popups().isEmpty(); }, kReacts));
    // Our effect into the editor.
    x.click(main, fileListRow(0));
    QVERIFY2(waitFor([&] { return inkRows(x.grab(main), kEditor) >= 5; }, kReacts), "the effect's code is in the editor");

    // The page runs: its script paints the canvas.
    x.click(main, kLocalPreview);
    QVERIFY2(waitFor([&] {
        return XSession::countNear(x.grab(main), kPreviewArea, qRgb(0x1e, 0x90, 0xff), 4) > 20000;
    }, 30000), "the previewed page draws");

    x.click(main, kCodeButton);
    QVERIFY(waitFor([&] { return inkRows(x.grab(main), kEditor) >= 5; }, kReacts));
    const QPoint endOfFirstLine = kEditor.topLeft() + QPoint(kEditor.width() / 2, 7);
    x.click(main, endOfFirstLine);
    const QImage before = x.grab(main);
    x.type(QStringLiteral("Qz9"));
    QVERIFY(waitFor([&] { return differingPixels(before, x.grab(main), kEditor) > 40; }, kReacts));
    for (int i = 0; i < 3; ++i)
        x.click(main, kUndoButton);
    QVERIFY2(waitFor([&] { return differingTextPixels(before, x.grab(main), kEditor) < 30; }, kReacts),
             "undo puts the text back as it was");

    // 另存 through the save dialog, into the favourites folder.
    x.click(main, kSaveAsButton);
    const XWindowInfo dialog = waitForBox(QStringLiteral("另存为"), main.pid);
    QVERIFY2(dialog.id, "the save dialog comes up");
    const QString target = m_run->file(QStringLiteral("html/用户自添加/我的画布.rtf"));
    x.key(QStringLiteral("ctrl+a"));
    x.type(target + QLatin1Char('\n'));
    QVERIFY2(x.waitForNoWindow(QStringLiteral("另存为")), "the save dialog and its frame leave the screen");
    QVERIFY(waitFor([&] { return QFile::exists(target); }, kReacts));
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    QVERIFY(content.startsWith("{\\rtf"));
    QVERIFY(content.contains("getContext"));
    QVERIFY(!content.contains("Qz9"));

    // The favourites list shows it after its refresh: one line more.
    x.click(main, effectBarTab(2));
    const QRect list(kEffectPage + tw(0, 240) + QPoint(3, 3), QSize(1605 / kTwipsPerPixel - 20, 3510 / kTwipsPerPixel - 22));
    const int favourites = QDir(m_run->file(QStringLiteral("html/用户自添加"))).entryList(QDir::Files).size();
    QVERIFY(waitFor([&] { return inkRows(x.grab(main), list) == favourites - 1; }, kReacts));
    x.click(main, kRefreshButton);
    QVERIFY2(waitFor([&] { return inkRows(x.grab(main), list) == favourites; }, kReacts), "the list shows the saved favourite");
}

void tst_Desktop::addressTypedInBrowserBarOpensPage()
{
    XSession &x = m_run->x();
    const QString page = m_run->scratch() + QStringLiteral("/page.html");
    QFile f(page);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<html><head><meta charset=\"utf-8\"><title>\xe6\xa1\x8c\xe9\x9d\xa2\xe4\xb9\x8b\xe9\xa1\xb5</title></head>"
            "<body>page</body></html>");
    f.close();
    const XWindowInfo main = startFullWindow();
    QVERIFY(main.id);

    // The browser bar comes with the local preview.
    x.click(main, kLocalPreview);
    // A user types once the preview's page is there: its title in the caption.
    QVERIFY2(waitFor([&] {
        const QList<XWindowInfo> windows = x.windows();
        return std::any_of(windows.begin(), windows.end(), [](const XWindowInfo &w) {
            return w.title.endsWith(QStringLiteral("---本地浏览器"));
        });
    }, kReacts), "the previewed page is shown");
    x.click(main, kAddressBox);
    x.key(QStringLiteral("ctrl+a"));
    x.type(QUrl::fromLocalFile(page).toString());
    x.key(QStringLiteral("Return"));
    QVERIFY2(x.waitForWindow(QStringLiteral("桌面之页---本地浏览器"), kReacts).id,
             "Enter in the address box opens the page, whose title is in the caption");
}

void tst_Desktop::chooseFromMenu(const XWindowInfo &main, int title, int item)
{
    XSession &x = m_run->x();
    x.click(main, menuTitle(title));
    QVERIFY(waitFor([&] { return !x.popups().isEmpty(); }, kReacts));
    for (int i = 0; i < item; ++i)
        x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    QVERIFY(waitFor([&] { return x.popups().isEmpty(); }, kReacts));
}

void tst_Desktop::expectStartedFromFolder(const QString &program)
{
    QList<qint64> pids;
    QVERIFY2(waitFor([&] {
        pids = m_run->processesOf(program);
        return !pids.isEmpty();
    }, kReacts), qPrintable(program + QStringLiteral(" runs")));
    QCOMPARE(DesktopRun::workingFolderOf(pids.first()), QFileInfo(m_run->appDir()).canonicalFilePath());
    for (qint64 pid : pids)
        ::kill(pid_t(pid), SIGKILL);
    QVERIFY(waitFor([&] { return m_run->processesOf(program).isEmpty(); }, kReacts));
}

void tst_Desktop::companionProgramsStartFromTheProgramFolderOnly()
{
    XSession &x = m_run->x();
    // Programs of the same names on PATH, which leave a mark when they run.
    const QString bin = m_run->scratch() + QStringLiteral("/bin");
    const QString marker = m_run->scratch() + QStringLiteral("/ran-from-path");
    QVERIFY(QDir().mkpath(bin));
    for (const QString &name : {QStringLiteral("parvent"), QStringLiteral("Moravine"), QStringLiteral("color")}) {
        QFile script(bin + QLatin1Char('/') + name);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$0\" >> '" + marker.toUtf8() + "'\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    QProcessEnvironment env = m_run->environment();
    env.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    m_run->setIni(QStringLiteral("password"), QStringLiteral("password3"), QStringLiteral("1"));
    m_main = m_run->start(QStringLiteral("brolvex"), env);
    const XWindowInfo chooser = x.waitForWindow(kChooser);
    QVERIFY(chooser.id);
    x.click(chooser, kChooserOk);
    const XWindowInfo main = settledWindow(kMainCaption);
    QVERIFY(main.id);

    // 工具: 搜索助手, 屏幕取色, 文本转换器; the effects tab's 查找.
    CHECKED(chooseFromMenu(main, 5, 1));
    CHECKED(expectStartedFromFolder(QStringLiteral("Kelvaro")));
    CHECKED(chooseFromMenu(main, 5, 3));
    CHECKED(expectStartedFromFolder(QStringLiteral("color")));
    CHECKED(chooseFromMenu(main, 5, 5));
    CHECKED(expectStartedFromFolder(QStringLiteral("parvent")));
    x.click(main, fileListRow(0));
    x.click(main, kFindButton);
    CHECKED(expectStartedFromFolder(QStringLiteral("Tassomy")));
    QVERIFY(!QFile::exists(marker));

    // Without the converter in the folder, the one on PATH is not started.
    QVERIFY(QFile::remove(m_run->file(QStringLiteral("parvent"))));
    struct Case { int item; QRgb icon; const char *what; };
    const Case cases[] = {
        {5, qRgb(220, 40, 40), "the converter's failure carries the error icon"},
        {4, qRgb(255, 255, 0), "the notepad's failure carries the warning icon"},
    };
    for (const Case &c : cases) {
        CHECKED(chooseFromMenu(main, 5, c.item));
        const XWindowInfo box = waitForBox(QStringLiteral("Vexaly"), main.pid);
        QVERIFY2(box.id, "没有找到 is reported");
        QVERIFY2(waitFor([&] { return XSession::countNear(x.grab(box), x.grab(box).rect(), c.icon, 45) > 30; }, 3000),
                 c.what);
        x.key(QStringLiteral("Return"));
        QVERIFY(x.waitForNoWindow(QStringLiteral("Vexaly")));
    }
    QVERIFY(m_run->processesOf(QStringLiteral("parvent")).isEmpty());
    QVERIFY2(!QFile::exists(marker), "nothing on PATH was started");
}

void tst_Desktop::searchAssistantStopsWithinASecond()
{
    XSession &x = m_run->x();
    // A tree of its own on the volume that is searched, so that the walk
    // takes seconds wherever the suite runs.
    const QString tree = m_run->file(QStringLiteral("tree"));
    for (int a = 0; a < 40; ++a) {
        for (int b = 0; b < 40; ++b) {
            const QString folder = QStringLiteral("%1/%2/%3").arg(tree).arg(a).arg(b);
            QVERIFY(QDir().mkpath(folder));
            for (int f = 0; f < 8; ++f) {
                QFile page(QStringLiteral("%1/page%2.htm").arg(folder).arg(f));
                QVERIFY(page.open(QIODevice::WriteOnly));
            }
        }
    }
    m_run->start(QStringLiteral("Kelvaro"));
    const XWindowInfo w = x.waitForWindow(QStringLiteral("Vexaly之\"Kelvaro\""));
    QVERIFY(w.id);
    const QRect status(tw(180, 6330), QSize(7995, 960) / kTwipsPerPixel);
    const QRect hits(tw(120, 1140), QSize(8115, 5040) / kTwipsPerPixel);
    const QRgb searching = qRgb(0, 0, 255);
    const QRgb ended = qRgb(0, 255, 0);
    auto shows = [&](const QImage &img, QRgb colour) { return XSession::countNear(img, status, colour, 60) > 20; };

    // The walk covers the whole volume, where other programs come and go:
    // a folder that vanishes under it ends it early, as it should, and the
    // walk itself takes only a second or so. A search that ended before it
    // was seen running is not one to stop: start again.
    bool running = false;
    for (int attempt = 0; attempt < 10 && !running; ++attempt) {
        x.click(w, tw(120 + 637, 600 + 202));   // 开始搜索
        QVERIFY2(waitFor([&] {
            const QImage now = x.grab(w);
            return shows(now, searching) || shows(now, ended);
        }, kReacts), "the status shows the search");
        // The window paints while the walk goes on: the running status is
        // on screen before the walk has ended.
        const QImage now = x.grab(w);
        running = shows(now, searching) && !shows(now, ended);
    }
    // Where the whole volume is walked faster than anyone could click, there
    // is no running search to stop; the search's own tests stop one with the
    // real event loop.
    if (!running)
        QSKIP("every search of this volume ended by itself before it could be stopped");

    // 停止搜索, pressed and released like a click.
    x.moveTo(w.client.topLeft() + tw(2850 + 637, 600 + 202));
    x.press();
    x.release();
    QElapsedTimer sinceClick;
    sinceClick.start();
    QVERIFY2(waitFor([&] { return shows(x.grab(w), ended); }, 1000, 20),
             qPrintable(QStringLiteral("the search ends within a second of the click (waited %1 ms)").arg(sinceClick.elapsed())));
    const QImage stopped = x.grab(w);
    QThread::msleep(600);
    QCOMPARE(differingPixels(stopped, x.grab(w), hits), 0);
}

void tst_Desktop::pipetteDragReadsTheScreen()
{
    XSession &x = m_run->x();
    const QRgb known = qRgb(18, 200, 77);
    const QRect patch(700, 500, 160, 120);
    x.showPatch(patch, known);
    QVERIFY(waitFor([&] { return x.grab(patch).pixel(80, 60) == known; }, kReacts));

    m_run->start(QStringLiteral("color"));
    const XWindowInfo w = x.waitForWindow(QStringLiteral("Vexaly---屏幕取色"));
    QVERIFY(w.id);
    const QRect swatch(tw(1200, 480) + QPoint(3, 3), QSize(3015, 495) / kTwipsPerPixel - QSize(6, 6));
    QVERIFY(waitFor([&] { return XSession::countNear(x.grab(w), swatch, known, 0) == 0; }, kReacts));

    // Press on the pipette, drag across the screen onto the patch, let go.
    const QPoint from = w.client.topLeft() + tw(240 + 247, 480 + 247);
    const QPoint to = patch.center();
    x.moveTo(from);
    x.press();
    for (int step = 1; step <= 12; ++step)
        x.moveTo(from + (to - from) * step / 12);
    x.release();
    QVERIFY2(waitFor([&] {
        return XSession::countNear(x.grab(w), swatch, known, 0) > swatch.width() * swatch.height() * 9 / 10;
    }, kReacts), "the preview swatch shows the colour under the pipette");
}

void tst_Desktop::captionMenusOpenByClickAndLetterAndLeaveNoTrace()
{
    XSession &x = m_run->x();
    const XWindowInfo main = startFullWindow();
    QVERIFY(main.id);
    // The lower half of the caption between its ornaments holds the bar.
    const QRect bar(90, 30, main.client.width() - 101 - 90, 17);
    const QPoint away = main.client.topLeft() + kEditor.center();
    x.moveTo(away);
    const QImage idle = x.grab(main);
    auto popupBelowBar = [&] {
        const QList<XWindowInfo> p = x.popups();
        // It opens right under its bar item, within the caption's lower half.
        return p.size() == 1 && p.first().client.top() >= main.client.top() + 24
               && p.first().client.top() <= main.client.top() + 50;
    };
    auto leftNoTrace = [&](const char *how, int title) {
        x.moveTo(away);
        const bool gone = waitFor([&] { return x.popups().isEmpty(); }, 3000);
        const bool same = waitFor([&] { return differingPixels(idle, x.grab(main), bar) == 0; }, 2000);
        return QStringLiteral("%1 of menu %2: %3%4").arg(QLatin1String(how)).arg(title)
                   .arg(gone ? QString() : QStringLiteral("a popup stays mapped; "))
                   .arg(same ? QString() : QStringLiteral("the bar item does not look as before"));
    };

    const char letters[] = {'f', 'e', 'c', 'm', 's', 't', 'h'};
    for (int title = 0; title < 7; ++title) {
        x.click(main, menuTitle(title));
        QVERIFY2(waitFor(popupBelowBar, kReacts), qPrintable(QStringLiteral("a click opens menu %1").arg(title)));
        x.moveTo(away);
        QVERIFY2(waitFor([&] { return differingPixels(idle, x.grab(main), bar) > 20; }, 2000),
                 "the bar item looks pressed while its menu is open");
        x.key(QStringLiteral("Escape"));
        QString trace = leftNoTrace("a click", title);
        QVERIFY2(trace.endsWith(QStringLiteral(": ")), qPrintable(trace));

        x.key(QStringLiteral("alt+") + QLatin1Char(letters[title]));
        QVERIFY2(waitFor(popupBelowBar, kReacts), qPrintable(QStringLiteral("Alt+%1 opens menu %2").arg(letters[title]).arg(title)));
        QVERIFY(waitFor([&] { return differingPixels(idle, x.grab(main), bar) > 20; }, 2000));
        x.key(QStringLiteral("Escape"));
        trace = leftNoTrace("Alt with the letter", title);
        QVERIFY2(trace.endsWith(QStringLiteral(": ")), qPrintable(trace));
    }

    // 文件 > 新建, chosen with the pointer, brings the template into the editor.
    const QImage editorBefore = x.grab(main);
    x.click(main, menuTitle(0));
    QVERIFY(waitFor(popupBelowBar, kReacts));
    x.click(x.popups().first().client.topLeft() + QPoint(40, 10));
    const QString trace = leftNoTrace("a command chosen in", 0);
    QVERIFY2(trace.endsWith(QStringLiteral(": ")), qPrintable(trace));
    QVERIFY(waitFor([&] { return differingPixels(editorBefore, x.grab(main), kEditor) > 50; }, kReacts));

    // 帮助 > 关于, the last item, opens its modal box; the bar is clean once it closes.
    x.click(main, menuTitle(6));
    QVERIFY(waitFor(popupBelowBar, kReacts));
    const QRect helpMenu = x.popups().first().client;
    x.click(QPoint(helpMenu.left() + 40, helpMenu.bottom() - 10));
    QVERIFY(waitForBox(QStringLiteral("关于《Vexaly》"), main.pid).id);
    x.key(QStringLiteral("Escape"));
    QVERIFY(x.waitForNoWindow(QStringLiteral("关于《Vexaly》")));
    const QString afterAbout = leftNoTrace("a command chosen in", 6);
    QVERIFY2(afterAbout.endsWith(QStringLiteral(": ")), qPrintable(afterAbout));

    // A press on the caption's icon opens the window menu.
    x.moveTo(main.client.topLeft() + QPoint(27, 27));
    x.press();
    x.release();
    QVERIFY2(waitFor([&] { return !x.popups().isEmpty(); }, kReacts), "the caption icon opens the window menu");
    x.key(QStringLiteral("Escape"));
    QVERIFY(waitFor([&] { return x.popups().isEmpty(); }, 3000));
}

void tst_Desktop::colourSchemePresetPaintsTheMainWindow()
{
    XSession &x = m_run->x();
    const XWindowInfo main = startFullWindow();
    QVERIFY(main.id);
    // 设置 on the toolbar opens the settings centre on its 窗体风格 tab; 古典.
    x.click(main, kToolbar + tw(5400 + 247, 120 + 277));
    const XWindowInfo settings = x.waitForWindow(kSettings);
    QVERIFY(settings.id);
    x.click(settings, kSettingsPage + tw(120 + 240 + 900 + 100, 60 + 300 + 150));
    QTRY_COMPARE_WITH_TIMEOUT(m_run->ini(QStringLiteral("文本背景颜色"), QStringLiteral("按钮背景颜色")),
                              QStringLiteral("6523072"), kReacts);
    x.click(settings, QPoint(settings.client.width() - 15, 15));
    QVERIFY(x.waitForNoWindow(kSettings));
    x.moveTo(main.client.topLeft() + QPoint(main.client.width() / 2, 10));

    // 古典: text areas 9547989, buttons 6523072 (&HBBGGRR).
    const QRgb text = qRgb(0xD5, 0xB0, 0x91);
    const QRgb button = qRgb(0xC0, 0x88, 0x63);
    auto filled = [&](const QRect &area, int percent) {
        return XSession::countNear(x.grab(main), area, text, 3) > area.width() * area.height() * percent / 100;
    };
    QVERIFY2(waitFor([&] { return filled(kEditor, 90); }, kReacts), "the editor is painted in the scheme");
    // Inside each list, clear of its scroll bars: the background between and
    // below the names is most of it, however many names it holds.
    struct List { int tab; QRect area; const char *name; };
    const QSize listInside(1605 / kTwipsPerPixel - 24, 3150 / kTwipsPerPixel - 24);
    const List lists[] = {
        {1, QRect(kEffectPage + tw(0, 600) + QPoint(3, 3), listInside), "the effects list"},
        {2, QRect(kEffectPage + tw(0, 240) + QPoint(3, 3), listInside), "the favourites list"},
        {0, QRect(kEffectPage + tw(0, 600) + QPoint(3, 3), listInside), "the materials list"},
    };
    for (const List &l : lists) {
        x.click(main, effectBarTab(l.tab));
        QVERIFY2(waitFor([&] { return filled(l.area, 45); }, 3000), qPrintable(QStringLiteral("%1 is painted in the scheme").arg(QLatin1String(l.name))));
    }
    // Buttons of the operation bar and the favourites tab: their faces are
    // the scheme's button colour, give or take the style's shading.
    x.click(main, effectBarTab(2));
    struct Button { QRect area; const char *name; };
    const Button buttons[] = {
        {QRect(kOperationBar + tw(2520, 240), QSize(1095, 375) / kTwipsPerPixel), "本地预览"},
        {QRect(kOperationBar + tw(1320, 240), QSize(1095, 375) / kTwipsPerPixel), "HTML代码"},
        {QRect(kEffectPage + tw(840, 3960), QSize(615, 375) / kTwipsPerPixel), "刷新 of the favourites"},
    };
    for (const Button &b : buttons) {
        QRgb mean = 0;
        const bool painted = waitFor([&] {
            mean = meanColour(x.grab(main), b.area);
            // The style shades the face lighter and darker: the hue stays,
            // and the face is clearly coloured, not the grey of no scheme.
            const QColor face(mean), wanted(button);
            return qAbs(face.hsvHue() - wanted.hsvHue()) <= 12
                   && face.hsvSaturationF() >= wanted.hsvSaturationF() / 2;
        }, 3000);
        QVERIFY2(painted, qPrintable(QStringLiteral("the button %1 is painted in the scheme (its face averages #%2)")
                                         .arg(QString::fromUtf8(b.name)).arg(mean & 0xffffff, 6, 16, QLatin1Char('0'))));
    }
}

void tst_Desktop::closingAsksAndCancelKeepsEverything()
{
    XSession &x = m_run->x();
    XWindowInfo main = startFullWindow();
    QVERIFY(main.id);
    // Loading granted the search program its permit and marked the run as unfinished.
    QTRY_COMPARE_WITH_TIMEOUT(m_run->ini(QStringLiteral("自动备份"), QStringLiteral("pnod")), QStringLiteral("1"), kReacts);
    QCOMPARE(m_run->ini(QStringLiteral("自动备份"), QStringLiteral("ff")), QStringLiteral("0"));

    // The close box at the right end of the caption.
    const QPoint closeBox(main.client.width() - 15, 15);
    x.click(main, closeBox);
    XWindowInfo question = waitForBox(QStringLiteral("Vexaly"), main.pid);
    QVERIFY2(question.id, "closing asks first");
    x.key(QStringLiteral("Escape"));
    QVERIFY(x.waitForNoWindow(QStringLiteral("Vexaly")));
    QVERIFY(x.window(kMainCaption).id);
    QVERIFY(m_run->processesOf(QStringLiteral("brolvex")).contains(m_main->processId()));
    QCOMPARE(m_run->ini(QStringLiteral("自动备份"), QStringLiteral("ff")), QStringLiteral("0"));
    QCOMPARE(m_run->ini(QStringLiteral("自动备份"), QStringLiteral("pnod")), QStringLiteral("1"));

    x.click(main, closeBox);
    question = waitForBox(QStringLiteral("Vexaly"), main.pid);
    QVERIFY(question.id);
    x.key(QStringLiteral("Return"));
    QVERIFY(m_main->waitForFinished(15000));
    QVERIFY(!x.window(kMainCaption).id);
    QCOMPARE(m_run->ini(QStringLiteral("自动备份"), QStringLiteral("ff")), QStringLiteral("1"));
    QCOMPARE(m_run->ini(QStringLiteral("自动备份"), QStringLiteral("pnod")), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(tst_Desktop)
#include "tst_desktop.moc"
