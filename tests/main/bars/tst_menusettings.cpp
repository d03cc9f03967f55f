// Settings the main window stores outside the settings centre: the menu
// ticks, the effect bar's place and a picture editor's path, on a program
// folder that cannot be written.

#include "../frmtestfixture.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include "main/materials/browser2.h"
#include "main/window/materialstab.h"
#include "main/tools/pictureeditors.h"
#include "platform/dialogs.h"
#include "platform/web/webengine.h"
#include "tests/support/unprivileged.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNotSaved = QStringLiteral("设置没有能保存！设置文件不能写入。");
const QString kSwitchOff = QStringLiteral(
    "你确定不要自动备份吗？说明：自动备份可以每隔1分钟时间，备份一次主窗体的文本。（在发生意外情况，没有来得及保存的文本可以从自动备份中恢复！只能恢复发生意外前一分钟的文本）");

// The folder cannot take a new file while this lives: the settings file
// itself stays writable, but no write of it can be put in place.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_ok = ::chmod(m_path.constData(), 0555) == 0;
    }
    ~ReadOnlyFolder() { ::chmod(m_path.constData(), 0755); }
    bool isValid() const { return m_ok; }

private:
    QByteArray m_path;
    bool m_ok = false;
};

} // namespace

class tst_MenuSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m.setUp()); }
    void init() { m.restoreSettings(); }
    void cleanup() { m.unloadWindow(); }

    void settingThatCannotBeStoredIsReported_data();
    void settingThatCannotBeStoredIsReported();

private:
    FrmTestFixture m;
};

void tst_MenuSettings::settingThatCannotBeStoredIsReported_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("prompts");

    const QString setFlashPath = PictureEditors().at(1).setPathMessage();
    QTest::addRow("auto-backup switched off") << "menuZDBF" << "自动备份" << "自动备份" << "1"
                                              << QStringList{kSwitchOff, kNotSaved};
    QTest::addRow("auto-backup switched on") << "menuZDBF" << "自动备份" << "自动备份" << "0" << QStringList{kNotSaved};
    QTest::addRow("window animation switched off") << "menuchuangtidonghaun" << "窗体动画" << "窗体动画" << "1"
                                                   << QStringList{kNotSaved};
    QTest::addRow("effect bar hidden") << "menuTXl" << "窗体位置" << "特效栏位置" << "0" << QStringList{kNotSaved};
    QTest::addRow("picture editor path") << "Command2" << "图片编辑器" << "FLASH" << "/old/flash "
                                         << QStringList{setFlashPath, kNotSaved};
}

void tst_MenuSettings::settingThatCannotBeStoredIsReported()
{
    if (::geteuid() == 0)
        return vex::test::runRowUnprivileged("tst_MenuSettings");

    QFETCH(QString, control);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QStringList, prompts);
    WriteIniValue(vex::IniPath(), section, key, stored);
    frmTest *w = m.loadWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    vex::ScriptedBoxes boxes; // OK to the question before switching off
    vex::ScriptedDialogs dialogs;
    dialogs.queueFile(QStringLiteral("/new/flash"));
    std::unique_ptr<Browser2> viewer;
    QAction *action = w->findChild<QAction *>(control);
    bool tickBefore = false;
    {
        const ReadOnlyFolder locked(m.path());
        QVERIFY(locked.isValid());
        if (action) {
            tickBefore = action->isChecked();
            action->trigger();
        } else {
            viewer = std::make_unique<Browser2>(w->materialsTab()->link().selectedPath, w);
            viewer->show();
            QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
            viewer->Option2->setChecked(true);
            QTest::mouseClick(viewer->Command2, Qt::LeftButton);
        }
    }
    QCOMPARE(boxes.prompts(), prompts);
    QCOMPARE(boxes.boxes().constLast().icon, int(vex::vbExclamation));
    // What was changed holds for this run; the next start finds the old value.
    if (action)
        QCOMPARE(action->isChecked(), !tickBefore);
    QCOMPARE(ReadIniValue(vex::IniPath(), section, key), stored);
}

int main(int argc, char **argv)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_MenuSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menusettings.moc"
