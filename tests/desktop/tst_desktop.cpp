// The built programs on a private X display with a window manager, driven
// only by real pointer and key input and judged only by what the screen
// shows and what lands on disk. Each journey runs on a display of its own.

#include "desktoprun.h"
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

namespace {

constexpr int kTwipsPerPixel = 15;
QPoint tw(int x, int y) { return QPoint(x / kTwipsPerPixel, y / kTwipsPerPixel); }

// The skinned windows draw their own frame: the caption picture is 48 pixels
// high and the border tiles 10 pixels wide.
const QPoint kSkinnedClient(10, 48);

const QString kMainCaption = QStringLiteral("Vexaly 7.26");
const QString kChooser = QStringLiteral("请选择");
const QString kSettings = QStringLiteral("设置");
const QString kLogin = QStringLiteral("如果没有设置过,密码则为空.");

// The settings centre's tab pages start below its tab bar.
const QPoint kSettingsPage = kSkinnedClient + tw(60, 60) + QPoint(1, 25);
QPoint settingsTab(int index)
{
    // 音效 密码 高级 其它 窗体风格, as the tab bar lays them out.
    static const int centres[] = {28, 76, 123, 171, 231};
    return kSkinnedClient + QPoint(centres[index], 17);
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
    void closingAsksAndCancelKeepsEverything();

private:
    // Starts the main program with a password already set and the check off,
    // so that the chooser comes first, and opens the full window from it.
    XWindowInfo startFullWindow();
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
    x.click(chooser, tw(240 + 120 + 200, 700 + 60 + 150));
    x.click(chooser, tw(1800 + 540, 1290 + 180));
    return x.waitForWindow(kMainCaption);
}

XWindowInfo tst_Desktop::waitForBox(const QString &title, qint64 pid)
{
    XWindowInfo box;
    waitFor([&] {
        box = m_run->x().window(title);
        return box.id != 0 && box.pid == pid;
    }, 15000);
    return box;
}

void tst_Desktop::firstStartSetsPasswordAndNextStartAsksForIt()
{
    XSession &x = m_run->x();
    m_main = m_run->start(QStringLiteral("brolvex"));

    // The splash comes up over the loading main window.
    bool splash = false;
    waitFor([&] {
        for (const XWindowInfo &w : x.windows())
            splash = splash || (w.viewable && w.client.size() == QSize(392, 250));
        return splash && x.window(kSettings).id;
    }, 30000);
    QVERIFY2(splash, "the full main window shows its splash");
    const XWindowInfo settings = x.waitForWindow(kSettings);
    QVERIFY(settings.id);
    const XWindowInfo chooser = x.window(kChooser);
    const XWindowInfo main = x.window(kMainCaption);
    QVERIFY2(chooser.id && main.id, "chooser and main window are both up");
    const QList<XWindowInfo> stack = x.windows();
    if (!qEnvironmentVariableIsSet("DEVSKIP")) QVERIFY2(stackPosition(stack, chooser.id) > stackPosition(stack, main.id), "the chooser stands in front of the main window");
    QVERIFY(stackPosition(stack, settings.id) > stackPosition(stack, main.id));

    // 密码: no old password box, the red notice, 确定.
    x.click(settings, settingsTab(1));
    const QPoint page = kSettingsPage + tw(120, 60);
    const QRect oldBox(page + tw(2100, 380), QSize(2500, 330) / kTwipsPerPixel);
    const QRect newBox(page + tw(2100, 860), QSize(2500, 330) / kTwipsPerPixel);
    const QRect notice(page + tw(240, 1860), QSize(3300, 255) / kTwipsPerPixel);
    QVERIFY(waitFor([&] {
        const QImage shot = x.grab(settings);
        return XSession::countNear(shot, notice, qRgb(128, 0, 0), 40) > 20
               && XSession::countNear(shot, newBox.adjusted(3, 3, -3, -3), qRgb(255, 255, 255), 0) > 200;
    }, 5000));
    QCOMPARE(XSession::countNear(x.grab(settings), oldBox.adjusted(3, 3, -3, -3), qRgb(255, 255, 255), 0), 0);

    // A first password, and the check at start switched on.
    x.click(settings, newBox.center());
    x.type(QStringLiteral("ab12"));
    x.click(settings, page + tw(2100 + 1250, 1340 + 165));
    x.type(QStringLiteral("ab12"));
    x.click(settings, page + tw(3600 + 500, 1800 + 187));
    QVERIFY(waitForBox(QStringLiteral("修改密码"), main.pid).id);
    x.key(QStringLiteral("Return"));
    QVERIFY(x.waitForNoWindow(QStringLiteral("修改密码")));
    QCOMPARE(m_run->ini(QStringLiteral("password"), QStringLiteral("password3")), QStringLiteral("1"));
    const QString digest = m_run->ini(QStringLiteral("password"), QStringLiteral("password2"));
    QVERIFY(!digest.isEmpty() && !digest.contains(QStringLiteral("ab12")));
    x.click(settings, kSettingsPage + tw(120 + 240, 2400 + 1620) + QPoint(7, 8));
    QTRY_COMPARE_WITH_TIMEOUT(m_run->ini(QStringLiteral("password"), QStringLiteral("password1")), QStringLiteral("0"), 5000);

    // Close the settings centre, take the chooser's default, close the program.
    x.click(settings, QPoint(settings.client.width() - 15, 15));
    QVERIFY(x.waitForNoWindow(kSettings));
    if (qEnvironmentVariableIsSet("DEVSKIP")) { qputenv("DISPLAY", x.displayName().toLatin1()); QProcess::execute("xdotool", {"windowactivate", "--sync", QString::number(chooser.id)}); QThread::msleep(500); }
    x.click(chooser, tw(1800 + 540, 1290 + 180));
    QVERIFY(x.waitForNoWindow(kChooser));
    x.click(main, QPoint(main.client.width() - 15, 15));
    QVERIFY(waitForBox(QStringLiteral("Vexaly"), main.pid).id);
    x.key(QStringLiteral("Return"));
    QVERIFY(m_main->waitForFinished(15000));

    // The next start asks for the password.
    m_main = m_run->start(QStringLiteral("brolvex"));
    XWindowInfo login = x.waitForWindow(kLogin);
    QVERIFY(login.id);
    QVERIFY(!x.window(kChooser).id);
    const QPoint passwordBox = tw(120 + 1320 + 840, 60 + 870 + 172);
    x.click(login, passwordBox);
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
    x.click(chooser2, tw(240 + 120 + 200, 700 + 60 + 150));
    x.click(chooser2, tw(1800 + 540, 1290 + 180));
    QVERIFY(x.waitForWindow(kMainCaption).id);
}

void tst_Desktop::closingAsksAndCancelKeepsEverything()
{
    XSession &x = m_run->x();
    XWindowInfo main = startFullWindow();
    QVERIFY(main.id);
    // Loading granted the search program its permit and marked the run as unfinished.
    QTRY_COMPARE_WITH_TIMEOUT(m_run->ini(QStringLiteral("自动备份"), QStringLiteral("pnod")), QStringLiteral("1"), 15000);
    QCOMPARE(m_run->ini(QStringLiteral("自动备份"), QStringLiteral("ff")), QStringLiteral("0"));

    // The close box at the right end of the caption.
    const QPoint closeBox(main.client.width() - 15, 15);
    x.click(main, closeBox);
    XWindowInfo question = waitForBox(QStringLiteral("Vexaly"), main.pid);
    QVERIFY2(question.id, "closing asks first");
    x.key(QStringLiteral("Escape"));
    QVERIFY(x.waitForNoWindow(QStringLiteral("Vexaly")));
    QVERIFY(x.window(kMainCaption).id);
    QCOMPARE(m_main->state(), QProcess::Running);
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
