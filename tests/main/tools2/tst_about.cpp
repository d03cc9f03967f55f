/*
 * Drives the about box with hand-made mouse events and checks its colours, layout and launches.
 * For each test init() builds a launcher that records what the box would open, then a fresh shown
 * box, and cleanup() takes them down in reverse order. Tests push events through send() and read
 * the result back from palettes, with lookOf() turning the four edge lines of the drawn button
 * into a short string. The contrast test instead works on rendered pixels, and two layout tests
 * build a second box after the font mapping is in place.
 */
#include "common/addresses.h"
#include "main/tools/frmabout.h"
#include "platform/fonts.h"
#include "platform/launcher.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/twips.h"
#include "tests/support/layoutfit.h"
#include "tests/support/desktopdoubles.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

// Delivers the event synchronously, so the handler has finished when send() returns and the next
// line can check colours. The point (3, 3) is inside the target, and the global position is
// derived from it so both agree.
void send(QWidget *w, QEvent::Type type, Qt::MouseButton button = Qt::NoButton)
{
    const QPoint at(3, 3);
    // Qt's buttons state means the buttons still held down after the event. On a press that
    // includes the pressed button, on a release it no longer does, hence the Qt::NoButton for that
    // type.
    QMouseEvent e(type, at, w->mapToGlobal(at), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QColor textOf(const QLabel *l) { return l->palette().color(QPalette::WindowText); }
QColor colourOf(const QFrame *line) { return line->palette().color(QPalette::Window); }

// The drawn button as "left top / bottom right": W for white, B for black.
QString lookOf(const frmAbout &a)
{
    // Only pure white gives W; any other colour counts as B. "WW/BB" is therefore the raised
    // button, "BB/WW" the pressed one and "BB/BB" the flat one.
    auto c = [](const QFrame *l) { return colourOf(l) == QColor(Qt::white) ? QLatin1Char('W') : QLatin1Char('B'); };
    return QString() + c(a.Line2) + c(a.Line3) + QLatin1Char('/') + c(a.Line4) + c(a.Line5);
}

const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Relative luminance and contrast ratio as the web's accessibility rules
// define them.
double luminance(QRgb rgb)
{
    // Undoes the sRGB curve for one channel, 0 to 255 in, 0 to 1 out. Channel 255 gives 1, so
    // yellow has luminance 0.2126 + 0.7152 = 0.9278.
    auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    // The order of the arguments does not matter, as the lighter colour always goes on top. Yellow
    // against black gives 0.9778 / 0.05, about 19.6.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class tst_About : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstShowIsYellowAndRaised();
    void linksShowTheirWholeAddress();
    void everyControlFitsAndNoneOverlaps();
    void backgroundMoveTurnsLinksBlueAndButtonFlat();
    void hoveredLinkStaysRedUntilBackground();
    void hoverOverOkRaisesIt();
    void pressOnOkClosesWithAnyButton_data();
    void pressOnOkClosesWithAnyButton();
    void linksOpenThroughTheShell();
    void yellowLinksReadOnThePicture();
    void helpMenuShowsItModally();

private:
    // Declared before m_box so that, even without cleanup(), the box is destroyed first.
    std::unique_ptr<vex::RecordingLauncher> m_launcher;
    std::unique_ptr<frmAbout> m_box;
};

void tst_About::init()
{
    // The shipped program folder, only read: the box's picture lies there.
    vex::setAppPath(QString::fromLocal8Bit(qgetenv("VEX_APP_DIR")));
    // The launcher has to be in place before the box exists, so that no click can reach the real
    // desktop.
    m_launcher = std::make_unique<vex::RecordingLauncher>();
    m_box = std::make_unique<frmAbout>();
    m_box->show();
}

void tst_About::cleanup()
{
    m_box.reset();
    m_launcher.reset();
}

void tst_About::firstShowIsYellowAndRaised()
{
    const frmAbout &a = *m_box;
    QCOMPARE(a.windowTitle(), QStringLiteral("关于《Vexaly》"));
    QVERIFY(a.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(a.size(), vex::twipsSize(5895, 3870));
    QCOMPARE(a.Label11->text(), vex::HomePageAddress());
    QCOMPARE(a.Label8->text(), QStringLiteral("vexaly@example.org"));
    QCOMPARE(a.Label1->text(), QStringLiteral("  确定"));
    QCOMPARE(textOf(a.Label11), kYellow);
    QCOMPARE(textOf(a.Label8), kYellow);
    QCOMPARE(textOf(a.Label1), kBlue);
    QVERIFY(a.Label11->font().underline());
    QCOMPARE(a.Label11->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(a.Label11->toolTip(), QStringLiteral("这是我的网址，在这里有此软件的最新信息！"));
    QCOMPARE(a.Label8->toolTip(), QStringLiteral("给作者写信"));
    QCOMPARE(lookOf(a), QStringLiteral("WW/BB"));
    // The lines are one pixel thick and one pixel longer than the converted length, so they share
    // their corner pixels. The top line starts at 4680 and is 960 twips long, which brings it to
    // 5640, where the right line begins.
    QCOMPARE(a.Line3->geometry(), QRect(vex::twipsPoint(4680, 3360), QSize(vex::twips(960) + 1, 1)));
    QCOMPARE(a.Line5->geometry(), QRect(vex::twipsPoint(5640, 3360), QSize(1, vex::twips(360) + 1)));
}

void tst_About::linksShowTheirWholeAddress()
{
    // The program maps 宋体 onto an installed face before any window opens.
    vex::InstallFontSubstitutions();
    // The box from init() was built before this call, so a second one is built here to pick up the
    // mapped font.
    frmAbout a;
    for (const QLabel *l : {a.Label11, a.Label8}) {
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
        QVERIFY(a.rect().contains(l->geometry()));
        QCOMPARE(l->pos(), l == a.Label11 ? vex::twipsPoint(120, 2760) : vex::twipsPoint(120, 3120));
    }
}

void tst_About::everyControlFitsAndNoneOverlaps()
{
    vex::InstallFontSubstitutions();
    frmAbout a;
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    // Each entry names a pair that touches by design, with the reason. Opposite edges of the
    // button, Line2 with Line5 and Line3 with Line4, are left out because they should never meet.
    const QStringList faults = vex::test::layoutFaults(&a, {
        {"Shape1", "*", "the frame runs along the window's edges, around everything"},
        {"Line2", "Line3", "the drawn button's edges meet at its corners"},
        {"Line2", "Line4", "the drawn button's edges meet at its corners"},
        {"Line3", "Line5", "the drawn button's edges meet at its corners"},
        {"Line4", "Line5", "the drawn button's edges meet at its corners"},
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_About::backgroundMoveTurnsLinksBlueAndButtonFlat()
{
    // Sent to the box itself rather than to a label, which is what counts as the background here.
    send(m_box.get(), QEvent::MouseMove);
    QCOMPARE(textOf(m_box->Label11), kBlue);
    QCOMPARE(textOf(m_box->Label8), kBlue);
    QCOMPARE(textOf(m_box->Label1), kBlue);
    QCOMPARE(lookOf(*m_box), QStringLiteral("BB/BB"));
}

void tst_About::hoveredLinkStaysRedUntilBackground()
{
    send(m_box->Label11, QEvent::MouseMove);
    QCOMPARE(textOf(m_box->Label11), kRed);
    send(m_box->Label8, QEvent::MouseMove);
    // Moving straight from one link to the other does not reset the first, so both are red at
    // once. Only a move over the background turns them back.
    QCOMPARE(textOf(m_box->Label11), kRed);
    QCOMPARE(textOf(m_box->Label8), kRed);
    send(m_box.get(), QEvent::MouseMove);
    QCOMPARE(textOf(m_box->Label11), kBlue);
    QCOMPARE(textOf(m_box->Label8), kBlue);
}

void tst_About::hoverOverOkRaisesIt()
{
    // The box opens with a raised button, so it is flattened first; otherwise the check for
    // "WW/BB" would pass without the hover doing anything.
    send(m_box.get(), QEvent::MouseMove);
    send(m_box->Label1, QEvent::MouseMove);
    QCOMPARE(lookOf(*m_box), QStringLiteral("WW/BB"));
    QCOMPARE(textOf(m_box->Label1), kRed);
    QVERIFY(m_box->isVisible());
}

void tst_About::pressOnOkClosesWithAnyButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

void tst_About::pressOnOkClosesWithAnyButton()
{
    QFETCH(Qt::MouseButton, button);
    send(m_box->Label1, QEvent::MouseButtonPress, button);
    // The press alone closes the box, without a release. The sunken look is still readable
    // afterwards because closing leaves the object alive in m_box.
    QCOMPARE(lookOf(*m_box), QStringLiteral("BB/WW"));
    QVERIFY(!m_box->isVisible());
    QVERIFY(m_launcher->launches().isEmpty());
}

void tst_About::yellowLinksReadOnThePicture()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    for (QLabel *link : {m_box->Label11, m_box->Label8}) {
        QCOMPARE(textOf(link), kYellow);
        const QRect place = link->geometry();
        // Taken while the link is still visible; the second grab, after hide(), shows only what
        // lies behind it. Both images use the box's coordinates, so one (x, y) means the same spot
        // in each.
        const QImage shown = m_box->grab().toImage();
        // The picture alone where the link lies, at its lightest.
        link->hide();
        const QImage ground = m_box->grab().toImage();
        link->show();
        // Starts far above 21, the highest ratio two colours can reach, so the first pixel always
        // replaces it.
        double worst = 1e9;
        int yellowPixels = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                worst = std::min(worst, contrast(kYellow.rgb(), ground.pixel(x, y)));
                yellowPixels += QColor(shown.pixel(x, y)) == kYellow;
            }
        }
        // Guards against a label that draws nothing, which would make the contrast check
        // meaningless. Smoothed edge pixels are not exactly yellow and do not count, so the limit
        // is kept low.
        QVERIFY2(yellowPixels > 20, qPrintable(link->objectName() + QStringLiteral(" paints no yellow")));
        // 4.5:1 is the accessibility minimum for normal-sized text. It is applied to the worst
        // single pixel, not to an average.
        QVERIFY2(worst >= 4.5, qPrintable(QStringLiteral("%1: yellow on the picture reaches only %2:1")
                                              .arg(link->objectName())
                                              .arg(worst, 0, 'f', 2)));
    }
}

void tst_About::linksOpenThroughTheShell()
{
    vex::ScriptedBoxes boxes;
    QTest::mouseClick(m_box->Label11, Qt::LeftButton);
    QTest::mouseClick(m_box->Label8, Qt::LeftButton);
    // The right click must open nothing: three clicks so far, but two launches.
    QTest::mouseClick(m_box->Label8, Qt::RightButton);
    QCOMPARE(m_launcher->launches().size(), 2);
    QCOMPARE(m_launcher->launches().at(0).kind, vex::LaunchRecord::Shell);
    QCOMPARE(m_launcher->launches().at(0).program, vex::HomePageAddress());
    QCOMPARE(m_launcher->launches().at(1).program, QStringLiteral("mailto:vexaly@example.org"));
    QVERIFY(m_box->isVisible());
    QVERIFY(boxes.boxes().isEmpty());

    m_launcher->shellSucceeds = false;
    QTest::mouseClick(m_box->Label11, Qt::LeftButton);
    QTest::mouseClick(m_box->Label8, Qt::LeftButton);
    QCOMPARE(boxes.prompts(), (QStringList{vex::NoOpenerMessage(vex::HomePageAddress()),
                                           vex::NoOpenerMessage(QStringLiteral("mailto:vexaly@example.org"))}));
    QVERIFY(m_box->isVisible());
}

void tst_About::helpMenuShowsItModally()
{
    QWidget mainWindow;
    bool modal = false;
    // Queued before ShowModal() because that call does not return until the box closes. The timer
    // fires inside the modal loop, where the box can be found as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *a = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        if (!a)
            return;
        modal = a->parentWidget() == &mainWindow;
        // Also ends the modal loop; without this press ShowModal() would keep the test waiting.
        send(a->Label1, QEvent::MouseButtonPress, Qt::LeftButton);
    });
    frmAbout::ShowModal(&mainWindow);
    QVERIFY(modal);
}

QTEST_MAIN(tst_About)
#include "tst_about.moc"
