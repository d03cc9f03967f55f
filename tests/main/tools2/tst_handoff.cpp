/*
 * Tests handing the editor's text to an external editor program, both through the dialog and
 * through AdvancedEdit(), which can skip the dialog when a default editor is set. Each test gets
 * its own program folder, home folder and set of fakes, so nothing real is started or asked. The
 * usual path is to store a command with store(), build the dialog with dialog(), choose a row,
 * queue the answers for coming prompts and click. The results are then read from the ini file,
 * from the written files and from the recorded launches and boxes.
 */
#include "common/moduleini.h"
#include "main/tools/externaleditors.h"
#include "main/tools/formgjbj.h"
#include "platform/dialogs.h"
#include "platform/gbk.h"
#include "platform/launcher.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "tests/support/programfoldercopy.h"
#include "tests/support/testfiles.h"
#include "tests/support/desktopdoubles.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using vex::test::readAll;

// Reads the ini file directly, so a test sees what was really stored and not what the dialog
// shows.
QString setting(const QString &key) { return ReadIniValue(vex::IniPath(), QStringLiteral("编辑器"), key); }
void store(const QString &key, const QString &value) { WriteIniValue(vex::IniPath(), QStringLiteral("编辑器"), key, value); }

// Shared by the dialog and AdvancedEdit(), but with different buttons and icon, so tests check
// those separately.
const QString kFailed = QStringLiteral("无法导入！原因有以下可能：1你没有安装此软件。2此软件的路径不对，请设置路径。");

// Pixels of the advanced frame's red caption that the window paints.
int redPixels(QWidget *w)
{
    // The limits are loose so that smoothed edges of the letters still count, while grey and black
    // text stays out: grey has equal channels and can never have red above 200 with green below
    // 80.
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    return n;
}

} // namespace

class tst_HandOff : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storedCommandLosesItsBlankOnly_data();
    void storedCommandLosesItsBlankOnly();
    void loadShowsCustomNameAndShortWindow();
    void optionEnablesOnlyItsSetButton_data();
    void optionEnablesOnlyItsSetButton();

    void handOffWritesGbkAndStartsEditorOnIt_data();
    void handOffWritesGbkAndStartsEditorOnIt();
    void handOffRefusesTextGbkCannotHold();
    void missingEditorKeepsDialogAndFile_data();
    void missingEditorKeepsDialogAndFile();
    void xpStoresFrontPageThenStartsSelected();
    void chosenFileIsSavedAsGbkAndOpenedUnlessCancelled();

    void setButtonOfEachFixedRowStoresTheChosenPath_data();
    void setButtonOfEachFixedRowStoresTheChosenPath();
    void cancelledSetStoresNothingAfterEarlierChoice();
    void customEditorAsksForNameThenPath_data();
    void customEditorAsksForNameThenPath();
    void resetStoresPresetsButNotCustom();
    void resetCancelledChangesNothing();

    void advancedSettingsStoresDefault();
    void advancedFrameOpensAndCloses();
    void helpOpensShippedPage();

    void advancedEditStartsDefaultDirectly_data();
    void advancedEditStartsDefaultDirectly();
    void advancedEditCancelledSaveDoesNothing();
    void advancedEditWithoutDefaultShowsDialog();

private:
    // An executable stand-in for an editor program.
    QString fakeEditor(const QString &name);
    std::unique_ptr<Formgjbj> dialog();

    // Tests hold the dialog in a local variable, so it is gone before cleanup() resets the editor
    // and the fakes it uses.
    std::unique_ptr<vex::test::ProgramFolderCopy> m_folder;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<vex::RichTextBox> m_editor;
    std::unique_ptr<vex::RecordingLauncher> m_launcher;
    std::unique_ptr<vex::ScriptedBoxes> m_boxes;
    std::unique_ptr<vex::ScriptedDialogs> m_dialogs;
};

// Static, so that the muting lasts beyond this function and covers every test.
void tst_HandOff::initTestCase() { static const vex::test::MutedPlayers muted; }

void tst_HandOff::init()
{
    m_folder = std::make_unique<vex::test::ProgramFolderCopy>();
    QVERIFY(m_folder->isValid());
    vex::setAppPath(m_folder->path());
    // A home folder with a blank in its name: the file must still reach the
    // editor as one argument.
    m_home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/home of user-XXXXXX"));
    QVERIFY(m_home->isValid());
    // Points the hand-off file into the temporary home, so a test never writes to the real one. It
    // must be set before EditorHandOffFile() is asked for its path.
    qputenv("HOME", m_home->path().toLocal8Bit());
    m_editor = std::make_unique<vex::RichTextBox>();
    m_launcher = std::make_unique<vex::RecordingLauncher>();
    m_boxes = std::make_unique<vex::ScriptedBoxes>();
    m_dialogs = std::make_unique<vex::ScriptedDialogs>();
}

void tst_HandOff::cleanup()
{
    m_dialogs.reset();
    m_boxes.reset();
    m_launcher.reset();
    m_editor.reset();
    m_home.reset();
    m_folder.reset();
}

QString tst_HandOff::fakeEditor(const QString &name)
{
    // Creates a script with nothing but its first line, runnable by its owner. The path comes back
    // without a trailing blank; callers add the blank themselves when they store it as a command.
    // An empty string means the file could not be created.
    const QString path = m_home->path() + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Built on m_editor and shown without a modal loop, so the test can go on clicking. Settings that
// the dialog reads while loading must be stored before this call.
std::unique_ptr<Formgjbj> tst_HandOff::dialog()
{
    auto d = std::make_unique<Formgjbj>(m_editor.get());
    d->show();
    return d;
}

void tst_HandOff::storedCommandLosesItsBlankOnly_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("program");
    QTest::newRow("path and blank") << "/usr/bin/bluefish " << "/usr/bin/bluefish";
    // Only the blank at the end is dropped. Those inside belong to the path and must survive, so
    // "/opt/My Editor/run me " is one program and not a program with arguments.
    QTest::newRow("blanks inside") << "/opt/My Editor/run me " << "/opt/My Editor/run me";
    QTest::newRow("no blank") << "/usr/bin/gedit" << "/usr/bin/gedit";
    QTest::newRow("empty") << "" << "";
    // Nothing is left after the blank is removed, so this must behave like an empty command and
    // start nothing.
    QTest::newRow("blank only") << " " << "";
}

void tst_HandOff::storedCommandLosesItsBlankOnly()
{
    QFETCH(QString, stored);
    QFETCH(QString, program);
    QCOMPARE(EditorCommandProgram(stored), program);
    StartEditorCommand(stored, QStringLiteral("/tmp/x.html"));
    if (program.isEmpty()) {
        QVERIFY(m_launcher->launches().isEmpty());
    } else {
        QCOMPARE(m_launcher->launches().size(), 1);
        QCOMPARE(m_launcher->launches().first().program, program);
        // The file is passed as a separate argument and is never joined to the command text.
        QCOMPARE(m_launcher->launches().first().arguments, QStringList{QStringLiteral("/tmp/x.html")});
    }
}

void tst_HandOff::loadShowsCustomNameAndShortWindow()
{
    store(QStringLiteral("myselfsetname"), QStringLiteral("Bluegriffon"));
    auto d = dialog();
    QCOMPARE(d->windowTitle(), QStringLiteral("编辑"));
    QCOMPARE(d->Option4->text(), QStringLiteral("自定义:Bluegriffon"));
    // The first row is selected on load, which is why Command2 is the only set button enabled
    // below.
    QVERIFY(d->Option1->isChecked());
    QCOMPARE(d->size(), vex::clientSizeOfWindow(Formgjbj::kWidth, Formgjbj::kShortHeight));
    QVERIFY(d->Text1->toPlainText().isEmpty());
    QVERIFY(!d->Text1->isEnabled());
    QVERIFY(d->Command2->isEnabled());
    QVERIFY(!d->Command3->isEnabled() && !d->Command4->isEnabled() && !d->Command5->isEnabled()
            && !d->Command6->isEnabled());
    QCOMPARE(d->Combo1->currentText(), QStringLiteral("FrontPage"));
    QCOMPARE(d->Combo1->count(), 4);
}

void tst_HandOff::optionEnablesOnlyItsSetButton_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("setButton");
    QTest::newRow("FrontPage") << "Option1" << "Command2";
    QTest::newRow("Dreamweaver") << "Option2" << "Command3";
    QTest::newRow("MS Word") << "Option5" << "Command5";
    QTest::newRow("MS 记事本") << "Option3" << "Command4";
    QTest::newRow("自定义") << "Option4" << "Command6";
}

void tst_HandOff::optionEnablesOnlyItsSetButton()
{
    QFETCH(QString, option);
    QFETCH(QString, setButton);
    auto d = dialog();
    // Option1 is already checked on load, so clicking it alone would change nothing. Going through
    // Option2 first makes its row a real switch and shows that the earlier button is disabled
    // again.
    d->findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
    d->findChild<QRadioButton *>(option)->click();
    QStringList enabled;
    for (const char *b : {"Command2", "Command3", "Command4", "Command5", "Command6"})
        if (d->findChild<QPushButton *>(QString::fromLatin1(b))->isEnabled())
            enabled << QString::fromLatin1(b);
    QCOMPARE(enabled, QStringList{setButton});
}

void tst_HandOff::handOffWritesGbkAndStartsEditorOnIt_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("key");
    QTest::newRow("FrontPage") << "Option1" << "FrontPage";
    QTest::newRow("Dreamweaver") << "Option2" << "Dreamweaver";
    QTest::newRow("MS Word") << "Option5" << "MS Word";
    // The key under which this row's path is stored differs from its caption, so the table lists
    // option and key separately.
    QTest::newRow("Notepad uses its stored path") << "Option3" << "NOTEPAD";
    // The key is spelled "myselfsetlaod" in the ini file and must stay that way, or paths already
    // stored would no longer be found.
    QTest::newRow("own editor") << "Option4" << "myselfsetlaod";
}

void tst_HandOff::handOffWritesGbkAndStartsEditorOnIt()
{
    QFETCH(QString, option);
    QFETCH(QString, key);
    // A program name with shell syntax in it is only a name.
    const QString program = fakeEditor(QStringLiteral("my editor;touch pwned"));
    // Commands are stored with one blank at the end. The launch must use the path without it,
    // while Text1 shows the stored form with it.
    store(key, program + QLatin1Char(' '));
    const QString text = QStringLiteral("<p>你好，网页</p>\r\n<b>特效</b>");
    m_editor->setText(text);

    auto d = dialog();
    d->findChild<QRadioButton *>(option)->click();
    d->Command7->click();

    const QString handOff = m_home->path() + QStringLiteral("/Vexaly-预览.html");
    QCOMPARE(EditorHandOffFile(), handOff);
    // The hand-off file gets one extra CR LF after the text. A file chosen by the user does not,
    // as chosenFileIsSavedAsGbkAndOpenedUnlessCancelled() checks.
    QCOMPARE(readAll(handOff), vex::toGbk(text + QStringLiteral("\r\n")));
    QCOMPARE(m_launcher->launches().size(), 1);
    const vex::LaunchRecord r = m_launcher->launches().first();
    // Started as a program with an argument list, not through the shell, so a semicolon or blank
    // in the name has no meaning beyond itself.
    QCOMPARE(r.kind, vex::LaunchRecord::Program);
    QCOMPARE(r.program, program);
    QCOMPARE(r.arguments, QStringList{handOff});
    QCOMPARE(d->Text1->toPlainText(), program + QLatin1Char(' '));
    QVERIFY(m_boxes->boxes().isEmpty());
    // Success closes the dialog as accepted; the failure tests check that it stays open instead.
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QVERIFY(!d->isVisible());
    QVERIFY(!QFile::exists(m_home->path() + QStringLiteral("/pwned")));
}

void tst_HandOff::handOffRefusesTextGbkCannotHold()
{
    store(QStringLiteral("FrontPage"), fakeEditor(QStringLiteral("bluefish")) + QLatin1Char(' '));
    const QString handOff = EditorHandOffFile();
    // An older hand-off file is put there first, to show that a refused text neither overwrites
    // nor empties it.
    QVERIFY(vex::writeFileAtomically(handOff, "earlier"));
    // GBK has no code for this character. The hand-off must stop instead of writing a replacement
    // that would change the user's page.
    m_editor->setText(QStringLiteral("smile \U0001F600"));

    auto d = dialog();
    d->Command7->click();

    QCOMPARE(readAll(handOff), QByteArray("earlier"));
    QVERIFY(m_launcher->launches().isEmpty());
    QCOMPARE(m_boxes->prompts(), QStringList{kFailed});
    QCOMPARE(m_boxes->boxes().first().buttons, int(vex::vbOKOnly));
    QCOMPARE(m_boxes->boxes().first().icon, 0);
    QVERIFY(d->isVisible());
}

void tst_HandOff::missingEditorKeepsDialogAndFile_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("not installed") << "/nonexistent/bluefish ";
    // A row that has never been given a path must fail with the same message as a path that leads
    // nowhere.
    QTest::newRow("empty path") << "";
}

void tst_HandOff::missingEditorKeepsDialogAndFile()
{
    QFETCH(QString, stored);
    store(QStringLiteral("FrontPage"), stored);
    m_editor->setText(QStringLiteral("abc"));
    auto d = dialog();
    d->Command7->click();

    // The file is written before the editor is started, so it stays there with its added CR LF
    // although the start fails.
    QCOMPARE(readAll(EditorHandOffFile()), QByteArray("abc\r\n"));
    QCOMPARE(m_boxes->prompts(), QStringList{kFailed});
    QCOMPARE(m_boxes->boxes().first().buttons, int(vex::vbOKOnly));
    QCOMPARE(m_boxes->boxes().first().icon, 0);
    QVERIFY(d->isVisible());
    // 0 is the result of a dialog that was never accepted, so the user can correct the path and
    // try again.
    QCOMPARE(d->result(), 0);
}

void tst_HandOff::xpStoresFrontPageThenStartsSelected()
{
    const QString dreamweaver = fakeEditor(QStringLiteral("kompozer"));
    store(QStringLiteral("Dreamweaver"), dreamweaver + QLatin1Char(' '));
    auto d = dialog();
    d->Option2->click();
    d->Command14->click();
    // The button always stores its path under the first row's key, whichever row is selected. What
    // gets started is the selected row, here Option2.
    QCOMPARE(setting(QStringLiteral("FrontPage")), FrontPageXpPath());
    QCOMPARE(m_launcher->launches().size(), 1);
    QCOMPARE(m_launcher->launches().first().program, dreamweaver);
    QCOMPARE(m_launcher->launches().first().arguments, QStringList{EditorHandOffFile()});

    // A new dialog, so the first row is selected again. Now the stored and the started row are the
    // same, and the launch must use the path written a moment before, not the older one.
    auto d2 = dialog();
    d2->Command15->click(); // 2K, FrontPage row selected: starts what it stored
    QCOMPARE(setting(QStringLiteral("FrontPage")), FrontPage2kPath());
    QCOMPARE(m_launcher->launches().size(), 2);
    QCOMPARE(m_launcher->launches().last().program, EditorCommandProgram(FrontPage2kPath()));
}

void tst_HandOff::chosenFileIsSavedAsGbkAndOpenedUnlessCancelled()
{
    const QString word = fakeEditor(QStringLiteral("lowriter"));
    store(QStringLiteral("MS Word"), word + QLatin1Char(' '));
    m_editor->setText(QStringLiteral("第一行\r\n第二行"));
    auto d = dialog();
    d->Option5->click();

    // No value means that the user cancels the file dialog. It has to be queued before the click,
    // which asks for the file at once.
    m_dialogs->queueFile(std::nullopt);
    d->Command10->click();
    QVERIFY(m_launcher->launches().isEmpty());
    // Cancelling leaves the dialog open and starts nothing, so the same dialog can be used for the
    // second attempt.
    QVERIFY(d->isVisible());
    QCOMPARE(m_dialogs->fileRequests().size(), 1);
    const vex::FileDialogRequest req = m_dialogs->fileRequests().first();
    QCOMPARE(req.kind, vex::FileDialogRequest::Save);
    QCOMPARE(req.title, QStringLiteral("保存文件，然后将用编辑器打开。"));
    QCOMPARE(req.filter, QStringLiteral("htm (*.htm);;html (*.html)"));

    // Holds both a blank and Chinese characters, to show that the name reaches the editor whole as
    // one argument.
    const QString chosen = m_home->path() + QStringLiteral("/我的 页面.htm");
    m_dialogs->queueFile(chosen);
    d->Command10->click();
    // Exactly the editor's text in GBK, with no line end added.
    QCOMPARE(readAll(chosen), vex::toGbk(QStringLiteral("第一行\r\n第二行")));
    QCOMPARE(m_launcher->launches().size(), 1);
    QCOMPARE(m_launcher->launches().first().program, word);
    QCOMPARE(m_launcher->launches().first().arguments, QStringList{chosen});
    QVERIFY(!d->isVisible());
    // This way uses the chosen file only; the fixed hand-off file must not appear beside it.
    QVERIFY(!QFile::exists(EditorHandOffFile()));
}

void tst_HandOff::setButtonOfEachFixedRowStoresTheChosenPath_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("setButton");
    QTest::newRow("FrontPage") << "Option1" << "FrontPage" << "FrontPage" << "Command2";
    QTest::newRow("Dreamweaver") << "Option2" << "Dreamweaver" << "Dreamweaver" << "Command3";
    QTest::newRow("MS Word") << "Option5" << "MS Word" << "MS Word" << "Command5";
    QTest::newRow("Notepad") << "Option3" << "NOTEPAD" << "NOTEPAD" << "Command4";
}

void tst_HandOff::setButtonOfEachFixedRowStoresTheChosenPath()
{
    QFETCH(QString, option);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, setButton);
    auto d = dialog();
    d->findChild<QRadioButton *>(option)->click();
    m_dialogs->queueFile(QStringLiteral("/opt/editors/%1").arg(name));
    d->findChild<QPushButton *>(setButton)->click();

    // The name in the message, in the title and in the filter all come from the row, so one
    // mixed-up row would show in several places.
    QCOMPARE(m_boxes->prompts(),
             QStringList{QStringLiteral("重新指定%1的所在位置，以便Vexaly将特效导入！").arg(name)});
    QCOMPARE(m_boxes->boxes().first().buttons, int(vex::vbOKOnly));
    QCOMPARE(m_boxes->boxes().first().icon, 0);
    const vex::FileDialogRequest req = m_dialogs->fileRequests().first();
    QCOMPARE(req.kind, vex::FileDialogRequest::Open);
    QCOMPARE(req.title, QStringLiteral("请选择%1的所在位置").arg(name));
    QCOMPARE(req.filter, QStringLiteral("%1 (*)").arg(name));
    // The dialog adds the closing blank itself: the chosen path comes without one and is stored
    // with one.
    QCOMPARE(setting(key), QStringLiteral("/opt/editors/%1 ").arg(name));
    QCOMPARE(d->Text1->toPlainText(), QStringLiteral("/opt/editors/%1 ").arg(name));
    QVERIFY(d->isVisible());
}

void tst_HandOff::cancelledSetStoresNothingAfterEarlierChoice()
{
    // Read before anything is clicked, so it can be put back while the dialog is open.
    const QString before = setting(QStringLiteral("Dreamweaver"));
    auto d = dialog();
    d->Option2->click();
    m_dialogs->queueFile(QStringLiteral("/opt/first"));
    d->Command3->click();
    QCOMPARE(setting(QStringLiteral("Dreamweaver")), QStringLiteral("/opt/first "));
    // The earlier value is restored behind the dialog's back. If a cancelled choice stored the
    // remembered "/opt/first" again, the last comparison would fail.
    store(QStringLiteral("Dreamweaver"), before);
    m_dialogs->queueFile(std::nullopt);
    d->Command3->click();
    QCOMPARE(setting(QStringLiteral("Dreamweaver")), before);
}

void tst_HandOff::customEditorAsksForNameThenPath_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("named") << std::optional<QString>(QStringLiteral("Bluegriffon")) << "Bluegriffon";
    QTest::newRow("empty") << std::optional<QString>(QString()) << "";
    // Cancelled is a missing value, not an empty string, so the two are separate rows. Both end
    // with an empty name.
    QTest::newRow("cancelled") << std::optional<QString>() << "";
}

void tst_HandOff::customEditorAsksForNameThenPath()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, name);
    const QString pathBefore = setting(QStringLiteral("myselfsetlaod"));
    auto d = dialog();
    d->Option4->click();
    m_boxes->queueInput(typed);
    // The path is asked for even when the name was left empty or cancelled. Here that second
    // question is cancelled too, so the name changes but the path does not.
    m_dialogs->queueFile(std::nullopt);
    d->Command6->click();
    QCOMPARE(m_boxes->boxes().first().kind, vex::RecordedBox::Input);
    QCOMPARE(m_boxes->boxes().first().prompt, QStringLiteral("请输入自定义编辑器的名称："));
    QCOMPARE(setting(QStringLiteral("myselfsetname")), name);
    QCOMPARE(d->Option4->text(), QStringLiteral("自定义:") + name);
    QCOMPARE(m_dialogs->fileRequests().first().title, QStringLiteral("请选择自定义编辑器“%1”的所在位置").arg(name));
    QCOMPARE(m_dialogs->fileRequests().first().filter, QStringLiteral("自定义(*)"));
    QCOMPARE(setting(QStringLiteral("myselfsetlaod")), pathBefore);

    m_boxes->queueInput(typed);
    m_dialogs->queueFile(QStringLiteral("/opt/own/editor"));
    d->Command6->click();
    QCOMPARE(setting(QStringLiteral("myselfsetlaod")), QStringLiteral("/opt/own/editor "));
    QCOMPARE(m_boxes->boxes().size(), 2); // the two name questions, no failure
}

void tst_HandOff::resetStoresPresetsButNotCustom()
{
    // Both are set to values that differ from the presets, so the test can tell a reset key from
    // one left alone.
    store(QStringLiteral("myselfsetlaod"), QStringLiteral("/opt/own "));
    store(QStringLiteral("FrontPage"), QStringLiteral("/x "));
    auto d = dialog();
    // No answer is queued, and the fake then lets the question pass as confirmed. The next test
    // queues vex::vbCancel for the opposite case.
    d->Command9->click();
    QCOMPARE(m_boxes->prompts(), QStringList{QStringLiteral("你确定要将所有路径都重置到默认状态吗？")});
    QCOMPARE(m_boxes->boxes().first().buttons, int(vex::vbOKCancel));
    QCOMPARE(m_boxes->boxes().first().icon, 0);
    // The presets are stored with the closing blank as well, in the same form as a path chosen by
    // hand.
    QCOMPARE(setting(QStringLiteral("FrontPage")), QStringLiteral("/usr/bin/bluefish "));
    QCOMPARE(setting(QStringLiteral("Dreamweaver")), QStringLiteral("/usr/bin/kompozer "));
    QCOMPARE(setting(QStringLiteral("MS Word")), QStringLiteral("/usr/bin/lowriter "));
    QCOMPARE(setting(QStringLiteral("NOTEPAD")), QStringLiteral("/usr/bin/gedit "));
    QCOMPARE(setting(QStringLiteral("myselfsetlaod")), QStringLiteral("/opt/own "));
    QVERIFY(d->isVisible());
}

void tst_HandOff::resetCancelledChangesNothing()
{
    store(QStringLiteral("FrontPage"), QStringLiteral("/x "));
    // Compares the whole file byte for byte, so a change to any key is noticed and not only one to
    // the first row.
    const QByteArray before = readAll(vex::IniPath());
    auto d = dialog();
    m_boxes->queueAnswer(vex::vbCancel);
    d->Command9->click();
    QCOMPARE(readAll(vex::IniPath()), before);
}

void tst_HandOff::advancedSettingsStoresDefault()
{
    auto d = dialog();
    d->Command1->click();
    // Typed into the field instead of picked from the list; what is stored is the text itself.
    d->Combo1->setEditText(QStringLiteral("MS 记事本"));
    d->Command12->click();
    QCOMPARE(setting(QStringLiteral("默认编辑")), QStringLiteral("MS 记事本"));
    // "1" switches the default editor on. With this value AdvancedEdit() goes straight to the save
    // dialog, and with "0" it shows the dialog with the rows.
    QCOMPARE(setting(QStringLiteral("指定默认编辑")), QStringLiteral("1"));
    QCOMPARE(m_boxes->prompts(), QStringList{QStringLiteral("设置完成，即刻生效！")});
    QCOMPARE(d->result(), int(QDialog::Accepted));
}

void tst_HandOff::advancedFrameOpensAndCloses()
{
    auto d = dialog();
    QVERIFY(redPixels(d.get()) == 0); // the short window shows nothing of the red-titled frame
    d->Command1->click();
    QCOMPARE(d->size(), vex::clientSizeOfWindow(Formgjbj::kWidth, Formgjbj::kTallHeight));
    // Disabled while the frame is open, and enabled again when Command13 closes it.
    QVERIFY(!d->Command1->isEnabled());
    QVERIFY(d->Frame4->geometry().bottom() < d->height());
    QVERIFY(redPixels(d.get()) > 0);
    d->Command13->click();
    QCOMPARE(d->size(), vex::clientSizeOfWindow(Formgjbj::kWidth, Formgjbj::kShortHeight));
    QVERIFY(d->Command1->isEnabled());
    // The frame may begin within the last 600 twips of the short window, so the geometry alone
    // does not prove it hidden. The pixel count after it checks that no red caption can be seen.
    QVERIFY(d->Frame4->geometry().top() >= d->height() - vex::twips(600));
    QCOMPARE(redPixels(d.get()), 0);
    QVERIFY(d->isVisible());
}

void tst_HandOff::helpOpensShippedPage()
{
    auto d = dialog();
    d->Command11->click();
    QCOMPARE(m_launcher->launches().size(), 1);
    QCOMPARE(m_launcher->launches().first().kind, vex::LaunchRecord::Shell);
    const QString page = m_launcher->launches().first().program;
    QCOMPARE(page, m_folder->file(QStringLiteral("help/高级编辑.htm")));
    QVERIFY(QFile::exists(page));
    QVERIFY(d->isVisible());
    QVERIFY(m_boxes->boxes().isEmpty());

    m_launcher->shellSucceeds = false;
    d->Command11->click();
    // The path was taken from the successful launch above, so the message must name the very same
    // page.
    QCOMPARE(m_boxes->prompts(), QStringList{vex::NoOpenerMessage(page)});
}

void tst_HandOff::advancedEditStartsDefaultDirectly_data()
{
    QTest::addColumn<QString>("defaultEditor");
    QTest::addColumn<QString>("key");
    QTest::newRow("FrontPage") << "FrontPage" << "FrontPage";
    QTest::newRow("Dreamweaver") << "Dreamweaver" << "Dreamweaver";
    QTest::newRow("MS Word") << "MS Word" << "MS Word";
    QTest::newRow("Notepad") << "MS 记事本" << "NOTEPAD";
    // Differs from the first row only in the case of one letter. Names are matched exactly, so no
    // row is found and the failure message appears.
    QTest::newRow("no such editor") << "Frontpage" << "";
}

void tst_HandOff::advancedEditStartsDefaultDirectly()
{
    QFETCH(QString, defaultEditor);
    QFETCH(QString, key);
    const QString program = fakeEditor(QStringLiteral("editor"));
    // Only the row under test gets a program that exists; the others point nowhere. Picking the
    // wrong row would therefore show in the launch. With an empty key no row matches and all four
    // stay without a program.
    for (const QString &k : {QStringLiteral("FrontPage"), QStringLiteral("Dreamweaver"), QStringLiteral("MS Word"),
                             QStringLiteral("NOTEPAD")})
        store(k, k == key ? program + QLatin1Char(' ') : QStringLiteral("/nonexistent "));
    store(QStringLiteral("默认编辑"), defaultEditor);
    store(QStringLiteral("指定默认编辑"), QStringLiteral("1"));
    m_editor->setText(QStringLiteral("代码"));
    const QString chosen = m_home->path() + QStringLiteral("/a page.htm");
    m_dialogs->queueFile(chosen);
    CommonDialogState state{QStringLiteral("dlgRTFDialogs"), {}};

    AdvancedEdit(m_editor.get(), state, nullptr);

    QCOMPARE(m_dialogs->fileRequests().first().title, QStringLiteral("保存文件，然后将用编辑器打开。"));
    QCOMPARE(readAll(chosen), vex::toGbk(QStringLiteral("代码")));
    // The chosen name is kept in the caller's state even when the editor then fails to start,
    // because the file has been saved by that time.
    QCOMPARE(state.FileName, chosen);
    if (key.isEmpty()) {
        QVERIFY(m_launcher->launches().isEmpty());
        QCOMPARE(m_boxes->prompts(), QStringList{kFailed});
        // Same text as in the dialog, but with OK and Cancel and a critical icon, where the dialog
        // shows OK alone and no icon.
        QCOMPARE(m_boxes->boxes().first().buttons, int(vex::vbOKCancel));
        QCOMPARE(m_boxes->boxes().first().icon, int(vex::vbCritical));
    } else {
        QCOMPARE(m_launcher->launches().size(), 1);
        QCOMPARE(m_launcher->launches().first().program, program);
        QCOMPARE(m_launcher->launches().first().arguments, QStringList{chosen});
        QVERIFY(m_boxes->boxes().isEmpty());
    }
}

void tst_HandOff::advancedEditCancelledSaveDoesNothing()
{
    // With the default switched on, the save dialog is the first thing to appear, and cancelling
    // it must end the whole action.
    store(QStringLiteral("指定默认编辑"), QStringLiteral("1"));
    CommonDialogState state{QStringLiteral("dlgRTFDialogs"), QStringLiteral("/earlier.htm")};
    m_dialogs->queueFile(std::nullopt);
    AdvancedEdit(m_editor.get(), state, nullptr);
    QCOMPARE(m_dialogs->fileRequests().size(), 1);
    // Cancelling must not clear the name remembered from an earlier save.
    QCOMPARE(state.FileName, QStringLiteral("/earlier.htm"));
    QVERIFY(m_launcher->launches().isEmpty());
    QVERIFY(m_boxes->boxes().isEmpty());
}

void tst_HandOff::advancedEditWithoutDefaultShowsDialog()
{
    store(QStringLiteral("指定默认编辑"), QStringLiteral("0"));
    QString shown;
    bool modal = false;
    // Queued beforehand because AdvancedEdit() blocks while its dialog is open. The lambda runs
    // inside that modal loop; if no such dialog is found, shown stays empty and the check after
    // the call fails.
    QTimer::singleShot(0, [&] {
        if (auto *d = qobject_cast<Formgjbj *>(QApplication::activeModalWidget())) {
            shown = d->objectName();
            modal = d->isModal();
            m_dialogs->queueFile(std::nullopt);
            d->Command10->click(); // cancelled save: the dialog stays
            QVERIFY(d->isVisible());
            // Closes the dialog so that AdvancedEdit() can return.
            d->Command8->click();
        }
    });
    CommonDialogState state{QStringLiteral("dlgRTFDialogs"), {}};
    AdvancedEdit(m_editor.get(), state, nullptr);
    QCOMPARE(shown, QStringLiteral("Formgjbj"));
    QVERIFY(modal);
    QVERIFY(m_launcher->launches().isEmpty());
}

QTEST_MAIN(tst_HandOff)
#include "tst_handoff.moc"
