#include "../frmtestfixture.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include "main/viewer/browser.h"
#include "main/sounds/form6.h"
#include "platform/modal.h"
#include "main/settings/toolbarbuttons.h"
#include "platform/clipboard.h"
#include "platform/launcher.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"
#include "tests/support/testfiles.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <functional>

namespace {

using vex::test::waitUntil;

bool writeStandIn(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write("#!/bin/sh\nexit 0\n") < 0)
        return false;
    f.close();
    return QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

vex::MciPlayer *operationSounds() { return ProgramHost::current()->soundPlayers(true)->My2; }

// The file of each Play the operation sounds' player was given since
// watchOperationSounds(), in order.
QStringList g_plays;
QMetaObject::Connection g_playWatch;

void watchOperationSounds()
{
    QObject::disconnect(g_playWatch);
    g_plays.clear();
    vex::MciPlayer *p = operationSounds();
    g_playWatch = QObject::connect(p, &vex::MciPlayer::commandSent, p, [p](const QString &command) {
        if (command.trimmed().compare(QLatin1String("Play"), Qt::CaseInsensitive) == 0)
            g_plays << QFileInfo(p->FileName()).fileName();
    });
}

// The operation sounds a command played, by file name ("4.wav 5.wav").
QString soundsPlayed()
{
    return g_plays.join(QLatin1Char(' '));
}

QSet<QWidget *> visibleWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.insert(w);
    return shown;
}

// The windows a command brought up, by objectName: modal ones (closed as soon
// as they stand, so the command returns) and those left open beside the main
// window.
QStringList windowsOpenedBy(const std::function<void()> &command)
{
    QStringList opened;
    const QSet<QWidget *> before = visibleWindows();
    std::optional<vex::test::ModalRunner> runner;
    runner.emplace([&](QDialog *d) {
        opened << d->objectName() + QStringLiteral(" (modal)");
        d->close();
    });
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened << d->objectName() + QStringLiteral(" (modal)");
            d->reject();
        }
    });
    closer.start();
    command();
    closer.stop();
    runner.reset();
    for (QWidget *w : visibleWindows())
        if (!before.contains(w))
            opened << w->objectName();
    opened.sort();
    return opened;
}

QString pageOf(const Browser *viewer)
{
    return QUrl(viewer->Web->LocationURL()).toLocalFile();
}

} // namespace

class tst_Commands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuTitlesPlayTheMenuSound_data();
    void menuTitlesPlayTheMenuSound();
    void companionProgramsStartOnlyFromTheWorkingFolder_data();
    void companionProgramsStartOnlyFromTheWorkingFolder();
    void menuRowsOpenTheirWindowsWithTheirSounds_data();
    void menuRowsOpenTheirWindowsWithTheirSounds();
    void helpCentreOverAnOpenViewerTurnsItToTheHelpPage();
    void exitAsksBeforeClosing();
    void closingTheMainWindowTakesTheWindowsItOpenedAlong_data();
    void closingTheMainWindowTakesTheWindowsItOpenedAlong();

private:
    frmTest *window();
    FrmTestFixture m;
    QTemporaryDir m_entries;
    QTemporaryDir m_elsewhere;
    QByteArray m_path;
    std::unique_ptr<vex::ScriptedBoxes> m_boxes;
    std::unique_ptr<vex::RecordingLauncher> m_launcher;
    std::unique_ptr<vex::FakeClipboard> m_clipboard;
};

void tst_Commands::initTestCase()
{
    QVERIFY(m.setUp());
    QVERIFY(m_entries.isValid());
    QVERIFY(m_elsewhere.isValid());
    // The settings centre puts its launcher entries here, not on the desktop.
    setBrowserButtonsFolder(m_entries.path());
    m_path = qgetenv("PATH");
}

void tst_Commands::init()
{
    m.restoreSettings();
    // The program runs in its program folder, where it finds its companions.
    QVERIFY(QDir::setCurrent(m.path()));
    qputenv("PATH", m_path);
    m_boxes = std::make_unique<vex::ScriptedBoxes>();
    m_launcher = std::make_unique<vex::RecordingLauncher>();
    m_clipboard = std::make_unique<vex::FakeClipboard>();
}

void tst_Commands::cleanup()
{
    // The viewer belongs to the main window and goes with it.
    m.unloadWindow();
    m_clipboard.reset();
    m_launcher.reset();
    m_boxes.reset();
    qputenv("PATH", m_path);
}

frmTest *tst_Commands::window()
{
    frmTest *w = m.loadWindow();
    // What the load showed and played is not the command's.
    operationSounds()->clearLog();
    watchOperationSounds();
    return w;
}

void tst_Commands::menuTitlesPlayTheMenuSound_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("letter");
    QTest::newRow("文件(&F)") << "dsfsd" << int(Qt::Key_F);
    QTest::newRow("编辑(&E)") << "meunBanji" << int(Qt::Key_E);
    QTest::newRow("查看(&C)") << "menuChakan" << int(Qt::Key_C);
    QTest::newRow("音乐(&M)") << "munYinyue" << int(Qt::Key_M);
    QTest::newRow("设置(&S)") << "meunSetsystem" << int(Qt::Key_S);
    QTest::newRow("工具(&T)") << "menuTjwbtx" << int(Qt::Key_T);
    QTest::newRow("帮助(&H)") << "menuHelp" << int(Qt::Key_H);
}

void tst_Commands::menuTitlesPlayTheMenuSound()
{
    QFETCH(QString, title);
    QFETCH(int, letter);
    frmTest *w = window();
    w->activateWindow();
    const qsizetype boxesBefore = m_boxes->boxes().size();

    // Alt and the title's letter open it, whether the caption's own bar or
    // the plain menu bar stands; the popup is closed again once it shows.
    QString shownPopup;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            shownPopup = popup->objectName();
            popup->close();
        }
    });
    closer.start();
    QTest::keyClick(w, Qt::Key(letter), Qt::AltModifier);
    QVERIFY(waitUntil([&] { return !shownPopup.isEmpty(); }, 3000));
    closer.stop();

    QCOMPARE(shownPopup, title);
    QCOMPARE(soundsPlayed(), QStringLiteral("4.wav"));
    QVERIFY(m_launcher->launches().isEmpty());
    QCOMPARE(m_boxes->boxes().size(), boxesBefore);
}

enum class Placement { WorkingFolder, OnPathOnly, OtherWorkingFolder };
Q_DECLARE_METATYPE(Placement)

void tst_Commands::companionProgramsStartOnlyFromTheWorkingFolder_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");
    QTest::addColumn<Placement>("placement");
    struct Row
    {
        const char *entry;
        const char *program;
        int buttons;
        int icon;
    };
    const Row rows[] = {
        {"menuJSQ", "color", vex::vbOKCancel, vex::vbCritical},
        {"menuWjsb", "parvent", vex::vbOKCancel, vex::vbCritical},
        {"meunSsxzs", "Kelvaro", vex::vbOKOnly, vex::vbExclamation},
        {"menuXQ", "Moravine", vex::vbOKOnly, vex::vbExclamation},
    };
    for (const Row &r : rows) {
        QTest::addRow("%s in the working folder", r.program)
            << r.entry << r.program << r.buttons << r.icon << Placement::WorkingFolder;
        QTest::addRow("%s only on PATH", r.program)
            << r.entry << r.program << r.buttons << r.icon << Placement::OnPathOnly;
        QTest::addRow("%s beside the program, run from elsewhere", r.program)
            << r.entry << r.program << r.buttons << r.icon << Placement::OtherWorkingFolder;
    }
}

void tst_Commands::companionProgramsStartOnlyFromTheWorkingFolder()
{
    QFETCH(QString, entry);
    QFETCH(QString, program);
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(Placement, placement);

    const QString besideTheProgram = QDir(m.path()).absoluteFilePath(program);
    const QString onPath = QDir(m_elsewhere.path()).absoluteFilePath(program);
    QFile::remove(besideTheProgram);
    QFile::remove(onPath);
    switch (placement) {
    case Placement::WorkingFolder:
        QVERIFY(writeStandIn(besideTheProgram));
        break;
    case Placement::OnPathOnly:
        QVERIFY(writeStandIn(onPath));
        qputenv("PATH", QFile::encodeName(m_elsewhere.path()) + ':' + m_path);
        break;
    case Placement::OtherWorkingFolder:
        QVERIFY(writeStandIn(besideTheProgram));
        break;
    }
    frmTest *w = window();
    if (placement == Placement::OtherWorkingFolder)
        QVERIFY(QDir::setCurrent(m_elsewhere.path()));
    const qsizetype boxesBefore = m_boxes->boxes().size();

    auto *action = w->findChild<QAction *>(entry);
    QVERIFY(action);
    const QStringList opened = windowsOpenedBy([&] { action->trigger(); });

    QVERIFY(opened.isEmpty());
    QCOMPARE(soundsPlayed(), QStringLiteral("2.wav"));
    QCOMPARE(m_launcher->launches().size(), 1);
    const vex::LaunchRecord &start = m_launcher->launches().first();
    QCOMPARE(start.kind, vex::LaunchRecord::ByName);
    QCOMPARE(start.program, QDir::current().absoluteFilePath(program));
    QVERIFY(start.arguments.isEmpty());

    if (placement == Placement::WorkingFolder) {
        QCOMPARE(m_boxes->boxes().size(), boxesBefore);
        return;
    }
    QCOMPARE(m_boxes->boxes().size(), boxesBefore + 1);
    const vex::RecordedBox &box = m_boxes->boxes().last();
    QCOMPARE(box.prompt, QStringLiteral("没有找到:") + program);
    QCOMPARE(box.title, QStringLiteral("Vexaly"));
    QCOMPARE(box.buttons, buttons);
    QCOMPARE(box.icon, icon);
}

void tst_Commands::menuRowsOpenTheirWindowsWithTheirSounds_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("sounds");

    const QStringList none;
    QTest::newRow("编辑 ...") << "menuFind" << QStringList{"Frmfind"} << "" << "2.wav";
    QTest::newRow("粘贴控制板") << "menuhuatu" << QStringList{"Form1"} << "" << "2.wav";
    QTest::newRow("设置选项 ...") << "menuSet" << QStringList{"Form2 (modal)"} << "" << "5.wav";
    QTest::newRow("个人资料 ...") << "menuGrzl" << QStringList{"Form9 (modal)"} << "" << "5.wav";
    QTest::newRow("颜色配制 ...") << "menussss" << none << "" << "2.wav";
    QTest::newRow("特效教程") << "menuIeyulan" << QStringList{"Browser"} << "system/转载/jstur.htm" << "5.wav";
    QTest::newRow("帮助中心") << "menuHelpZX" << QStringList{"Browser"} << "help/help.htm" << "5.wav";
    QTest::newRow("关于") << "menuAbout" << QStringList{"frmAbout (modal)"} << "" << "";
    // The toolbar buttons that lend these commands.
    QTest::newRow("toolbar 设置") << "asPopup11" << QStringList{"Form2 (modal)"} << "" << "5.wav";
    QTest::newRow("toolbar 用户") << "asPopup8" << QStringList{"Form9 (modal)"} << "" << "5.wav";
    QTest::newRow("toolbar 帮助") << "asPopup12" << QStringList{"Browser"} << "help/help.htm" << "5.wav 5.wav";
    QTest::newRow("toolbar 编辑") << "asPopup10" << QStringList{"Frmfind"} << "" << "5.wav";
    // 高级编辑 without a default editor: the editor dialog.
    QTest::newRow("高级编辑") << "Command3" << QStringList{"Formgjbj (modal)"} << "" << "5.wav";
}

void tst_Commands::menuRowsOpenTheirWindowsWithTheirSounds()
{
    QFETCH(QString, control);
    QFETCH(QStringList, opened);
    QFETCH(QString, page);
    QFETCH(QString, sounds);

    frmTest *w = window();
    const qsizetype boxesBefore = m_boxes->boxes().size();
    QObject *target = w->findChild<QObject *>(control);
    QVERIFY(target);
    const QStringList shown = windowsOpenedBy([&] {
        if (auto *a = qobject_cast<QAction *>(target))
            a->trigger();
        else if (auto *b = qobject_cast<QAbstractButton *>(target))
            b->click();
    });

    QCOMPARE(shown, opened);
    QCOMPARE(soundsPlayed(), sounds);
    QVERIFY(m_launcher->launches().isEmpty());
    QCOMPARE(m_boxes->boxes().size(), boxesBefore);
    if (!page.isEmpty()) {
        QVERIFY(Browser::of(w));
        QCOMPARE(pageOf(Browser::of(w)), vex::AppFile(page));
    }
    QVERIFY(w->isVisible()); // the main window stays
}

void tst_Commands::helpCentreOverAnOpenViewerTurnsItToTheHelpPage()
{
    frmTest *w = window();
    frm::menuIeyulan(w)->trigger();
    Browser *viewer = Browser::of(w);
    QVERIFY(viewer);
    QCOMPARE(pageOf(viewer), vex::AppFile(QStringLiteral("system/转载/jstur.htm")));

    const QStringList opened = windowsOpenedBy([&] { frm::menuHelpZX(w)->trigger(); });
    QVERIFY(opened.isEmpty()); // the same viewer, no second one
    QCOMPARE(Browser::of(w), viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(pageOf(viewer), vex::AppFile(QStringLiteral("help/help.htm")));
}

void tst_Commands::exitAsksBeforeClosing()
{
    frmTest *w = window();
    const qsizetype boxesBefore = m_boxes->boxes().size();
    m_boxes->queueAnswer(vex::vbCancel);
    frm::menuExit(w)->trigger();
    QCOMPARE(m_boxes->boxes().size(), boxesBefore + 1);
    QVERIFY(w->isVisible());
    QCOMPARE(m.programEnds, 0);

    m_boxes->queueAnswer(vex::vbOK);
    frm::menuExit(w)->trigger();
    QVERIFY(!w->isVisible());
    QCOMPARE(m.programEnds, 1);
}

void tst_Commands::closingTheMainWindowTakesTheWindowsItOpenedAlong_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opened");
    QTest::addRow("编辑 ...") << "menuFind" << "Frmfind";
    QTest::addRow("粘贴控制板") << "menuhuatu" << "Form1";
    QTest::addRow("特效教程") << "menuIeyulan" << "Browser";
}

void tst_Commands::closingTheMainWindowTakesTheWindowsItOpenedAlong()
{
    QFETCH(QString, control);
    QFETCH(QString, opened);
    frmTest *w = window();
    QSet<QWidget *> before = visibleWindows();
    auto *command = w->findChild<QAction *>(control);
    QVERIFY(command);
    command->trigger();
    QWidget *tool = nullptr;
    for (QWidget *shown : visibleWindows())
        if (!before.contains(shown))
            tool = shown;
    QVERIFY(tool);
    QCOMPARE(tool->objectName(), opened);

    QPointer<frmTest> guard(w);
    m_boxes->queueAnswer(vex::vbOK);
    QVERIFY(w->close());
    before.remove(w);
    QCOMPARE(visibleWindows(), before);
    QCOMPARE(m.programEnds, 1);
    QTRY_VERIFY(guard.isNull());
}

int main(int argc, char **argv)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_Commands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commands.moc"
