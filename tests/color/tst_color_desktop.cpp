// The colour program on a real X server under openbox, where the always-on-top
// picker and the window manager's stacking decide what the user can reach.
// Skipped when Xvfb or openbox cannot start.
#include "color/form1.h"
#include "color/frmcolor.h"
#include "tests/support/privatedisplay.h"

#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The managed windows bottom to top, as the window manager stacks them.
QList<WId> stackingOrder()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                          QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(10000))
        return {};
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> ids;
    const qsizetype hash = out.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return ids;
    for (const QString &part : out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const WId id = part.trimmed().toULongLong(&ok, 16);
        if (ok)
            ids.append(id);
    }
    return ids;
}

// A click as the user makes it: through the X server when xdotool is there.
void click(QWidget *w)
{
    const QPoint at = w->mapToGlobal(w->rect().center());
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        QTest::mouseClick(w, Qt::LeftButton);
        return;
    }
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                   QString::number(at.y()), QStringLiteral("click"),
                                                   QStringLiteral("1")});
}

QColorDialog *shownColorDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QColorDialog *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// What covers the dialog: every window of ours stacked above it whose frame
// overlaps its frame, and whether the frame lies wholly on the screen.
struct DialogPlace
{
    bool stacked = false;
    QStringList coveredBy;
    bool onScreen = false;
    QRect frame;
};

DialogPlace placeOf(QColorDialog *d)
{
    DialogPlace place;
    const QList<WId> order = stackingOrder();
    const qsizetype mine = order.indexOf(d->winId());
    place.stacked = mine >= 0;
    place.frame = d->frameGeometry();
    place.onScreen = d->screen()->availableGeometry().contains(place.frame);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == d || !w->isVisible())
            continue;
        if (order.indexOf(w->winId()) > mine && w->frameGeometry().intersects(place.frame))
            place.coveredBy.append(w->objectName());
    }
    return place;
}

} // namespace

class tst_ColorDesktop : public QObject
{
    Q_OBJECT

public:
    explicit tst_ColorDesktop(vex::test::PrivateDisplay *display) : m_display(display) {}

private slots:
    void initTestCase()
    {
        if (!m_display)
            QSKIP("no private X server (Xvfb) could be started");
        if (!vex::test::PrivateDisplay::windowManagerInstalled())
            QSKIP("openbox or xprop is not installed");
        QVERIFY(m_display->startWindowManager());
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    void moreOpensTheColourDialogUncoveredOnTheScreen()
    {
        frmColor picker;
        picker.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&picker, 10000), "the picker was not shown");
        click(picker.findChild<QPushButton *>(QStringLiteral("Command5")));
        QVERIFY2(QTest::qWaitFor([&] { return picker.paletteWindow() && picker.paletteWindow()->isVisible(); }, 10000),
                 "the palette did not open");
        Form1 *palette = picker.paletteWindow();
        QVERIFY2(QTest::qWaitForWindowExposed(palette, 10000), "the palette was not shown");

        // The dialog runs its own loop: look at it from inside that loop, once
        // the window manager stacks it, then close it.
        DialogPlace seen;
        bool opened = false;
        QDeadlineTimer deadline(20000);
        QTimer poll;
        poll.setInterval(50);
        connect(&poll, &QTimer::timeout, this, [&] {
            QColorDialog *d = shownColorDialog();
            if (!d)
                return;
            opened = true;
            seen = placeOf(d);
            const bool settled = seen.stacked && seen.coveredBy.isEmpty() && seen.onScreen;
            if (settled || deadline.hasExpired()) {
                poll.stop();
                d->reject();
            }
        });
        poll.start();
        click(palette->findChild<QPushButton *>(QStringLiteral("Command4")));
        QVERIFY2(QTest::qWaitFor([&] { return opened && !poll.isActive() && !shownColorDialog(); }, 30000),
                 "the colour dialog did not open and close");
        QVERIFY2(seen.stacked, "the window manager never stacked the colour dialog");
        QVERIFY2(seen.coveredBy.isEmpty(), qPrintable(QStringLiteral("the dialog's frame is under ")
                                                     + seen.coveredBy.join(QStringLiteral(", "))));
        QVERIFY2(seen.onScreen, qPrintable(QStringLiteral("the dialog's frame %1,%2 %3x%4 leaves the screen")
                                               .arg(seen.frame.x()).arg(seen.frame.y())
                                               .arg(seen.frame.width()).arg(seen.frame.height())));
        // A cancel changes nothing in the palette.
        QCOMPARE(palette->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("颜色数值"));
    }

private:
    vex::test::PrivateDisplay *m_display;
};

int main(int argc, char **argv)
{
    vex::test::PrivateDisplay display;
    const bool onX = display.start(QSize(1280, 1024));
    if (onX)
        display.makeDefault();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_ColorDesktop test(onX ? &display : nullptr);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_color_desktop.moc"
