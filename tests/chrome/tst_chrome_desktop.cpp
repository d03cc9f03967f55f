// The skinned frame on a real X server of its own: without a window manager
// (the frame sizes the window by hand) and under openbox. Skipped when Xvfb
// cannot start.
#include "chrome/captionskin.h"
#include "chrome/cneocaption.h"
#include "tests/support/privatedisplay.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The caption's maximise or restore cell as the skin holds it (normal row).
QImage skinCell(bool restore)
{
    // The cell starts 240 pixels into the picture plus whole cell widths: restore is at x = 240 +
    // 19 = 259, maximise at x = 240 + 38 = 278. Both this and paintedMiddleButton convert to
    // Format_RGB32, because two QImages of different formats do not compare equal even when their
    // pixels match.
    const int width = 19, height = 20;
    const int x = 240 + (restore ? width : 2 * width);
    return DefaultCaptionPicture().copy(x, 0, width, height).convertToFormat(QImage::Format_RGB32);
}

// What the window paints where its middle caption button lies (W - 45, 5).
QImage paintedMiddleButton(QWidget *w)
{
    // The grab renders the window from its widgets and does not read the screen, so another window
    // lying on top cannot disturb the comparison. The rectangle has the size of a skin cell, 19 by
    // 20.
    return w->grab(QRect(w->width() - 45, 5, 19, 20)).toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs f once a popup is open; the menu loop keeps running meanwhile.
void whenPopupOpens(std::function<void()> f)
{
    // The timer is on the heap because it must outlive this call: the caller arms it first and
    // then makes the click that opens the popup. It looks every 10 ms and is stopped before f is
    // called, so f runs once even if it spins an event loop of its own.
    auto *t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        QWidget *p = QApplication::activePopupWidget();
        if (p && p->isVisible()) {
            t->stop();
            t->deleteLater();
            f();
        }
    });
    t->start();
}

} // namespace

class tst_ChromeDesktop : public QObject
{
    Q_OBJECT

public:
    // The display is borrowed, not owned. It is null when the X server did not start, and
    // otherwise it must outlive the test object.
    explicit tst_ChromeDesktop(vex::test::PrivateDisplay *display) : m_display(display) {}

private slots:
    void initTestCase();
    void maximiseAndRestoreChangeTheGeometry_data();
    void maximiseAndRestoreChangeTheGeometry();

private:
    vex::test::PrivateDisplay *m_display;
    // Set once in initTestCase. It decides for all rows whether input comes from xdotool or from
    // QTest's simulated events.
    bool m_realInput = false;
};

void tst_ChromeDesktop::initTestCase()
{
    // A skip in initTestCase skips the whole test, so the later functions may use m_display
    // without a null check.
    if (!m_display)
        QSKIP("no private X server (Xvfb) could be started");
    m_realInput = !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

void tst_ChromeDesktop::maximiseAndRestoreChangeTheGeometry_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("movedWhileMaximised");   // by the caption, by hand
    // Rows without a window manager first: once openbox runs, it stays.
    QTest::addRow("no window manager, caption button") << false << QStringLiteral("button") << false;
    QTest::addRow("no window manager, caption double click") << false << QStringLiteral("double click") << false;
    QTest::addRow("no window manager, window menu") << false << QStringLiteral("menu") << false;
    // The one row that drags the window between maximise and restore. The restore must still lead
    // back to the normal rectangle and not to one shifted by the drag.
    QTest::addRow("no window manager, moved while maximised") << false << QStringLiteral("button") << true;
    QTest::addRow("openbox, caption button") << true << QStringLiteral("button") << false;
    QTest::addRow("openbox, caption double click") << true << QStringLiteral("double click") << false;
    QTest::addRow("openbox, window menu") << true << QStringLiteral("menu") << false;
}

void tst_ChromeDesktop::maximiseAndRestoreChangeTheGeometry()
{
    QFETCH(bool, windowManager);
    QFETCH(QString, route);
    QFETCH(bool, movedWhileMaximised);
    // The flag is tested first, so rows without a window manager never start one. Each openbox row
    // makes this call again.
    if (windowManager && !m_display->startWindowManager())
        QSKIP("openbox could not be started");

    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Vexaly 7.26"));
    w.menuBar()->addMenu(QStringLiteral("文件(&F)"))->addAction(QStringLiteral("新建"));
    w.setCentralWidget(new QWidget);
    // Well inside the screen and different from the maximised rectangle, so that both changes of
    // geometry can be seen.
    const QRect normal(40, 40, 600, 400);
    w.setGeometry(normal);
    AttachCaptionSkin(&w, w.menuBar(), CaptionSkinOptions());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    // The menu route sends its key to the focus widget, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The X server answers geometry requests asynchronously, so the comparison is retried until it
    // settles. The button position below depends on the final width.
    QTRY_COMPARE(w.geometry(), normal);
    QCOMPARE(paintedMiddleButton(&w), skinCell(false));

    // Clicks are the X server's own where xdotool is installed (a window
    // manager sees only those), else they come through Qt's window system.
    auto click = [&](const QPoint &at, int count) {
        if (m_realInput) {
            // xdotool works in screen coordinates, while the callers give points within the
            // window.
            const QPoint g = w.mapToGlobal(at);
            // The call blocks until xdotool has exited, and an exit code other than 0 counts as a
            // failure. Two clicks 80 ms apart lie well within Qt's usual double-click interval of
            // 400 ms.
            QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                       {QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y()),
                                        QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
                                        QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")}),
                     0);
        } else if (count == 2) {
            QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
        }
    };
    // Presses at a point of the caption, moves by the given offset and releases there. The offset
    // is relative, so it holds wherever the window lies.
    auto dragCaption = [&](const QPoint &from, const QPoint &by) {
        if (m_realInput) {
            const QPoint g = w.mapToGlobal(from);
            QStringList args{QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y()),
                             QStringLiteral("mousedown"), QStringLiteral("1")};
            // The way is cut into four relative steps, so the drag arrives as several moves. An
            // offset of (40, 20) gives steps of (10, 5); the division is a whole-number one, so
            // both parts must be multiples of 4 to arrive at the full offset.
            for (int i = 0; i < 4; ++i)
                args << QStringLiteral("mousemove_relative") << QString::number(by.x() / 4)
                     << QString::number(by.y() / 4);
            args << QStringLiteral("mouseup") << QStringLiteral("1");
            QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), args), 0);
        } else {
            QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, from);
            QTest::mouseMove(w.windowHandle(), from + by);
            QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, from + by);
        }
    };
    // One call maximises and the next restores, by the row's route. The key matters for the menu
    // route alone; the other two toggle by themselves.
    auto toggle = [&](int menuKey) {
        if (route == QLatin1String("button")) {
            // Computed from the current width, as the button moves with the right edge. At 600
            // wide this is (565, 15), inside the cell that spans x 555 to 573 and y 5 to 24.
            click(QPoint(w.width() - 35, 15), 1);
        } else if (route == QLatin1String("double click")) {
            click(QPoint(300, 15), 2);
        } else {
            // Armed before the click, so that the key is already waiting when the menu opens.
            whenPopupOpens([menuKey] { QTest::keyClick(QApplication::focusWidget(), Qt::Key(menuKey)); });
            click(QPoint(20, 20), 1);   // the caption icon
        }
    };

    toggle(Qt::Key_X);   // 最大化
    // Maximised means the available area of the screen, without any space reserved by panels.
    QTRY_COMPARE(w.geometry(), w.screen()->availableGeometry());
    QVERIFY(w.isMaximized());
    QCOMPARE(paintedMiddleButton(&w), skinCell(true));
    if (movedWhileMaximised) {
        // Taken before the drag, since pos() changes while it runs.
        const QPoint to = w.pos() + QPoint(40, 20);
        dragCaption(QPoint(300, 15), QPoint(40, 20));
        QTRY_COMPARE(w.pos(), to);
        // The move must leave the maximised state alone, so the caption still shows the restore
        // cell.
        QVERIFY(w.isMaximized());
        QCOMPARE(paintedMiddleButton(&w), skinCell(true));
    }

    toggle(Qt::Key_R);   // 还原
    // The same rectangle is expected in the row that moved the window, so the remembered normal
    // geometry must survive a drag made while maximised.
    QTRY_COMPARE(w.geometry(), normal);
    QVERIFY(!w.isMaximized());
    QCOMPARE(paintedMiddleButton(&w), skinCell(false));
}

int main(int argc, char **argv)
{
    // Declared before the application, so the X server is shut down after it. makeDefault must
    // come before QApplication too, because the constructor is what connects to the display.
    vex::test::PrivateDisplay display;
    const bool onX = display.start();
    if (onX)
        display.makeDefault();
    QApplication app(argc, argv);
    // Holds the logical resolution at 96 dpi whatever the server reports, so fonts sized in points
    // keep the same pixel size.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The null pointer is how initTestCase learns that there is no private server.
    tst_ChromeDesktop test(onX ? &display : nullptr);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chrome_desktop.moc"
