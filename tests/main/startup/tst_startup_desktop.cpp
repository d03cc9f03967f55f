// The start-up windows on a real X display: a private Xvfb, first without a
// window manager, then with openbox. What counts is what the screen shows, so
// every check reads the root window's pixels.

#include "common/moduleini.h"
#include "main/startup/appstart.h"
#include "main/startup/formbb.h"
#include "main/startup/formqd.h"
#include "main/startup/frmlogin.h"
#include "main/startup/mainprogram.h"
#include "main/window/frmtest.h"
#include "tests/support/privatedisplay.h"
#include "tests/support/programfoldercopy.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/singleinstance.h"
#include "tests/support/desktopdoubles.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

namespace {

// How much of what the screen shows inside w's place is w itself: the share
// of pixels equal to w's own rendering; negative when w went away meanwhile.
double shareOnScreen(QWidget *window)
{
    const QPointer<QWidget> w(window);
    QCoreApplication::processEvents();
    if (!w || !w->isVisible())
        return -1;
    const QImage own = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, at.x(), at.y(), own.width(), own.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    if (shot.size() != own.size())
        return 0;
    int same = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            same += own.pixel(x, y) == shot.pixel(x, y);
    return double(same) / (own.width() * own.height());
}

template <typename T> T *visibleWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isWindow() && t->isVisible())
            return t;
    return nullptr;
}

// The program's own start, with the settings centre of the first password
// replaced by what the test gives.
class ProgramWithOwnQuestion : public MainProgram
{
public:
    std::function<void()> question;
    void openFirstPassword() override { question(); }
};

} // namespace

class tst_StartupDesktop : public QObject
{
    Q_OBJECT
public:
    explicit tst_StartupDesktop(vex::test::PrivateDisplay *display) : m_display(display) {}

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_display) {
            if (!vex::test::PrivateDisplay::serverInstalled())
                QSKIP("Xvfb is not installed");
            QFAIL("Xvfb did not start");
        }
        static const vex::test::MutedPlayers muted;
        QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb"));
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(100);
    }
    void firstStartShowsChooserAndSplashOverTheMainWindow_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addRow("no window manager") << false;
        QTest::addRow("openbox") << true;
    }

    // A first start (no password ever set): the chooser, the full main window
    // with its splash and the first-password question come up together. Rows
    // run in order: the window manager, once started, stays.
    void firstStartShowsChooserAndSplashOverTheMainWindow()
    {
        QFETCH(bool, windowManager);
        if (windowManager)
            startWindowManager();
        vex::test::ProgramFolderCopy folder;
        QVERIFY(folder.isValid());
        vex::setAppPath(folder.path());
        QVERIFY(ReadIniValue(vex::IniPath(), QStringLiteral("password"), QStringLiteral("password3"))
                == QLatin1String("0"));

        ProgramWithOwnQuestion program;
        double splashShare = 2; // the least share seen
        double chooserShareDuringQuestion = 0;
        // The question stands in for the settings centre and outlasts the
        // splash, as the settings centre does. Meanwhile the screen is read
        // every 100 ms: the splash's place while it is up, then the chooser's.
        program.question = [&] {
            QDialog question(program.fullWindow(true));
            question.setGeometry(0, 0, 60, 40); // clear of the chooser
            QElapsedTimer clock;
            clock.start();
            qint64 splashGone = -1;
            QTimer poll;
            connect(&poll, &QTimer::timeout, &question, [&] {
                if (formqd *splash = program.splash()) {
                    if (clock.elapsed() > 300) // settled on the screen
                        if (const double share = shareOnScreen(splash); share >= 0)
                            splashShare = std::min(splashShare, share);
                    return;
                }
                if (splashGone < 0)
                    splashGone = clock.elapsed();
                if (Formbb *chooser = visibleWindow<Formbb>())
                    chooserShareDuringQuestion = shareOnScreen(chooser);
                if (chooserShareDuringQuestion > 0.9 || clock.elapsed() - splashGone > 3000)
                    question.accept();
            });
            poll.start(100);
            question.exec();
        };
        vex::ScriptedBoxes boxes;
        vex::SingleInstance instance(QStringLiteral("vexaly-desktop-test-%1").arg(::getpid()));
        frmLogin login(program);
        QVERIFY(login.Form_Load(instance));
        QVERIFY(program.fullWindow(false));
        QVERIFY2(splashShare > 0.9 && splashShare <= 1, qPrintable(QString::number(splashShare)));

        QVERIFY2(chooserShareDuringQuestion > 0.9, qPrintable(QString::number(chooserShareDuringQuestion)));
        // With the splash and the question gone, the chooser is what the user sees.
        QVERIFY(!program.splash());
        Formbb *chooser = visibleWindow<Formbb>();
        QVERIFY(chooser);
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        QTRY_VERIFY_WITH_TIMEOUT(shareOnScreen(chooser) > 0.9, 15000);
    }

private:
    void startWindowManager()
    {
        if (!vex::test::PrivateDisplay::windowManagerInstalled())
            QSKIP("openbox is not installed");
        QVERIFY(m_display->startWindowManager());
        QTest::qWait(200);
    }

    vex::test::PrivateDisplay *m_display;
};

// The test gets a display of its own before the application connects to one.
int main(int argc, char **argv)
{
    vex::test::PrivateDisplay display;
    const bool onX = display.start();
    if (onX)
        display.makeDefault();
    installWebEngineSettings();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    tst_StartupDesktop test(onX ? &display : nullptr);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup_desktop.moc"
