/*
 * Checks the window that shows a material picture and hands it to an image editor chosen by radio
 * button. Each test runs against a freshly loaded main window. Tests that start an editor first
 * pick a picture in the materials tab, because the viewer asks the tab through a callback which
 * file to open. Editor paths are kept in the program's ini file, except for the paint program,
 * which is looked up in a candidate list. Launches, message boxes and file dialogs go to recording
 * doubles, which must exist before the click that needs them.
 */
#include "dialogsfixture.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include "common/moduleini.h"
#include "common/programlayout.h"
#include "main/library/libraryfiles.h"
#include "main/materials/browser2.h"
#include "main/tools/pictureeditors.h"
#include "main/window/materialstab.h"
#include "platform/dialogs.h"
#include "platform/files/dirlistbox.h"
#include "platform/launcher.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Has to be present in the picture materials folder of the loaded program folder, since
// selectPicture finds it there by name.
const QString kPicture = QStringLiteral("小花.gif");

// A function rather than a constant, so the folder is worked out while a test runs and not during
// static initialisation.
QString pictureMaterials() { return vex::layout::full(vex::layout::PictureMaterials); }
// A picture whose name a shell would split and run.
const QString kHostilePicture = QStringLiteral("my pic; touch pwned '$(x)'.gif");

// Writes a stub that counts as an installed program. The 10 is the length of the text "#!/bin/sh"
// plus its line feed, so a short write also returns false.
bool makeExecutable(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\n") != 10)
        return false;
    // Closing flushes the stub to disk before the mode bits are set.
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Reads the ini file at each call, so a test sees what the viewer stored and not a remembered
// value.
QString pictureEditorKey(const char *key)
{
    return ReadIniValue(vex::IniPath(), QStringLiteral("图片编辑器"), QString::fromLatin1(key));
}

} // namespace

class tst_PictureViewer : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m.load()); }
    void cleanup()
    {
        // The candidate list is set through a free function and is not part of the fixture, so
        // without this a test's list would carry over into the next one.
        setPaintProgramCandidates({});
        // The viewer is a child of the main window, so it is deleted while that window still
        // exists. The window pointer is tested first because it can be null here.
        if (Browser2 *viewer = m.w ? m.w->materialsTab()->pictureViewer() : nullptr)
            delete viewer;
        m.unload();
    }

    void pictureEditorTableNamesEachRowsKeyAndButton();
    void viewerShowsThePictureAndIsReused();
    void previewButtonOfTheMaterialsTabOpensTheViewer();
    void choosingARowEnablesOnlyItsSetButton_data();
    void choosingARowEnablesOnlyItsSetButton();
    void startsTheChosenEditorWithThePictureAsOneArgument_data();
    void startsTheChosenEditorWithThePictureAsOneArgument();
    void missingEditorIsReported_data();
    void missingEditorIsReported();
    void settingAPathStoresItWithOneBlank();
    void viewerFromTheImportDialogStartsTheEditorOnTheSelectedMaterial();

private:
    // The tab's selection, as the viewer asks for it.
    Browser2::SelectedMaterial selection() { return m.w->materialsTab()->link().selectedPath; }
    // Makes the tab's selection what a user would have made it. QVERIFY returns from this helper
    // only, so on a failure the caller runs on although the test is already marked as failed.
    void selectPicture(const QString &name)
    {
        // setCurrentText does not emit activated, the signal of a user's choice, so the click
        // handler is called by hand on the next line.
        frm::Combo2(m.w)->setCurrentText(QStringLiteral("图片素材"));
        m.w->materialsTab()->Combo2_Click();
        // Reads the folder again, so that a picture a test has just written can be selected.
        frm::File3(m.w)->Refresh();
        QVERIFY(frm::File3(m.w)->setFileName(name));
    }

    DialogsFixture m;
    QTemporaryDir m_programs;
};

void tst_PictureViewer::pictureEditorTableNamesEachRowsKeyAndButton()
{
    QStringList rows;
    // Each row is flattened to option=caption/key/button, so one comparison covers order, number
    // and content of the table. The paint row has nothing between its slashes, as it has no ini
    // key.
    for (const PictureEditor &e : PictureEditors())
        rows << e.option + QLatin1Char('=') + e.caption + QLatin1Char('/') + e.key + QLatin1Char('/') + e.setButton;
    QCOMPARE(rows, (QStringList{QStringLiteral("Option1=MS 画图//Command1"), QStringLiteral("Option2=FLASH/FLASH/Command2"),
                                QStringLiteral("Option3=Fireworks/Fireworks/Command3"),
                                QStringLiteral("Option4=Photoshop/Photoshop/Command4")}));
    QCOMPARE(findPictureEditor(QStringLiteral("Option2"))->setPathMessage(),
             QStringLiteral("重新指定FLASH的所在位置，以便Vexaly将图片导入！"));
    QCOMPARE(findPictureEditor(QStringLiteral("Option4"))->setPathTitle(), QStringLiteral("请选择Photoshop的所在位置"));
}

void tst_PictureViewer::viewerShowsThePictureAndIsReused()
{
    const QString first = JoinLibraryPath(pictureMaterials(), kPicture);
    const QString second = JoinLibraryPath(pictureMaterials(), QStringLiteral("日落.bmp"));
    QPointer<Browser2> shown;
    // The QPointer is handed in and filled by the call. The second call below gets the same
    // pointer and has to load into the window it already holds.
    QVERIFY(Browser2::ShowPicture(shown, m.w, selection(), first));
    Browser2 *viewer = shown;
    QVERIFY(viewer);
    QCOMPARE(viewer->objectName(), QStringLiteral("Browser2"));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("图片查看"));
    QVERIFY(viewer->isVisible());
    QVERIFY(!viewer->isModal());
    QVERIFY(viewer->windowFlags() & Qt::Tool);
    QCOMPARE(viewer->Web->size(), vex::twipsSize(3975, 2895));
    // The page loads asynchronously, so the address is polled until it arrives.
    QTRY_COMPARE(viewer->Web->LocationURL(), QUrl::fromLocalFile(first).toString());
    // At each load: the paint program chosen, no "设置" available.
    QVERIFY(viewer->Option1->isChecked());
    for (QPushButton *b : {viewer->Command1, viewer->Command2, viewer->Command3, viewer->Command4})
        QVERIFY(!b->isEnabled());

    QVERIFY(Browser2::ShowPicture(shown, m.w, selection(), second));
    QCOMPARE(shown.data(), viewer);
    QTRY_COMPARE(viewer->Web->LocationURL(), QUrl::fromLocalFile(second).toString());
}

void tst_PictureViewer::previewButtonOfTheMaterialsTabOpensTheViewer()
{
    selectPicture(kPicture);
    // Catches any message box, so the click cannot block the test and a box that comes up is seen
    // as a failure.
    vex::ScriptedBoxes boxes;
    QCOMPARE(frm::Command5(m.w)->text(), QStringLiteral("预览"));
    frm::Command5(m.w)->click();
    QVERIFY(boxes.boxes().isEmpty());
    QVERIFY(m.w->materialsTab()->pictureViewer());
    QCOMPARE(m.w->materialsTab()->pictureViewer()->parentWidget(), static_cast<QWidget *>(m.w));
    QTRY_COMPARE(m.w->materialsTab()->pictureViewer()->Web->LocationURL(), QUrl::fromLocalFile(m.w->materialsTab()->selectedMaterial()).toString());
}

void tst_PictureViewer::choosingARowEnablesOnlyItsSetButton_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("MS 画图") << 0;
    QTest::newRow("FLASH") << 1;
    QTest::newRow("Fireworks") << 2;
    QTest::newRow("Photoshop") << 3;
}

void tst_PictureViewer::choosingARowEnablesOnlyItsSetButton()
{
    QFETCH(int, row);
    Browser2 viewer(selection(), m.w);
    QRadioButton *options[] = {viewer.Option1, viewer.Option2, viewer.Option3, viewer.Option4};
    QPushButton *sets[] = {viewer.Command1, viewer.Command2, viewer.Command3, viewer.Command4};
    // The neighbouring row is checked first so that checking the wanted row is a real change.
    // Option1 is already checked in a new viewer, and setting it again would emit no signal. For
    // row 3 the neighbour is (3 + 1) % 4 = 0.
    options[(row + 1) % 4]->setChecked(true);
    options[row]->setChecked(true);
    for (int i = 0; i < 4; ++i) {
        // Row 0 is the paint program, whose path cannot be set, so with it chosen all four buttons
        // stay disabled. With row 2 chosen only Command3 is enabled.
        QCOMPARE(sets[i]->isEnabled(), i == row && row != 0);
        QCOMPARE(options[i]->palette().color(QPalette::WindowText),
                 i == row ? QColor(Qt::red) : QColor(Qt::black));
    }
}

void tst_PictureViewer::startsTheChosenEditorWithThePictureAsOneArgument_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("program"); // in the scratch folder of programs
    QTest::addColumn<QString>("picture");
    QTest::newRow("Photoshop") << "Option4" << "photoshop" << kPicture;
    QTest::newRow("FLASH, blank in the program path") << "Option2" << "my flash" << kPicture;
    QTest::newRow("Fireworks, hostile picture name") << "Option3" << "fireworks" << kHostilePicture;
    QTest::newRow("MS 画图") << "Option1" << "paint" << kHostilePicture;
}

void tst_PictureViewer::startsTheChosenEditorWithThePictureAsOneArgument()
{
    QFETCH(QString, option);
    QFETCH(QString, program);
    QFETCH(QString, picture);
    const QString programPath = m_programs.filePath(program);
    QVERIFY(makeExecutable(programPath));
    // Written for each row, because selectPicture can only pick a file that is in the folder.
    QVERIFY(DialogsFixture::write(JoinLibraryPath(pictureMaterials(), kHostilePicture), "GIF89a"));
    const PictureEditor *editor = findPictureEditor(option);
    if (editor->isPaintProgram())
        setPaintProgramCandidates({m_programs.filePath(QStringLiteral("not there")), programPath});
    else
        WriteIniValue(vex::IniPath(), QStringLiteral("图片编辑器"), editor->key, programPath + QLatin1Char(' '));
    selectPicture(picture);

    vex::RecordingLauncher launcher;
    vex::ScriptedBoxes boxes;
    Browser2 viewer(selection(), m.w);
    // The radio button's object name is the same as the option name in the editor table.
    viewer.findChild<QRadioButton *>(option)->setChecked(true);
    viewer.Command5->click();
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(launcher.launches().size(), 1);
    QCOMPARE(launcher.launches().first().kind, vex::LaunchRecord::Program);
    QCOMPARE(launcher.launches().first().program, programPath);
    // The whole path has to be one list element. A command line put together as text would break
    // the second picture name apart at its blanks and semicolon.
    QCOMPARE(launcher.launches().first().arguments, QStringList{JoinLibraryPath(pictureMaterials(), picture)});
}

void tst_PictureViewer::missingEditorIsReported_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Photoshop never set") << "Option4" << "";
    QTest::newRow("FLASH moved away") << "Option2" << "/no/such/flash ";
    QTest::newRow("no paint program") << "Option1" << "";
}

void tst_PictureViewer::missingEditorIsReported()
{
    QFETCH(QString, option);
    QFETCH(QString, stored);
    const PictureEditor *editor = findPictureEditor(option);
    if (editor->isPaintProgram())
        setPaintProgramCandidates({m_programs.filePath(QStringLiteral("no paint here"))});
    else
        WriteIniValue(vex::IniPath(), QStringLiteral("图片编辑器"), editor->key, stored);
    selectPicture(kPicture);
    vex::RecordingLauncher launcher;
    vex::ScriptedBoxes boxes;
    Browser2 viewer(selection(), m.w);
    // Shown so that the last check means something: the failed start must leave the viewer open.
    viewer.show();
    viewer.findChild<QRadioButton *>(option)->setChecked(true);
    viewer.Command5->click();
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("无法调用！原因有以下可能：1你没有安装此软件。2此软件的路径不对，请设置路径。")});
    QCOMPARE(boxes.boxes().first().buttons, int(vex::vbOKOnly));
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
    QVERIFY(viewer.isVisible());
}

void tst_PictureViewer::settingAPathStoresItWithOneBlank()
{
    const QString before = pictureEditorKey("Fireworks");
    vex::ScriptedBoxes boxes;
    vex::ScriptedDialogs dialogs;
    Browser2 viewer(selection(), m.w);
    viewer.Option3->setChecked(true);
    dialogs.queueFile(QStringLiteral("/opt/fireworks/fw"));
    viewer.Command3->click();
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("重新指定Fireworks的所在位置，以便Vexaly将图片导入！")});
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
    QCOMPARE(dialogs.fileRequests().size(), 1);
    QCOMPARE(dialogs.fileRequests().first().title, QStringLiteral("请选择Fireworks的所在位置"));
    // Only the start of the filter is compared, which leaves the rest of its wording free.
    QVERIFY(dialogs.fileRequests().first().filter.startsWith(QStringLiteral("Fireworks")));
    QCOMPARE(pictureEditorKey("Fireworks"), QStringLiteral("/opt/fireworks/fw "));
    // Makes sure the stored value is new and was not in the ini file from the start.
    QVERIFY(before != pictureEditorKey("Fireworks"));

    // A cancel stores nothing, also after an earlier choice.
    dialogs.queueFile(std::nullopt);
    viewer.Command3->click();
    QCOMPARE(pictureEditorKey("Fireworks"), QStringLiteral("/opt/fireworks/fw "));
    // The second request proves that the dialog did come up and that the value was kept in spite
    // of it.
    QCOMPARE(dialogs.fileRequests().size(), 2);
}

void tst_PictureViewer::viewerFromTheImportDialogStartsTheEditorOnTheSelectedMaterial()
{
    const QString programPath = m_programs.filePath(QStringLiteral("photoshop"));
    QVERIFY(makeExecutable(programPath));
    WriteIniValue(vex::IniPath(), QStringLiteral("图片编辑器"), QStringLiteral("Photoshop"), programPath + QLatin1Char(' '));
    selectPicture(kPicture);
    QTemporaryDir elsewhere;
    // Lies outside the materials folder, so the picture shown and the picture selected differ. The
    // viewer must display this one and still send the selected material to the editor.
    const QString outside = elsewhere.filePath(QStringLiteral("outside.gif"));
    QVERIFY(DialogsFixture::write(outside, "GIF89a"));

    vex::RecordingLauncher launcher;
    int shown = 0;
    QDialog owner;
    // Registered before the modal call, because ShowModalPicture returns only after the viewer has
    // closed. The checks therefore run inside its loop.
    m.onModal<Browser2>([&](Browser2 &viewer) {
        ++shown;
        QCOMPARE(viewer.parentWidget(), static_cast<QWidget *>(&owner));
        QTRY_COMPARE(viewer.Web->LocationURL(), QUrl::fromLocalFile(outside).toString());
        viewer.Option4->setChecked(true);
        viewer.Command5->click();
    });
    Browser2::ShowModalPicture(&owner, selection(), outside);
    // Without this count the test would pass if the callback never ran.
    QCOMPARE(shown, 1);
    QCOMPARE(launcher.launches().size(), 1);
    QCOMPARE(launcher.launches().first().arguments, QStringList{m.w->materialsTab()->selectedMaterial()});
}

int main(int argc, char **argv)
{
    // Stands before the QApplication, as Qt WebEngine needs its preparation done before the
    // application object exists.
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_PictureViewer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pictureviewer.moc"
