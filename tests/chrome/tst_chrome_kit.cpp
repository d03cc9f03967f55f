/*
 * Exercises the parts beneath the skinned frame without building the frame: watching a window's
 * events, timers in a limited slot table, a growing drawing surface, colour and settings
 * conversion, and numbered errors. For the event tests a probe window and its watchers write to
 * one shared list, so a single comparison shows who handled an event and in what order.
 * Attachments and timer slots outlast a single call, so the tests undo what they set up and
 * compare counts before and after. Failures are expected as ChromeError exceptions that leave the
 * earlier state as it was.
 */
#include "chrome/captionskin.h"
#include "chrome/chromeerror.h"
#include "chrome/cmemdc.h"
#include "chrome/ctimer.h"
#include "chrome/mdeclares.h"
#include "chrome/msubclass.h"
#include "chrome/mtimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Types from QEvent::User upwards are left to applications, so Qt does not send this one by itself
// and the logs hold just what a test sent.
const QEvent::Type kProbe = QEvent::Type(QEvent::User + 7);

// A window whose own handling of the probe event is counted.
class ProbeWindow : public QWidget
{
public:
    // Optional. Without a list the window still counts in ownHandling.
    QStringList *log = nullptr;
    int ownHandling = 0;

protected:
    bool event(QEvent *e) override
    {
        // The probe stops here and returns true, which sendEvent passes back to the test.
        // Everything else keeps QWidget's normal handling.
        if (e->type() == kProbe) {
            ++ownHandling;
            if (log)
                log->append(QStringLiteral("window"));
            return true;
        }
        return QWidget::event(e);
    }
};

// A watcher with a fixed response that writes its name when it is called. It borrows the list,
// which must outlive it.
class Watcher : public ISubclass
{
public:
    Watcher(QString name, QStringList *log, EMsgResponse response) : name(std::move(name)), log(log), response(response) {}
    EMsgResponse MsgResponse() override
    {
        ++asked;
        return response;
    }
    void WindowProc(QWidget *hwnd, QEvent *iMsg) override
    {
        log->append(name);
        // Detaches from inside its own callback, for the very window and event type being
        // dispatched. The dispatcher has to cope with its watcher table changing under it.
        if (detachSelf)
            DetachMessage(this, hwnd, iMsg->type());
    }
    QString name;
    QStringList *log;
    EMsgResponse response;
    bool detachSelf = false;
    int asked = 0;
};

} // namespace

class tst_ChromeKit : public QObject
{
    Q_OBJECT

private slots:
    void unwatchedEventReachesTheWindowUnchanged();
    void watchersRunInAttachOrder_data();
    void watchersRunInAttachOrder();
    void watcherDetachingItselfFinishesTheDispatch();
    void badAttachRaisesItsErrorAndChangesNothing_data();
    void badAttachRaisesItsErrorAndChangesNothing();
    void lastDetachRestoresTheWindow();
    void timerTicksRestartsAndStops();
    void timerSlotTableIsFull();
    void surfaceOnlyGrows();
    void oleColoursTranslate_data();
    void oleColoursTranslate();
    void settingsTextBecomesOptions();
    void eachErrorCarriesItsNumberAndDescription_data();
    void eachErrorCarriesItsNumberAndDescription();
};

void tst_ChromeKit::unwatchedEventReachesTheWindowUnchanged()
{
    ProbeWindow w;
    QStringList log;
    // The response is to consume, so if the watcher were wrongly asked about the probe, the
    // window's count would stay at 0.
    Watcher a(QStringLiteral("a"), &log, ResponseConsume);
    AttachMessage(&a, &w, QEvent::Resize);
    QEvent probe(kProbe);
    // The window's own return value of true must come through the subclassing.
    QVERIFY(QCoreApplication::sendEvent(&w, &probe));
    QCOMPARE(w.ownHandling, 1);
    QVERIFY(log.isEmpty());
    // The watcher is destroyed before the window, as locals go in reverse order, so it is detached
    // while both still exist.
    DetachMessage(&a, &w, QEvent::Resize);
}

void tst_ChromeKit::watchersRunInAttachOrder_data()
{
    QTest::addColumn<int>("firstResponse");
    QTest::addColumn<int>("secondResponse");
    // The complete log in order. The entry "window" comes from the probe window itself, "a" and
    // "b" from the watchers.
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("both consume: the window never sees it") << int(ResponseConsume) << int(ResponseConsume)
                                                            << QStringList{"a", "b"};
    // The first watcher's wish puts the window ahead of both watchers, not just ahead of the
    // first.
    QTest::addRow("first asks the window first") << int(ResponseOriginalFirst) << int(ResponseConsume)
                                                 << QStringList{"window", "a", "b"};
    QTest::addRow("last asks the window after") << int(ResponseConsume) << int(ResponseOriginalAfter)
                                                << QStringList{"a", "b", "window"};
    // One watcher wants the window before and the other after. The log must hold a single
    // "window", so the later wish is dropped once the window has run.
    QTest::addRow("the window runs once at most") << int(ResponseOriginalFirst) << int(ResponseOriginalAfter)
                                                  << QStringList{"window", "a", "b"};
}

void tst_ChromeKit::watchersRunInAttachOrder()
{
    QFETCH(int, firstResponse);
    QFETCH(int, secondResponse);
    QFETCH(QStringList, expected);
    ProbeWindow w;
    QStringList log;
    w.log = &log;
    // The responses travel through the data table as int and are cast back here.
    Watcher a(QStringLiteral("a"), &log, EMsgResponse(firstResponse));
    Watcher b(QStringLiteral("b"), &log, EMsgResponse(secondResponse));
    AttachMessage(&a, &w, kProbe);
    AttachMessage(&b, &w, kProbe);
    // WatcherCount is for one event type and AttachmentCount for the window as a whole. Here both
    // are 2, because both watchers are on the probe.
    QCOMPARE(WatcherCount(&w, kProbe), 2);
    QCOMPARE(AttachmentCount(&w), 2);
    QEvent probe(kProbe);
    QCoreApplication::sendEvent(&w, &probe);
    QCOMPARE(log, expected);
    DetachMessage(&a, &w, kProbe);
    DetachMessage(&b, &w, kProbe);
}

void tst_ChromeKit::watcherDetachingItselfFinishesTheDispatch()
{
    ProbeWindow w;
    QStringList log;
    w.log = &log;
    Watcher a(QStringLiteral("a"), &log, ResponseOriginalAfter);
    a.detachSelf = true;
    AttachMessage(&a, &w, kProbe);
    QEvent probe(kProbe);
    QCoreApplication::sendEvent(&w, &probe);
    // Still asked afterwards, so the window gets the event after it.
    QCOMPARE(log, (QStringList{"a", "window"}));
    // The only attachment removed itself, so the window is no longer subclassed by the time
    // sendEvent returns.
    QVERIFY(!IsSubclassed(&w));
    QEvent again(kProbe);
    QCoreApplication::sendEvent(&w, &again);
    // The second probe adds "window" alone: two entries from before plus one make three.
    QCOMPARE(log.size(), 3);
}

void tst_ChromeKit::badAttachRaisesItsErrorAndChangesNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("code");
    // The target is a keyword that the test turns into an object; the code is the error expected
    // for it.
    QTest::addRow("watcher attached twice") << "twice" << 13082;
    QTest::addRow("no window") << "null" << 13083;
    QTest::addRow("window of another thread") << "thread" << 13084;
    QTest::addRow("not a window") << "object" << 13081;
}

void tst_ChromeKit::badAttachRaisesItsErrorAndChangesNothing()
{
    QFETCH(QString, target);
    QFETCH(int, code);
    ProbeWindow w;
    QObject plain;
    QThread other;
    // Moving the object to the other thread is enough to change which thread it belongs to. The
    // thread is never started.
    QObject foreign;
    foreign.moveToThread(&other);
    QStringList log;
    Watcher a(QStringLiteral("a"), &log, ResponseConsume);
    // A valid attachment comes first. It makes the "twice" row a duplicate, and it gives all rows
    // a known state to be left unchanged.
    AttachMessage(&a, &w, kProbe);
    // The cast gives the branches the common type QObject pointer. A keyword not listed, here
    // "object", falls through to the plain object.
    QObject *hwnd = target == "twice" ? static_cast<QObject *>(&w)
                  : target == "null"  ? nullptr
                  : target == "thread" ? &foreign
                                       : &plain;
    try {
        AttachMessage(&a, hwnd, kProbe);
        QFAIL("no error raised");
    } catch (const ChromeError &e) {
        QCOMPARE(e.code(), code);
        // The number is the code added to 0x80040000. For 13081, which is 0x3319, that is
        // 0x80043319.
        QCOMPARE(e.number(), 0x80040000u + quint32(code));
        QCOMPARE(e.source(), QStringLiteral("tst_chrome_kit.WindowProc"));
    }
    // Nothing changed.
    QCOMPARE(AttachmentCount(&w), 1);
    QCOMPARE(WatcherCount(&w, kProbe), 1);
    QVERIFY(!IsSubclassed(&plain));
    DetachMessage(&a, &w, kProbe);
}

void tst_ChromeKit::lastDetachRestoresTheWindow()
{
    ProbeWindow w;
    QStringList log;
    w.log = &log;
    Watcher a(QStringLiteral("a"), &log, ResponseConsume);
    Watcher b(QStringLiteral("b"), &log, ResponseConsume);
    // The two watchers are on different event types, so the window must stay subclassed after the
    // last probe watcher has gone.
    AttachMessage(&a, &w, kProbe);
    AttachMessage(&b, &w, QEvent::Resize);
    DetachMessage(&b, &w, kProbe);   // not attached for that: nothing changes
    QCOMPARE(AttachmentCount(&w), 2);
    DetachMessage(&a, &w, kProbe);
    // The resize attachment is still there, although no watcher is left for the probe.
    QVERIFY(IsSubclassed(&w));
    QCOMPARE(WatcherCount(&w, kProbe), 0);
    DetachMessage(&b, &w, QEvent::Resize);
    QVERIFY(!IsSubclassed(&w));
    QEvent probe(kProbe);
    QCoreApplication::sendEvent(&w, &probe);
    // The probe now reaches the window directly and neither watcher appears in the log.
    QCOMPARE(log, QStringList{"window"});
}

void tst_ChromeKit::timerTicksRestartsAndStops()
{
    // The count covers all running timers, so later checks are relative to this one.
    const int running = RunningTimerCount();
    CTimer t;
    QSignalSpy ticks(&t, &CTimer::ThatTime);
    t.setInterval(50);
    const int id = t.SystemTimerId();
    // An id of 0 stands for no system timer.
    QVERIFY(id != 0);
    QCOMPARE(RunningTimerCount(), running + 1);
    t.setInterval(50);
    QCOMPARE(t.SystemTimerId(), id);   // not restarted
    // Two ticks show that the timer repeats. The limit is far above the 100 ms needed, so a slow
    // machine does not fail the test.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 15000);
    t.setInterval(100);   // the old system timer goes, a new one takes the slot
    QCOMPARE(t.Interval(), 100);
    QVERIFY(t.SystemTimerId() != 0);
    QCOMPARE(RunningTimerCount(), running + 1);
    // An interval of 0 stops the timer and gives its slot back.
    t.setInterval(0);
    QCOMPARE(RunningTimerCount(), running);
    // Ticks counted so far are dropped, so anything found below came after the stop.
    ticks.clear();
    SystemTimerProc(id);   // a late tick of a stopped timer finds nobody
    // Longer than the last interval of 100 ms, so a timer that was still running would have
    // ticked.
    QTest::qWait(150);
    QCOMPARE(ticks.size(), 0);
    // A negative interval is stored as 0.
    t.setInterval(-5);
    QCOMPARE(t.Interval(), 0);
}

void tst_ChromeKit::timerSlotTableIsFull()
{
    std::vector<std::unique_ptr<CTimer>> timers;
    // Fills exactly the slots that are left, whatever is already running.
    const int free = TimerSlotCount - RunningTimerCount();
    for (int i = 0; i < free; ++i) {
        timers.push_back(std::make_unique<CTimer>());
        // A minute is long enough that the timers do not tick during the test; just their slots
        // matter.
        timers.back()->setInterval(60000);
    }
    CTimer extra;
    try {
        extra.setInterval(60000);
        QFAIL("no error raised");
    } catch (const ChromeError &e) {
        QCOMPARE(e.code(), 13651);
        // 13651 is 0x3553, and added to 0x80040000 that gives 0x80043553.
        QCOMPARE(e.number(), 0x80043553u);
    }
    // The refused timer reads as stopped: it does not keep the interval that it was asked for.
    QCOMPARE(extra.Interval(), 0);
    QCOMPARE(extra.SystemTimerId(), 0);
    // Destroying the timers must free their slots. The count is compared with 0, so this also
    // needs no timer left over from elsewhere.
    timers.clear();
    QCOMPARE(RunningTimerCount(), 0);
}

void tst_ChromeKit::surfaceOnlyGrows()
{
    cMemDC s;
    s.setWidth(50);
    QCOMPARE(s.Width(), 50);
    // Width and height are set separately, and setting one leaves the other at 0.
    QCOMPARE(s.Height(), 0);
    s.setHeight(20);
    QCOMPARE(s.hdc()->size(), QSize(50, 20));
    // Coloured so that a surface allocated anew by the smaller width would show. The far corner
    // (49, 19) is checked below, since a cut would lose it first.
    s.hdc()->fill(Qt::red);
    s.setWidth(10);   // smaller: untouched
    QCOMPARE(s.Width(), 50);
    QCOMPARE(s.hdc()->pixelColor(49, 19), QColor(Qt::red));
    QImage pic(640, 48, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    cMemDC c;
    c.CreateFromPicture(pic);
    QCOMPARE(QSize(c.Width(), c.Height()), QSize(640, 48));
    QCOMPARE(c.hdc()->pixelColor(639, 47), QColor(Qt::blue));
    // This surface already exists at 50 by 20, so taking a larger picture has to enlarge it in
    // both directions.
    s.CreateFromPicture(pic);
    QCOMPARE(QSize(s.Width(), s.Height()), QSize(640, 48));
}

void tst_ChromeKit::oleColoursTranslate_data()
{
    QTest::addColumn<qint32>("ole");
    QTest::addColumn<qint32>("expected");
    // The expected value is taken from the palette at run time, because the button colour depends
    // on the style in use.
    const QColor face = QApplication::palette().color(QPalette::Button);
    QTest::addRow("plain colour") << qint32(0x123456) << qint32(0x123456);
    // The high bit marks a system colour and the low part is its index, here 15. The result has
    // red in the lowest byte, then green, then blue.
    QTest::addRow("button face") << qint32(0x8000000F)
                                 << qint32(face.red() | face.green() << 8 | face.blue() << 16);
    // Index 0x63 has no colour behind it, and the answer is -1, which no plain colour can be.
    QTest::addRow("unknown system colour") << qint32(0x80000063) << qint32(-1);
    // The top byte is set but without the system colour bit, so this is neither kind of colour.
    QTest::addRow("not a colour") << qint32(0x01000000) << qint32(-1);
}

void tst_ChromeKit::oleColoursTranslate()
{
    QFETCH(qint32, ole);
    QFETCH(qint32, expected);
    QCOMPARE(TranslateOleColor(ole), expected);
}

void tst_ChromeKit::settingsTextBecomesOptions()
{
    CaptionSkinSettings s;
    // Numbers arrive as text, either decimal or in hexadecimal with the prefix &H.
    s.ControlBackColor = QStringLiteral("&H8000000F");
    s.MainMenuFontSize = QStringLiteral("12");
    s.MenuTextColor = QStringLiteral("255");
    s.SubMenuFontSize = QStringLiteral("不是数");
    s.MenuFocusColor = QStringLiteral("16711680");
    s.SubMenuFontFace = QStringLiteral("隶书");
    const CaptionSkinOptions o = MainWindowCaptionSkin(s);
    // One setting feeds two options: the control back colour becomes both the active caption and
    // the menu background.
    QCOMPARE(o.ActiveCaptionColor, qint32(0x8000000F));
    QCOMPARE(o.MenuBackgroundColor, qint32(0x8000000F));
    // MenuTextColor also goes to two places, this option and ActiveMenuColor.
    QCOMPARE(o.InActiveCaptionColor, 255);
    QCOMPARE(o.ActiveMenuColor, 255);
    QCOMPARE(o.ActiveMenuColorOver, 16711680);
    // None of the settings filled in above gives this value or the caption font name below, so
    // both hold whatever those settings say.
    QCOMPARE(o.InActiveMenuColor, 65280);
    QCOMPARE(o.CaptionFontName, QStringLiteral("宋体"));
    QCOMPARE(o.CaptionFontSize, 12);
    QCOMPARE(o.MenuFontName, QStringLiteral("隶书"));
    QCOMPARE(o.MenuFontSize, CaptionSkinOptions().MenuFontSize);   // not a number: default kept
    // A closing & after the hexadecimal digits is accepted.
    QCOMPARE(WholeNumberFromText(QStringLiteral("&HFF00&")), std::optional<qint32>(0xFF00));
    // Empty text gives no value at all, which differs from 0, a valid number.
    QCOMPARE(WholeNumberFromText(QString()), std::optional<qint32>());
}

void tst_ChromeKit::eachErrorCarriesItsNumberAndDescription_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("description");
    QTest::addRow("13081") << 13081 << "Can't subclass window";
    QTest::addRow("13082") << 13082 << "Message already handled by another class";
    QTest::addRow("13083") << 13083 << "Invalid window";
    QTest::addRow("13084") << 13084 << "Can't modify external window";
    QTest::addRow("13651") << 13651 << "No more than 100 timers allowed";
    QTest::addRow("13652") << 13652 << "Can't create system timer";
}

void tst_ChromeKit::eachErrorCarriesItsNumberAndDescription()
{
    QFETCH(int, n);
    QFETCH(QString, description);
    try {
        // Subclassing codes go to the free function and timer codes to a CTimer. The first call
        // must throw, or control would run on into the timer branch with the wrong code.
        if (n < 13600)
            RaiseSubclassError(n);
        CTimer t;
        t.RaiseTimerError(n);
    } catch (const ChromeError &e) {
        QCOMPARE(e.code(), n);
        QCOMPARE(e.number(), 0x80040000u + quint32(n));
        QCOMPARE(e.description(), description);
        QCOMPARE(e.source(), QStringLiteral("tst_chrome_kit.WindowProc"));
        // The one passing way out. Reaching the end of the function means that nothing was thrown.
        return;
    }
    QFAIL("no error raised");
}

QTEST_MAIN(tst_ChromeKit)
#include "tst_chrome_kit.moc"
