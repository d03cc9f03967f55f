/*
 * Drives the dialogs that import, export and rename picture and music materials, working their
 * real widgets against a library that is loaded afresh before each test and unloaded after it.
 * Dialogs are mostly built straight from the tab's link, with a material selected in the tab first
 * where the outcome depends on one; the last test goes through the tab's own buttons instead.
 * Results are read from the disk, from the tab's list and from the message boxes that a
 * ScriptedBoxes object records. That object has to exist before the click that may raise a box.
 */
#include "dialogsfixture.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include "common/programlayout.h"
#include "main/library/libraryfiles.h"
#include "main/materials/browser2.h"
#include "main/library/filehelpers.h"
#include "main/materials/form10.h"
#include "main/materials/form12.h"
#include "main/materials/form3.h"
#include "main/materials/form5.h"
#include "main/materials/form8.h"
#include "main/window/materialstab.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/launcher.h"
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

// This name exists both in the library's picture folder and, with other bytes, in the import
// source. Importing it therefore replaces a file, and renaming it to its own name collides.
const QString kPicture = QStringLiteral("小花.gif");

// Functions rather than constants, so each path is worked out at the call, after the fixture has
// loaded.
QString pictureMaterials() { return vex::layout::full(vex::layout::PictureMaterials); }
QString musicMaterials() { return vex::layout::full(vex::layout::MusicMaterials); }

// Writes a minimal shell script and gives its owner the right to run it. The 10 is the byte count
// of the text: 2 for "#!", 7 for "/bin/sh" and 1 for the newline, so a short write counts as
// failure.
bool makeExecutable(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\n") != 10)
        return false;
    // Closing flushes the script before its permissions change.
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// Qt Test calls init and cleanup around each data row as well as each plain test, so one row's
// copied or renamed files don't reach the next.
class tst_MaterialDialogs : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here makes Qt Test skip the test function, so none runs on a half-loaded
    // fixture.
    void init() { QVERIFY(m.load()); }
    void cleanup() { m.unload(); }

    void copyReplacesThroughAScratchFile();
    void copyRefusesItselfAndWhatIsNoFile_data();
    void copyRefusesItselfAndWhatIsNoFile();

    void pictureKindsSetThePattern_data();
    void pictureKindsSetThePattern();
    void importCopiesThePictureAndRereadsTheList();
    void failedImportWarnsAndLeavesTheLibraryAlone_data();
    void failedImportWarnsAndLeavesTheLibraryAlone();
    void previewShowsTheClickedPictureModally();
    void searchStartsTheAssistantByName();
    void searchReportsAMissingAssistant();

    void musicImportTakesMidiAndAvi();
    void musicImportWithoutAClickFails();

    void pictureExportCopiesIntoTheChosenFolder();
    void pictureExportToAMissingFolderFails();
    void musicExportAtOnceGoesToTheProgramFolder();
    void unreadableDriveIsReportedAndKeepsTheFolder_data();
    void unreadableDriveIsReportedAndKeepsTheFolder();

    void pictureRenameTakesTheChosenExtensionOrRefuses_data();
    void pictureRenameTakesTheChosenExtensionOrRefuses();
    void formatWarningButtonWarnsOfUnusablePictures();

    void materialsTabOpensEachDialog_data();
    void materialsTabOpensEachDialog();

private:
    // What the tab gives its dialogs.
    MaterialTabLink tab() { return m.w->materialsTab()->link(); }
    // Lists the picture materials and selects one, as the tab does.
    void selectMaterial(const QString &kind, const QString &name)
    {
        // The combo's handler is called by hand, so the switch of kind doesn't depend on a change
        // made in code setting it off.
        frm::Combo2(m.w)->setCurrentText(kind);
        m.w->materialsTab()->Combo2_Click();
        // Rereads the folder, so that files a test wrote just before are listed and can be
        // selected.
        frm::File3(m.w)->Refresh();
        // An empty name leaves the kind listed with nothing selected here, which is enough for an
        // import.
        if (name.isEmpty())
            return;
        // A failed check in this helper returns from the helper only. The failure is recorded, but
        // the calling test goes on.
        QVERIFY(frm::File3(m.w)->setFileName(name));
        QCOMPARE(m.w->materialsTab()->selectedMaterial(), JoinLibraryPath(frm::Dir3(m.w)->Path(), name));
    }
    // A folder outside the library with a few files to import.
    void fillSource()
    {
        // Each file has its own bytes, so a copy shows which source it came from. The text file
        // matches none of the single-type patterns and turns up only when everything is listed.
        QVERIFY(DialogsFixture::write(m_source.filePath(QStringLiteral("a.gif")), "GIF89a picture a"));
        QVERIFY(DialogsFixture::write(m_source.filePath(QStringLiteral("b.jpg")), "JFIF picture b"));
        QVERIFY(DialogsFixture::write(m_source.filePath(QStringLiteral("c.txt")), "text c"));
        QVERIFY(DialogsFixture::write(m_source.filePath(QStringLiteral("tune.mid")), "MThd tune"));
        QVERIFY(DialogsFixture::write(m_source.filePath(QStringLiteral("clip.avi")), "RIFF clip"));
        QVERIFY(DialogsFixture::write(m_source.filePath(kPicture), "a new 小花"));
    }

    // Holds the main window as m.w; m.file() turns a relative name into a path in the program
    // folder.
    DialogsFixture m;
    // Belongs to the test object, so it outlives single tests and is shared by them. fillSource
    // rewrites the same six names, which keeps the expected listings valid however often it runs.
    QTemporaryDir m_source;
};

void tst_MaterialDialogs::copyReplacesThroughAScratchFile()
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from"));
    const QString to = dir.filePath(QStringLiteral("to"));
    // The length is given because the text has a zero byte in it: 3 + 1 + 5 = 9. Without it the
    // array would end after "new", and a copy that stops at the zero would go unnoticed.
    QVERIFY(DialogsFixture::write(from, QByteArray("new\0bytes", 9)));
    QVERIFY(DialogsFixture::write(to, "old"));
    QVERIFY(CopyFileReplacing(from, to));
    QCOMPARE(DialogsFixture::contents(to), QByteArray("new\0bytes", 9));
    // Just the two names may remain: a scratch file left behind by the copy would show up here.
    QCOMPARE(DialogsFixture::filesIn(dir.path()), (QStringList{QStringLiteral("from"), QStringLiteral("to")}));
}

// Both columns are relative to the test's temporary folder, where "file", a link to it and an
// empty folder "sub" exist. The first three rows reach one file by different names; the others
// have a missing or unsuitable end.
void tst_MaterialDialogs::copyRefusesItselfAndWhatIsNoFile_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("itself") << "file" << "file";
    // Goes into the existing "sub" and back out, so it names the same file although the text
    // differs.
    QTest::newRow("itself by another spelling") << "file" << "./sub/../file";
    QTest::newRow("itself through a link") << "file" << "link";
    QTest::newRow("missing source") << "missing" << "new";
    QTest::newRow("folder as source") << "sub" << "new";
    QTest::newRow("folder as target") << "file" << "sub";
    QTest::newRow("missing target folder") << "file" << "nowhere/new";
}

void tst_MaterialDialogs::copyRefusesItselfAndWhatIsNoFile()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(DialogsFixture::write(dir.filePath(QStringLiteral("file")), "the file"));
    // Writing through this link would hit the source itself, which a plain comparison of the two
    // paths can't tell.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("file")), dir.filePath(QStringLiteral("link"))));
    QVERIFY(!CopyFileReplacing(dir.filePath(source), dir.filePath(target)));
    // A refusal must come before any damage: the source keeps its bytes, no "new" or scratch file
    // appears, and "sub" stays empty. filesIn leaves out folders, which is why "sub" isn't among
    // the expected names.
    QCOMPARE(DialogsFixture::contents(dir.filePath(QStringLiteral("file"))), QByteArray("the file"));
    QCOMPARE(DialogsFixture::filesIn(dir.path()), (QStringList{QStringLiteral("file"), QStringLiteral("link")}));
    QCOMPARE(DialogsFixture::filesIn(dir.filePath(QStringLiteral("sub"))), QStringList());
}

void tst_MaterialDialogs::pictureKindsSetThePattern_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow(".gif") << "Option1" << QStringList{"a.gif", kPicture};
    QTest::newRow(".jpg") << "Option3" << QStringList{"b.jpg"};
    // The source holds no .bmp, so an empty list shows that the pattern really filters.
    QTest::newRow(".bmp") << "Option2" << QStringList{};
    QTest::newRow("全部") << "Option4" << QStringList{"a.gif", "b.jpg", "c.txt", "clip.avi", "tune.mid", kPicture};
}

void tst_MaterialDialogs::pictureKindsSetThePattern()
{
    QFETCH(QString, option);
    QFETCH(QStringList, listed);
    fillSource();
    Form10 d(tab());
    // The dialog starts on .gif with the matching pattern before any option is touched.
    QVERIFY(d.Option1->isChecked());
    QCOMPARE(d.File1->Pattern(), QStringLiteral("*.gif"));
    QVERIFY(d.Dir1->setPath(m_source.path()));
    QCOMPARE(d.File1->Path(), d.Dir1->Path());
    // Option1 is already checked, and checking it again would emit no signal. The detour makes the
    // later switch a real change: *.gif, then everything, then *.gif.
    if (option == QStringLiteral("Option1"))
        d.Option4->setChecked(true); // to come back to .gif
    d.findChild<QRadioButton *>(option)->setChecked(true);
    QStringList names = DialogsFixture::listed(d.File1);
    // Both lists are sorted, so the test checks which files are listed and not their order.
    names.sort();
    listed.sort();
    QCOMPARE(names, listed);
    // The path box stands outside the window.
    QVERIFY(!d.rect().intersects(d.Text1->geometry()));
}

void tst_MaterialDialogs::importCopiesThePictureAndRereadsTheList()
{
    fillSource();
    // A picture is selected beforehand so that the -1 at the end means the import dropped the
    // selection, not that there never was one.
    selectMaterial(QStringLiteral("图片素材"), QStringLiteral("日落.bmp"));
    vex::ScriptedBoxes boxes;
    Form10 d(tab());
    d.show();
    QVERIFY(d.Dir1->setPath(m_source.path()));
    // Two imports from one open dialog: a.gif comes from the source, while the second name already
    // exists in the library and must be replaced without a question.
    for (const QString &name : {QStringLiteral("a.gif"), kPicture}) {
        QVERIFY(d.File1->setFileName(name));
        QCOMPARE(d.Text1->text(), m_source.filePath(name));
        d.Command1->click();
        QCOMPARE(DialogsFixture::contents(JoinLibraryPath(pictureMaterials(), name)),
                 DialogsFixture::contents(m_source.filePath(name)));
    }
    QVERIFY(boxes.boxes().isEmpty());
    // Still open for the next picture; the tab's list shows the folder afresh.
    QVERIFY(d.isVisible());
    QCOMPARE(frm::Dir3(m.w)->Path(), vex::AppPath() + QStringLiteral("/动画图片/用户自添图片"));
    QVERIFY(DialogsFixture::listed(frm::File3(m.w)).contains(QStringLiteral("a.gif")));
    // -1 means no row is selected once the list has been reread.
    QCOMPARE(frm::File3(m.w)->ListIndex(), -1);
}

void tst_MaterialDialogs::failedImportWarnsAndLeavesTheLibraryAlone_data()
{
    QTest::addColumn<QString>("folder"); // "source" or "pictures"
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("changeFolderAfterClick");
    QTest::newRow("nothing clicked") << "source" << QString() << false;
    // The click belongs to the former folder, so it must not count once another folder is open.
    QTest::newRow("folder changed after the click") << "source" << "a.gif" << true;
    // Source and target are the same file here, and a careless copy could empty it.
    QTest::newRow("the library's own picture") << "pictures" << kPicture << false;
}

void tst_MaterialDialogs::failedImportWarnsAndLeavesTheLibraryAlone()
{
    QFETCH(QString, folder);
    QFETCH(QString, clicked);
    QFETCH(bool, changeFolderAfterClick);
    fillSource();
    // Taken before the dialog acts. The list of names alone wouldn't reveal that a picture had
    // been overwritten under its own name, so its bytes are compared too.
    const QByteArray own = DialogsFixture::contents(JoinLibraryPath(pictureMaterials(), kPicture));
    const QStringList before = DialogsFixture::filesIn(pictureMaterials());
    vex::ScriptedBoxes boxes;
    Form10 d(tab());
    d.show();
    QVERIFY(d.Dir1->setPath(folder == QStringLiteral("source") ? m_source.path() : pictureMaterials()));
    if (!clicked.isEmpty())
        QVERIFY(d.File1->setFileName(clicked));
    if (changeFolderAfterClick)
        QVERIFY(d.Dir1->setPath(m.file(QStringLiteral("system"))));
    d.Command1->click();
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("导入图片不成功！")});
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
    QCOMPARE(DialogsFixture::filesIn(pictureMaterials()), before);
    QCOMPARE(DialogsFixture::contents(JoinLibraryPath(pictureMaterials(), kPicture)), own);
}

void tst_MaterialDialogs::previewShowsTheClickedPictureModally()
{
    fillSource();
    QStringList shown;
    // The handler has to be in place before anything opens, since a modal dialog would otherwise
    // hold up the test. A failed check inside leaves only the lambda; the address is then not
    // added, and the final comparison fails as well.
    m.runModalsWith([&](QDialog *dialog) {
        auto *viewer = qobject_cast<Browser2 *>(dialog);
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("图片查看"));
        QCOMPARE(viewer->parentWidget()->objectName(), QStringLiteral("Form10"));
        shown << viewer->Web->LocationURL();
    });
    Form10 d(tab());
    d.show();
    QVERIFY(d.Dir1->setPath(m_source.path()));
    QVERIFY(d.File1->setFileName(QStringLiteral("a.gif")));
    // The double click and the button are two ways to the same viewer, hence two equal addresses
    // in the expected list.
    emit d.File1->DblClick();
    d.Command4->click();
    const QString expected = QUrl::fromLocalFile(m_source.filePath(QStringLiteral("a.gif"))).toString();
    QCOMPARE(shown, (QStringList{expected, expected}));
}

void tst_MaterialDialogs::searchStartsTheAssistantByName()
{
    QTemporaryDir working;
    QVERIFY(makeExecutable(working.filePath(QStringLiteral("Kelvaro"))));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    vex::RecordingLauncher launcher;
    vex::ScriptedBoxes boxes;
    Form10 d(tab());
    d.Command5->click();
    // Put back before the checks: a failing check returns at once and would leave the process in a
    // folder that is about to be deleted.
    QDir::setCurrent(before);
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(launcher.launches().size(), 1);
    QCOMPARE(launcher.launches().first().kind, vex::LaunchRecord::ByName);
    QCOMPARE(launcher.launches().first().program, working.filePath(QStringLiteral("Kelvaro")));
    QVERIFY(launcher.launches().first().arguments.isEmpty());
}

void tst_MaterialDialogs::searchReportsAMissingAssistant()
{
    // Left empty, so the current folder offers no program of that name.
    QTemporaryDir working;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    vex::RecordingLauncher launcher;
    vex::ScriptedBoxes boxes;
    Form10 d(tab());
    d.Command5->click();
    QDir::setCurrent(before);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("没有找到:Kelvaro")});
    QCOMPARE(boxes.boxes().first().buttons, int(vex::vbOKOnly));
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
}

void tst_MaterialDialogs::musicImportTakesMidiAndAvi()
{
    fillSource();
    // Lists the music without selecting any; the import takes its file from the dialog's own list.
    selectMaterial(QStringLiteral("音乐素材"), QString());
    vex::ScriptedBoxes boxes;
    Form12 d(tab());
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("导入音乐"));
    QVERIFY(d.Dir1->setPath(m_source.path()));
    // Only the .mid is listed at first. Option3 then swaps the pattern, so the .avi becomes
    // selectable without reopening the dialog.
    QCOMPARE(DialogsFixture::listed(d.File1), QStringList{QStringLiteral("tune.mid")});
    QVERIFY(d.File1->setFileName(QStringLiteral("tune.mid")));
    d.Command1->click();
    d.Option3->setChecked(true);
    QCOMPARE(DialogsFixture::listed(d.File1), QStringList{QStringLiteral("clip.avi")});
    QVERIFY(d.File1->setFileName(QStringLiteral("clip.avi")));
    d.Command1->click();
    QVERIFY(boxes.boxes().isEmpty());
    QVERIFY(d.isVisible());
    QCOMPARE(DialogsFixture::contents(JoinLibraryPath(musicMaterials(), QStringLiteral("tune.mid"))),
             QByteArray("MThd tune"));
    QCOMPARE(DialogsFixture::contents(JoinLibraryPath(musicMaterials(), QStringLiteral("clip.avi"))),
             QByteArray("RIFF clip"));
    QCOMPARE(frm::Dir3(m.w)->Path(), vex::AppPath() + QStringLiteral("/song/音乐素材"));
    // The first import must still be listed after the second.
    QStringList listed = DialogsFixture::listed(frm::File3(m.w));
    QVERIFY(listed.contains(QStringLiteral("tune.mid")));
    QVERIFY(listed.contains(QStringLiteral("clip.avi")));
}

void tst_MaterialDialogs::musicImportWithoutAClickFails()
{
    vex::ScriptedBoxes boxes;
    Form12 d(tab());
    // No file was clicked, so there is nothing to copy. The click works although the dialog was
    // never shown.
    d.Command1->click();
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("无法导入音乐！可能路径不对。")});
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
}

void tst_MaterialDialogs::pictureExportCopiesIntoTheChosenFolder()
{
    selectMaterial(QStringLiteral("图片素材"), kPicture);
    QTemporaryDir out;
    // An older file of the same name waits in the target. It must be replaced, and the empty box
    // list shows that nobody is asked.
    QVERIFY(DialogsFixture::write(out.filePath(kPicture), "older copy"));
    vex::ScriptedBoxes boxes;
    Form8 d(tab());
    d.show();
    // The path text follows the folder list, both at the start and after a change.
    QCOMPARE(d.Text3->text(), d.Dir1->Path());
    QVERIFY(d.Dir1->setPath(out.path()));
    QCOMPARE(d.Text3->text(), out.path());
    d.Command1->click();
    QVERIFY(boxes.boxes().isEmpty());
    // A successful export closes the dialog, while an import leaves it open for the next file.
    QVERIFY(!d.isVisible());
    QCOMPARE(DialogsFixture::contents(out.filePath(kPicture)), DialogsFixture::contents(m.w->materialsTab()->selectedMaterial()));
}

void tst_MaterialDialogs::pictureExportToAMissingFolderFails()
{
    selectMaterial(QStringLiteral("图片素材"), kPicture);
    QTemporaryDir out;
    vex::ScriptedBoxes boxes;
    Form8 d(tab());
    d.show();
    // The path is typed and the folder list left alone, so the failure shows that the export goes
    // by the text.
    d.Text3->setText(out.filePath(QStringLiteral("missing")));
    d.Command1->click();
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("导出图片不成功，路径不正确！也可能是此处无法放置。")});
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
    // The dialog stays open after a failure, so the path can be corrected.
    QVERIFY(d.isVisible());
    QCOMPARE(DialogsFixture::filesIn(out.path()), QStringList());
}

void tst_MaterialDialogs::musicExportAtOnceGoesToTheProgramFolder()
{
    // Written before the selection, because selectMaterial rereads the list and fails if the name
    // isn't there.
    QVERIFY(DialogsFixture::write(JoinLibraryPath(musicMaterials(), QStringLiteral("曲子.mid")), "MThd 曲子"));
    selectMaterial(QStringLiteral("音乐素材"), QStringLiteral("曲子.mid"));
    vex::ScriptedBoxes boxes;
    Form3 d(tab());
    d.show();
    QVERIFY(d.Text3->isReadOnly());
    // Without any choice the target is the program folder. QDir brings the fixture's path into the
    // plain absolute form that the dialog shows.
    QCOMPARE(d.Text3->text(), QDir(m.file(QString())).absolutePath());
    d.Command1->click();
    QVERIFY(boxes.boxes().isEmpty());
    QVERIFY(!d.isVisible());
    QCOMPARE(DialogsFixture::contents(m.file(QStringLiteral("曲子.mid"))), QByteArray("MThd 曲子"));
}

// The message is the same in all four dialogs, but the picture dialogs show a warning with OK, and
// the music dialogs a critical box with OK and Cancel.
void tst_MaterialDialogs::unreadableDriveIsReportedAndKeepsTheFolder_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");
    QTest::newRow("Form10") << "Form10" << int(vex::vbOKOnly) << int(vex::vbExclamation);
    QTest::newRow("Form8") << "Form8" << int(vex::vbOKOnly) << int(vex::vbExclamation);
    QTest::newRow("Form12") << "Form12" << int(vex::vbOKCancel) << int(vex::vbCritical);
    QTest::newRow("Form3") << "Form3" << int(vex::vbOKCancel) << int(vex::vbCritical);
}

void tst_MaterialDialogs::unreadableDriveIsReportedAndKeepsTheFolder()
{
    QFETCH(QString, dialog);
    QFETCH(int, buttons);
    QFETCH(int, icon);
    std::unique_ptr<QDialog> d;
    if (dialog == QStringLiteral("Form10"))
        d = std::make_unique<Form10>(tab());
    else if (dialog == QStringLiteral("Form8"))
        d = std::make_unique<Form8>(tab());
    else if (dialog == QStringLiteral("Form12"))
        d = std::make_unique<Form12>(tab());
    else
        d = std::make_unique<Form3>(tab());
    // The dialogs are held as plain QDialog, so the shared controls are found by object name.
    auto *drive = d->findChild<vex::DriveListBox *>(QStringLiteral("Drive1"));
    auto *folders = d->findChild<vex::DirListBox *>(QStringLiteral("Dir1"));
    QVERIFY(drive && folders);
    const QString before = folders->Path();
    vex::ScriptedBoxes boxes;
    // Two made-up drives replace the real ones: the root, which can be opened, and a path that
    // doesn't exist.
    drive->setDrives({vex::DriveEntry{QStringLiteral("/"), QString()},
                      vex::DriveEntry{QStringLiteral("/no/such/volume"), QStringLiteral("gone")}});
    drive->setListIndex(1);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("设备不可用！")});
    QCOMPARE(boxes.boxes().first().buttons, buttons);
    QCOMPARE(boxes.boxes().first().icon, icon);
    // The failed switch must leave the folder list where it was; choosing the root afterwards
    // shows that the drive box still works.
    QCOMPARE(folders->Path(), before);
    drive->setListIndex(0);
    QCOMPARE(folders->Path(), QStringLiteral("/"));
}

// The new name is the typed text plus the extension of the chosen option: "abc" with Option3 gives
// abc.jpg. Rows with an empty expected name must be refused with the given message.
void tst_MaterialDialogs::pictureRenameTakesTheChosenExtensionOrRefuses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected"); // empty: refused
    QTest::addColumn<QString>("message");
    // One message serves both for names that aren't allowed and for names already taken.
    const QString invalid = QStringLiteral("图片名称不合法！（文件名中不能有\\ / : ? “ < > | *）或是已有这个名称，请令行起名！");
    QTest::newRow("abc .jpg") << "abc" << "Option3" << "abc.jpg" << QString();
    QTest::newRow("abc .dib") << "abc" << "Option4" << "abc.dib" << QString();
    QTest::newRow("Chinese .gif") << "新的名字" << "Option1" << "新的名字.gif" << QString();
    QTest::newRow("empty") << "" << "Option1" << QString() << QStringLiteral("图片名称不能为空！");
    // Would become .x.jpg, which counts as a hidden file because of its leading dot.
    QTest::newRow("hidden by a leading dot") << ".x" << "Option3" << QString() << invalid;
    QTest::newRow("taken") << "彩色方块" << "Option1" << QString() << invalid;
    // The picture's present name with its present extension is treated as taken, not as a rename
    // that changes nothing.
    QTest::newRow("itself") << "小花" << "Option1" << QString() << invalid;
    QTest::newRow("up and out") << "../../abc" << "Option1" << QString() << invalid;
    QTest::newRow("sub folder") << "a/b" << "Option1" << QString() << invalid;
    QTest::newRow("quote") << "a\"b" << "Option1" << QString() << invalid;
}

void tst_MaterialDialogs::pictureRenameTakesTheChosenExtensionOrRefuses()
{
    QFETCH(QString, typed);
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    selectMaterial(QStringLiteral("图片素材"), kPicture);
    const QString old = m.w->materialsTab()->selectedMaterial();
    const QByteArray bytes = DialogsFixture::contents(old);
    const QStringList before = DialogsFixture::filesIn(pictureMaterials());
    // The bytes of the picture that the "taken" row would overwrite if the rename went through.
    const QByteArray taken = DialogsFixture::contents(JoinLibraryPath(pictureMaterials(), QStringLiteral("彩色方块.gif")));

    vex::ScriptedBoxes boxes;
    Form5 d(tab());
    d.show();
    QVERIFY(d.Option1->isChecked());
    // Children of a dialog that isn't shown are never visible, so this check means something only
    // after show().
    QVERIFY(!d.Option2->isVisible());
    d.Text1->setText(typed);
    d.findChild<QRadioButton *>(option)->setChecked(true);
    d.Command1->click();

    // A refusal keeps the dialog open and changes neither the names in the folder nor the bytes of
    // the two pictures involved.
    if (expected.isEmpty()) {
        QCOMPARE(boxes.prompts(), QStringList{message});
        QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
        QVERIFY(d.isVisible());
        QCOMPARE(DialogsFixture::filesIn(pictureMaterials()), before);
        QCOMPARE(DialogsFixture::contents(old), bytes);
        QCOMPARE(DialogsFixture::contents(JoinLibraryPath(pictureMaterials(), QStringLiteral("彩色方块.gif"))), taken);
        QVERIFY(!QFile::exists(m.file(QStringLiteral("动画图片/abc.gif"))));
    } else {
        QVERIFY(boxes.boxes().isEmpty());
        QVERIFY(!d.isVisible());
        QVERIFY(!QFile::exists(old));
        // The bytes are the same under the new extension: the picture is renamed, not converted.
        QCOMPARE(DialogsFixture::contents(JoinLibraryPath(pictureMaterials(), expected)), bytes);
        QVERIFY(DialogsFixture::listed(frm::File3(m.w)).contains(expected));
        QCOMPARE(frm::File3(m.w)->ListIndex(), -1);
    }
}

void tst_MaterialDialogs::formatWarningButtonWarnsOfUnusablePictures()
{
    vex::ScriptedBoxes boxes;
    Form5 d(tab());
    // The button only warns, so no material has to be selected first.
    d.Command3->click();
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("格式改变不正确可能导致图片不可用！")});
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
}

// One button opens different dialogs depending on the listed kind: Command9 leads to Form10 for
// pictures and to Form12 for music.
void tst_MaterialDialogs::materialsTabOpensEachDialog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("import pictures") << "图片素材" << "Command9" << "Form10";
    QTest::newRow("export a picture") << "图片素材" << "Command10" << "Form8";
    QTest::newRow("rename a picture") << "图片素材" << "Command7" << "Form5";
    QTest::newRow("import music") << "音乐素材" << "Command9" << "Form12";
    QTest::newRow("export music") << "音乐素材" << "Command10" << "Form3";
}

void tst_MaterialDialogs::materialsTabOpensEachDialog()
{
    QFETCH(QString, kind);
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    if (kind == QStringLiteral("音乐素材"))
        QVERIFY(DialogsFixture::write(JoinLibraryPath(musicMaterials(), QStringLiteral("曲子.mid")), "MThd"));
    // Export and rename act on the selected material, so one is selected in every row. For music
    // the file is written first.
    selectMaterial(kind, kind == QStringLiteral("图片素材") ? kPicture : QStringLiteral("曲子.mid"));
    QStringList opened;
    // Records the dialog's name and its parent's, such as Form10 followed by a slash and the
    // window's name. Comparing with a list of one entry also shows that the click opened a single
    // dialog.
    m.runModalsWith([&](QDialog *d) { opened << d->objectName() + QLatin1Char('/') + d->parentWidget()->objectName(); });
    m.w->findChild<QPushButton *>(button)->click();
    QCOMPARE(opened, QStringList{dialog + QLatin1Char('/') + m.w->objectName()});
}

int main(int argc, char **argv)
{
    // Qt WebEngine needs its setup done before the application object exists.
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    // A fixed style keeps widget sizes and behaviour from depending on the desktop's theme.
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    // Created after the application and so destroyed before it, because widgets must not outlive
    // QApplication.
    tst_MaterialDialogs test;
    // The exit code is the number of failed tests, with 0 for success.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_materialdialogs.moc"
