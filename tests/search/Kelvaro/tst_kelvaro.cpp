/*
 * Drives the search window and its two naming dialogs through their own widgets and compares the
 * hit list, labels, prompts and files on disk with what is expected. Around each test row, init()
 * and cleanup() make and drop a scratch folder, a program folder and a recorder of message boxes.
 * A typical test builds a tree, hands it to the form as a drive, clicks a search button and reads
 * the list afterwards. That click returns when the search has ended, so whatever must happen
 * during a search hangs on the form's event pump or on a timer. The large tree alone is kept from
 * test to test, and rows that need other rights or mounts run again in a child process.
 */
#include "search/Kelvaro/findcopy.h"
#include "search/Kelvaro/form1.h"
#include "search/Kelvaro/form2.h"
#include "search/Kelvaro/form3.h"
#include "search/Kelvaro/kelvarotexts.h"
#include "platform/modal.h"
#include "tests/support/desktopdoubles.h"

#include "platform/files/classiclistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "tests/support/threads.h"
#include "tests/support/unprivileged.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro;

namespace {

// The program's words and the places of its copies, as its users know them.
const QString kFavourites = QStringLiteral("html/用户自添加");
const QString kPictureMaterials = QStringLiteral("动画图片/用户自添图片");
const QString kPictureNotForFavourites = QStringLiteral("图片不能添加到“收藏”！请选择htm,html,txt,rtf,等文本文件导入！");
const QString kOnlyPicturesForMaterials = QStringLiteral("只有图片才能添加到“素材”！请选择gif,jpg,jpeg,bmp,dib,等图片导入！");
const QString kEmptyName = QStringLiteral("文件名称不能为空！");
const QString kFavouriteCopyFailed = QStringLiteral("导入不成功！文件名称中不能有“ / \\ * < >  ? |等符号！");
// The prompts are compared for equality, so each character counts. This one differs from the one
// above in its noun and also in the blank before the last word.
const QString kPictureCopyFailed = QStringLiteral("导入不成功！图片名称中不能有“ / \\ * < >  ? | 等符号！");

// Makes the missing parent folders first. A failed check returns from this helper and marks the
// test as failed, but the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// A file that is missing and a file that is empty both give an empty array, so this tells them
// apart only when some content is expected.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the order of the list, so a comparison with the result checks the order of the walk as
// well as its finds.
QStringList hits(const Form1 &form)
{
    QStringList out;
    for (int i = 0; i < form.List1->count(); ++i)
        out << form.List1->item(i)->text();
    return out;
}

// Hits relative to a folder, for readable comparisons.
QStringList hitsUnder(const Form1 &form, const QString &root)
{
    QStringList out;
    // With root "/t/flat" the hit "/t/flat/a.htm" becomes "a.htm". A hit outside the root keeps
    // its full path, so it stands out in a failed comparison.
    for (const QString &hit : hits(form))
        out << (hit.startsWith(root + u'/') ? hit.mid(root.size() + 1) : hit);
    return out;
}

// Puts the given folders in place of the machine's drives and selects the first. The tests that
// search several roots in one run then click Command1.
void pointDrivesAt(Form1 &form, const QStringList &roots)
{
    QList<vex::DriveEntry> drives;
    for (const QString &root : roots)
        drives.append({root, QString()});
    form.Drive1->setDrives(drives);
    form.Drive1->setListIndex(0);
}

// Takes the first row with that ending. When there is none, the failure is recorded here and the
// caller carries on without a selection.
void selectHit(Form1 &form, const QString &endsWith)
{
    for (int i = 0; i < form.List1->count(); ++i) {
        if (form.List1->item(i)->text().endsWith(endsWith)) {
            form.List1->selectRow(i, true);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no hit ends with ") + endsWith));
}

// Answers the naming dialog with one name and records what became of it.
struct DialogScript
{
    // Read when the dialog opens, not when the script is made, so a test may set it after
    // construction.
    QString name;
    QString shownDialog; // objectName of the dialog that opened, empty if none
    QString caption;
    bool accepted = false;

    DialogScript()
    {
        // The callback holds this object's address, so the script must stay where it is, and it
        // must exist before the click that opens the dialog.
        runner.emplace([this](QDialog *d) {
            QDialog &dialog = *d;
            shownDialog = dialog.objectName();
            caption = dialog.windowTitle();
            dialog.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(name);
            dialog.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            // click() runs the dialog's handler before it returns, so the result is already known
            // here. A refused name leaves it at Rejected.
            accepted = dialog.result() == QDialog::Accepted;
        });
    }
    // Declared last and therefore destroyed first, while the strings its callback writes to still
    // exist.
    std::optional<vex::test::ModalRunner> runner;
};

struct AppFolder
{
    QTemporaryDir dir;
    bool isValid() const { return dir.isValid(); }
    QString path() const { return dir.path(); }
    // The argument is taken by value because replace() changes it in place. Both "html\x" and
    // "html/x" lead to the same file.
    QString file(QString relative) const { return dir.path() + u'/' + relative.replace(u'\\', u'/'); }
};

QStringList filesIn(const QString &folder)
{
    // Hidden and system entries are included so that a leftover dot file or a broken link shows up
    // in a before and after comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}


// A press and release on the middle of a button, queued as the window
// system queues them: they run when the event loop next takes its events.
void queueClick(QWidget *button)
{
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    // The events are allocated with new because the queue takes ownership and deletes them after
    // delivery. The release names the left button as its cause but reports no button as still
    // held.
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

// A folder at a path of any length, made (with its parents) one name at a
// time relative to the one before, since the system takes no longer path at
// once. Returns a descriptor for it, or -1.
int makeFolderAnyLength(const QByteArray &path)
{
    // O_PATH gives a descriptor that serves as a base for the next step without needing read
    // permission on the folder. Starting at "/" means that the path has to be absolute.
    int at = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (const QByteArray &name : path.split('/')) {
        // The leading slash yields an empty first name, which is skipped. After a failure the
        // remaining names are skipped as well, so -1 reaches the end.
        if (name.isEmpty() || at < 0)
            continue;
        ::mkdirat(at, name.constData(), 0755);
        // The result of mkdirat is ignored because the upper folders usually exist already. This
        // open decides whether there is a folder to go on from, and it must come before the
        // parent's descriptor is closed.
        const int next = ::openat(at, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        at = next;
    }
    // The caller owns the descriptor and has to close it.
    return at;
}

void writeFileAnyLength(const QByteArray &path, const QByteArray &bytes)
{
    // "/t/a/x.htm" splits into the folder "/t/a" and the name "x.htm". The system is then handed
    // one name at a time and not the whole path.
    const qsizetype slash = path.lastIndexOf('/');
    const int folder = makeFolderAnyLength(path.left(slash));
    // The message is cut to 200 bytes because these paths can run to thousands.
    QVERIFY2(folder >= 0, path.left(200).constData());
    const int fd = ::openat(folder, path.mid(slash + 1).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ::close(folder);
    QVERIFY2(fd >= 0, path.left(200).constData());
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

void setModeAnyLength(const QByteArray &path, mode_t mode)
{
    const qsizetype slash = path.lastIndexOf('/');
    const int folder = makeFolderAnyLength(path.left(slash));
    QVERIFY(folder >= 0);
    // Applied through the parent's descriptor, so the entry itself need not be opened and its own
    // mode cannot stand in the way.
    QCOMPARE(::fchmodat(folder, path.mid(slash + 1).constData(), mode, 0), 0);
    ::close(folder);
}

// Removes a tree that may hold paths longer than QDir can remove, rights
// given back first; by the system's own tools, which walk by descriptors.
struct RemoveTree
{
    QString path;
    ~RemoveTree()
    {
        // Has to finish before rm starts, since rm cannot list a folder of mode 0.
        // QProcess::execute waits for the end of the command.
        QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+rwx"), path});
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), path});
    }
};

// Whether the hits are the full list cut off where one folder's files end.
bool isCutAtAFolder(const QStringList &hits, const QStringList &full)
{
    // The hits must be a prefix of the full list, in the same order.
    if (hits.size() > full.size() || full.mid(0, hits.size()) != hits)
        return false;
    // An empty or complete list counts as a clean cut, so a caller that expects an early end has
    // to check the size separately. This also keeps the index in the last line within range.
    if (hits.isEmpty() || hits.size() == full.size())
        return true;
    // With the full list a/1, a/2, b/1, the hits a/1, a/2 pass because the next file lies in
    // another folder. The single hit a/1 fails because a/2 is missing from the same folder.
    return QFileInfo(hits.last()).path() != QFileInfo(full.at(hits.size())).path();
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for its namesake. init() and cleanup() run around each row, so a row cannot lean on what an
// earlier one left in the scratch or program folder.
class tst_Kelvaro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsIdle();
    void patternsSelectHits_data();
    void patternsSelectHits();
    void walkListsHiddenAndReadOnlyFilesButNoFifoAndNoFolderLink();
    void walkStaysOnItsVolume();
    void stopDuringSearchAllEndsItAtOnce();
    void secondSearchCannotStartWhileOneRuns();
    void pendingStopDoesNotCutTheNextSearchShort();
    void folderThatCannotBeReadEndsOnlyThatDrive();
    void closedFolderIsPassedOverAndTheWalkGoesOn_data();
    void closedFolderIsPassedOverAndTheWalkGoesOn();
    void walkDoesNotEnterMountsInsideTheTree_data();
    void walkDoesNotEnterMountsInsideTheTree();
    void closingDuringSearchEndsItCleanly();
    void eventLoopSearchShowsHitsAsTheyComeInTheWalkOrder();
    void readersHeldBackStillKeepTheWalkOrder();
    void queuedInputEndsASearchAtOnce_data();
    void queuedInputEndsASearchAtOnce();
    void selectionAndCustomPatternDriveTheAddCommands();
    void rightButtonOpensTheMenuWithoutSelecting();
    void instructionsButtonDescribesTheTool();

    void patternOfRecordDecidesWhereAFindGoes_data();
    void patternOfRecordDecidesWhereAFindGoes();
    void emptyNameKeepsTheDialogOpen();
    void hostileNamesWriteNothing_data();
    void hostileNamesWriteNothing();
    void existingTargetIsReplacedByteForByte();
    void findThatIsTheTargetItselfIsLeftUntouched();
    void failedCopyLeavesTheOldTargetAndTheDialogOpen();

private:
    QString makeTree(const QString &root);
    QString bigTree();

    // Scratch space for one row, made in init() and removed in cleanup().
    std::unique_ptr<QTemporaryDir> m_tmp;
    // Left alone by init() and cleanup(), so the large tree is built once and shared. The tests
    // that use it must not change it.
    std::unique_ptr<QTemporaryDir> m_big;
    // Empty until the whole large tree has been made, and thus also the sign that it is ready.
    QString m_bigRoot;
    std::unique_ptr<AppFolder> m_app;
    // Starts without entries in each row, so a test can count the boxes that its own steps brought
    // up.
    std::unique_ptr<vex::ScriptedBoxes> m_boxes;
};

void tst_Kelvaro::initTestCase()
{
    vex::setProgramTitle(texts::programTitle());
}

void tst_Kelvaro::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    // A failed check in init() makes Qt Test pass over the test function, so no test runs without
    // its folders.
    QVERIFY(m_tmp->isValid());
    // The program folder as far as this program touches it: the two folders
    // that take the copies, each with a file of the library already in it.
    m_app = std::make_unique<AppFolder>();
    QVERIFY(m_app->isValid());
    vex::setAppPath(m_app->path());
    writeFile(m_app->file(kFavourites) + QStringLiteral("/收藏.htm"), "fav");
    writeFile(m_app->file(kPictureMaterials) + QStringLiteral("/素材.gif"), "pic");
    m_boxes = std::make_unique<vex::ScriptedBoxes>();
}

void tst_Kelvaro::cleanup()
{
    // Undone in the reverse order of init(). Each temporary folder removes its contents as it is
    // destroyed.
    m_boxes.reset();
    m_app.reset();
    m_tmp.reset();
}

// root/ .hidden.htm a.htm B.HTM link.htm(->a.htm) readonly.htm fifo.htm(FIFO)
//       note.txt linkdir(->sub) sub/c.htm sub/deep/d.htm Zeta/e.htm
QString tst_Kelvaro::makeTree(const QString &name)
{
    // A search of this tree for "*.htm" gives eight hits, five in the root itself and three below
    // it. Other tests count on these numbers, so a new page here changes their expectations too.
    const QString root = m_tmp->path() + u'/' + name;
    writeFile(root + QStringLiteral("/.hidden.htm"), "h");
    writeFile(root + QStringLiteral("/a.htm"), "a");
    writeFile(root + QStringLiteral("/B.HTM"), "b");
    writeFile(root + QStringLiteral("/readonly.htm"), "r");
    QFile::setPermissions(root + QStringLiteral("/readonly.htm"), QFile::ReadOwner | QFile::ReadGroup);
    writeFile(root + QStringLiteral("/note.txt"), "t");
    writeFile(root + QStringLiteral("/sub/c.htm"), "c");
    writeFile(root + QStringLiteral("/sub/deep/d.htm"), "d");
    writeFile(root + QStringLiteral("/Zeta/e.htm"), "e");
    // The link to a file is expected among the hits under its own name. The folder link must not
    // be followed, or sub/c.htm and sub/deep/d.htm would turn up a second time.
    QFile::link(root + QStringLiteral("/a.htm"), root + QStringLiteral("/link.htm"));
    QFile::link(root + QStringLiteral("/sub"), root + QStringLiteral("/linkdir"));
    // Its name matches "*.htm", so only its file type can keep it out of the hits. Where it cannot
    // be made a warning is enough, because the expected lists are the same without it.
    if (::mkfifo(QFile::encodeName(root + QStringLiteral("/fifo.htm")).constData(), 0644) != 0)
        qWarning("no FIFO in the fixture");
    return root;
}

void tst_Kelvaro::startsIdle()
{
    Form1 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Vexaly之\"Kelvaro\""));
    QCOMPARE(form.Combo1->currentText(), QStringLiteral("*.htm"));
    QCOMPARE(form.Text1->text(), QStringLiteral("*.htm"));
    // isHidden() asks about the label's own state. isVisible() would be false for every child
    // here, since the form is not shown.
    QVERIFY(form.Label1->isHidden());
    QCOMPARE(form.List1->count(), 0);
    QVERIFY(!form.Command2->isEnabled());
    QVERIFY(!form.Command7->isEnabled());
    QVERIFY(!form.menutjdsc->isEnabled());
    QVERIFY(!form.menudrsc->isEnabled());
    QVERIFY(form.menusopen->isEnabled());
    QCOMPARE(form.menucbd->shortcut(), QKeySequence(Qt::Key_F4));
    // The drives are not replaced in this test, so this looks at what the form fills in from the
    // machine itself.
    QVERIFY(form.Drive1->ListCount() >= 1);
    QVERIFY(!form.StopRequested);
    QVERIFY(!form.PreviewShown);
}

void tst_Kelvaro::patternsSelectHits_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");
    // The expected order is that of names compared in lower case: "[" sorts before "a", and
    // "B.HTM" comes after "a.htm". Plain byte order would put "B.HTM" first.
    QTest::addRow("htm pages in any case") << "*.htm" << QStringList{"[x].htm", "a.htm", "B.HTM"};
    QTest::addRow("leading blanks are not part of the pattern") << "   *.htm" << QStringList{"[x].htm", "a.htm", "B.HTM"};
    QTest::addRow("all files, dotless names too")
        << "*.*" << QStringList{"[x].htm", "a.htm", "B.HTM", "page.html", "pic.gif", "README"};
    // Read as a set of characters, the pattern would match "x.htm", which is not in the folder,
    // and the list would be empty.
    QTest::addRow("bracket is literal") << "[x].htm" << QStringList{"[x].htm"};
    // The question mark stands for exactly one character, so "[x].htm" with three before the dot
    // stays out.
    QTest::addRow("one character") << "?.htm" << QStringList{"a.htm", "B.HTM"};
    QTest::addRow("html is not htm") << "*.html" << QStringList{"page.html"};
    QTest::addRow("upper-case picture pattern") << "*.GIF" << QStringList{"pic.gif"};
}

void tst_Kelvaro::patternsSelectHits()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    const QString root = m_tmp->path() + QStringLiteral("/flat");
    for (const char *name : {"a.htm", "B.HTM", "README", "[x].htm", "page.html", "pic.gif"})
        writeFile(root + u'/' + QString::fromLatin1(name), "x");

    Form1 form;
    pointDrivesAt(form, {root});
    form.Combo1->setEditText(pattern);
    // The search has ended when click() returns, so the list can be read at once.
    form.Command6->click();
    QCOMPARE(hitsUnder(form, root), expected);
    QCOMPARE(form.Text1->text(), pattern); // the pattern of record keeps what was typed
}

void tst_Kelvaro::walkListsHiddenAndReadOnlyFilesButNoFifoAndNoFolderLink()
{
    const QString root = makeTree(QStringLiteral("tree"));
    Form1 form;
    form.show();
    pointDrivesAt(form, {root});
    QStringList folders;
    // Called while the walk runs. It gathers the distinct status texts, which are gone from the
    // label once the search ends.
    form.setEventPump([&] {
        if (!folders.contains(form.Label1->text()))
            folders << form.Label1->text();
    });
    form.Command6->click();

    // A folder's own files come before its subfolders, and a subfolder is finished before the next
    // begins. Case is ignored in the order, so "sub" precedes "Zeta" although "Z" is the smaller
    // byte. The FIFO and the contents of linkdir are absent.
    QCOMPARE(hitsUnder(form, root), (QStringList{".hidden.htm", "a.htm", "B.HTM", "link.htm", "readonly.htm",
                                                 "sub/c.htm", "sub/deep/d.htm", "Zeta/e.htm"}));
    // Each folder showed itself while it was searched.
    QVERIFY(folders.contains(QString(30, u' ') + QStringLiteral("正在搜索\n") + root + QStringLiteral("/sub/deep...")));
    // A search of one drive ends with a line break before the text. After a search of several
    // drives the same words stand without it.
    QCOMPARE(form.Label1->text(), QStringLiteral("\n搜索结束"));
    QVERIFY(form.Label1->isVisible());
    QVERIFY(form.Label1->font().bold());
    QCOMPARE(form.Label1->font().pointSizeF(), 14.0);
    // alignment() also carries the vertical flags, so the horizontal part is masked out before the
    // comparison.
    QCOMPARE(form.Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QVERIFY(!form.isSearching());
}

void tst_Kelvaro::walkStaysOnItsVolume()
{
    // /dev/shm is a volume of its own inside /dev on the machines we run on.
    struct stat outer {}, inner {};
    // Different device numbers show that the two paths lie on different volumes. Without that, or
    // without write access, the test would prove nothing and is skipped.
    if (::stat("/dev", &outer) != 0 || ::stat("/dev/shm", &inner) != 0 || outer.st_dev == inner.st_dev
        || ::access("/dev/shm", W_OK) != 0)
        QSKIP("no separate writable volume at /dev/shm");
    // The process number keeps test runs going on at the same time from using the same file.
    const QString name = QStringLiteral("kelvaro-probe-%1.txt").arg(::getpid());
    const QString probe = QStringLiteral("/dev/shm/") + name;
    writeFile(probe, "p");
    // Removes the probe even when a failed comparison returns from the test early.
    struct Remove { QString path; ~Remove() { QFile::remove(path); } } remove{probe};

    Form1 form;
    // Finished shows that the walk went through /dev to its end, so the empty list comes from
    // staying out of the inner volume and not from a walk that broke off.
    QCOMPARE(form.SearchFolder(QStringLiteral("/dev"), name), WalkEnd::Finished);
    QCOMPARE(hits(form), QStringList());

    // Searched from its own root, the volume's file is found, joined by one "/".
    QCOMPARE(form.SearchFolder(QStringLiteral("/dev/shm"), name), WalkEnd::Finished);
    QCOMPARE(hits(form), QStringList{probe});
}

void tst_Kelvaro::stopDuringSearchAllEndsItAtOnce()
{
    const QString first = makeTree(QStringLiteral("first"));
    const QString second = makeTree(QStringLiteral("second"));
    Form1 form;
    form.show();
    pointDrivesAt(form, {first, second});
    bool pressed = false;
    Qt::CursorShape during = Qt::ArrowCursor;
    form.setEventPump([&] {
        // The pump runs between hits, so the stop comes while the first folder is still being
        // listed. The flag keeps later calls from pressing again.
        if (!pressed && form.List1->count() == 1) {
            pressed = true;
            // Read during the search, because the wait cursor is gone again when it ends.
            during = form.cursor().shape();
            form.Command8->click();
            // A failure inside the lambda leaves the lambda alone. It is recorded, and the search
            // continues to its end.
            QCOMPARE(form.Label1->text(), QStringLiteral("\n搜索停止"));
        }
    });
    form.Command1->click();

    // The first folder finishes its own files; no subfolder, no second drive.
    QCOMPARE(hitsUnder(form, first), (QStringList{".hidden.htm", "a.htm", "B.HTM", "link.htm", "readonly.htm"}));
    QCOMPARE(during, Qt::WaitCursor);
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
    // After a stop the index stands at 255, beyond the two drives. An undisturbed run over two
    // drives leaves it at 2.
    QCOMPARE(form.DriveIndex, 255);
    // The request has been used up, so the next search starts without it.
    QVERIFY(!form.StopRequested);
    QCOMPARE(form.Label1->text(), QStringLiteral("搜索结束"));
    QVERIFY(form.Label1->font().bold());
    QVERIFY(form.Command1->isEnabled());
}

void tst_Kelvaro::secondSearchCannotStartWhileOneRuns()
{
    const QString first = makeTree(QStringLiteral("first"));
    const QString second = makeTree(QStringLiteral("second"));
    Form1 form;
    form.show();
    pointDrivesAt(form, {first, second});
    int tries = 0;
    form.setEventPump([&] {
        // Three hits are reached within the first folder of the first drive, so the attempts fall
        // well inside the running search.
        if (form.List1->count() == 3 && tries == 0) {
            ++tries;
            QVERIFY(!form.Command6->isEnabled());
            QVERIFY(!form.menussall->isEnabled());
            // The greyed button is not the only way in. The menu entries and the F1 key have to be
            // without effect too, since a second start would disturb the list of the first.
            form.menusopen->trigger();
            form.menussall->trigger();
            QTest::keyClick(&form, Qt::Key_F1);
        }
    });
    form.Command1->click();
    // Shows that the attempts were really made. Otherwise the checks below would pass without
    // having tested anything.
    QCOMPARE(tries, 1);
    // Eight hits in each of the two trees.
    QCOMPARE(form.List1->count(), 16); // both drives, once each, nothing emptied
    QCOMPARE(form.DriveIndex, 2);
    QVERIFY(form.Command6->isEnabled());
    QVERIFY(form.menusopen->isEnabled());
}

void tst_Kelvaro::pendingStopDoesNotCutTheNextSearchShort()
{
    const QString root = makeTree(QStringLiteral("tree"));
    Form1 form;
    pointDrivesAt(form, {root});
    // A stop pressed while nothing runs. If it were kept for later, the next search would break
    // off before reaching the eight hits of the tree.
    form.Command8->click();
    form.Command6->click();
    QCOMPARE(form.List1->count(), 8);
}

// The current row again in a mount namespace of its own, where it may mount
// volumes that no one else sees and that end with it.
const char kPrivateMounts[] = "KELVARO_TEST_PRIVATE_MOUNTS";
static void runRowWithPrivateMounts()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child finds this variable set and runs the body of the test. Without it, the child would
    // try to start yet another child.
    env.insert(QString::fromLatin1(kPrivateMounts), QStringLiteral("1"));
    vex::test::runRowInChild(
        "tst_Kelvaro",
        [] {
            // A new namespace alone is not enough: mounts marked as shared would still spread to
            // the outside. The whole tree is therefore made private before the row mounts
            // anything. If either step fails, the child exits before the row runs.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                ::_exit(125);
        },
        env);
}

void tst_Kelvaro::folderThatCannotBeReadEndsOnlyThatDrive()
{
    const QString first = m_tmp->path() + QStringLiteral("/first");
    writeFile(first + QStringLiteral("/top.htm"), "t");
    writeFile(first + QStringLiteral("/a/x.htm"), "x");
    writeFile(first + QStringLiteral("/b/y.htm"), "y");
    writeFile(first + QStringLiteral("/c/z.htm"), "z");
    const QString second = m_tmp->path() + QStringLiteral("/second");
    writeFile(second + QStringLiteral("/w.htm"), "w");

    // A folder gone between its listing and its opening is no matter of
    // rights: the drive's walk ends there.
    Form1 form;
    pointDrivesAt(form, {first, second});
    // By the time a/x.htm is listed, the walk already knows "b" as a folder still to visit.
    // Removing it now makes opening it fail. Later calls find nothing left to remove and do no
    // harm.
    form.setEventPump([&] {
        if (hits(form).contains(first + QStringLiteral("/a/x.htm")))
            QDir(first + QStringLiteral("/b")).removeRecursively();
    });
    QCOMPARE(m_boxes->boxes().size(), 0);
    form.Command1->click();

    // b/y.htm is gone, and c/z.htm is missing because the first drive's walk ended at "b". The
    // second drive is searched all the same.
    QCOMPARE(hits(form), (QStringList{first + "/top.htm", first + "/a/x.htm", second + "/w.htm"}));
    QCOMPARE(m_boxes->boxes().size(), 0);
    QCOMPARE(form.Label1->text(), QStringLiteral("搜索结束"));
}

void tst_Kelvaro::closedFolderIsPassedOverAndTheWalkGoesOn_data()
{
    // An event pump, even an empty one, makes the walk go folder by folder. Without one, the
    // search runs on the event loop.
    QTest::addColumn<bool>("withPump");
    QTest::addColumn<int>("depth"); // folders of 250-byte names above the tree
    QTest::addRow("folder without read permission") << true << 0;
    QTest::addRow("folder without read permission, on the event loop") << false << 0;
    // Twenty levels of 250 bytes and a slash each make 20 × 251 = 5020 bytes, already past 4096
    // before the rest of the path is added.
    QTest::addRow("tree deeper than 4096 bytes of path, on the event loop") << false << 20;
}

void tst_Kelvaro::closedFolderIsPassedOverAndTheWalkGoesOn()
{
    QFETCH(bool, withPump);
    QFETCH(int, depth);
    if (::geteuid() == 0) {
        // Permissions do not bind the superuser: the row runs as nobody.
        vex::test::runRowUnprivileged("tst_Kelvaro");
        return;
    }
    const QString top = m_tmp->path() + QStringLiteral("/first");
    // Goes out of scope at the end of the test, before cleanup() drops the scratch folder, so the
    // closed and overlong parts are gone by then.
    const RemoveTree remove{top};
    QString first = top;
    // The levels are named with the letters a to t, 250 times each, which stays below the usual
    // limit of 255 bytes for one name.
    for (int level = 0; level < depth; ++level)
        first += u'/' + QString(250, QChar(u'a' + level));
    const QString second = m_tmp->path() + QStringLiteral("/second");
    for (const QString &file : {first + "/top.htm", first + "/a/x.htm", first + "/b/y.htm", first + "/b/in/v.htm",
                                first + "/c/z.htm", first + "/c/d/u.htm", second + "/w.htm"})
        writeFileAnyLength(QFile::encodeName(file), file.right(5).toLatin1());
    // Has to wait until the files below "b" are written, since mode 0 shuts the owner out as well.
    setModeAnyLength(QFile::encodeName(first + "/b"), 0);
    // Guards the row itself: a shorter path would pass without touching the length limit.
    if (depth > 0)
        QVERIFY(QFile::encodeName(first + "/c/d/u.htm").size() > 4096);

    Form1 form;
    form.show();
    // The drive is the top folder, so in the deep row the walk has to go down through the long
    // names by itself.
    pointDrivesAt(form, {top, second});
    if (withPump)
        form.setEventPump([] {});
    form.Command1->click();

    // Nothing from "b" appears, not even from its subfolder, while "c" and the second drive are
    // complete. Compare a folder that has vanished, which ends the walk of its drive.
    QCOMPARE(hits(form), (QStringList{first + "/top.htm", first + "/a/x.htm", first + "/c/z.htm",
                                      first + "/c/d/u.htm", second + "/w.htm"}));
    QCOMPARE(m_boxes->boxes().size(), 0);
    QCOMPARE(form.Label1->text(), QStringLiteral("搜索结束"));
    QCOMPARE(form.DriveIndex, 2);

    // The deepest find goes into the favourites like any other.
    QTest::mouseClick(form.List1->viewport(), Qt::LeftButton, {},
                      form.List1->visualItemRect(form.List1->item(3)).center());
    // Rows count from 0, so after top.htm, a/x.htm and c/z.htm the deepest file is row 3.
    QCOMPARE(form.List1->currentRow(), 3);
    DialogScript script;
    script.name = QStringLiteral("deep");
    form.Command2->click();
    QVERIFY(script.accepted);
    QCOMPARE(m_boxes->boxes().size(), 0);
    // The copy is named exactly as typed, without an added extension, and its content proves that
    // the right source was read.
    QCOMPARE(readFile(m_app->path() + QStringLiteral("/html/用户自添加/deep")), QByteArray("u.htm"));
}

void tst_Kelvaro::walkDoesNotEnterMountsInsideTheTree_data()
{
    QTest::addColumn<bool>("withPump");
    QTest::addRow("folder by folder") << true;
    QTest::addRow("on the event loop") << false;
}

void tst_Kelvaro::walkDoesNotEnterMountsInsideTheTree()
{
    QFETCH(bool, withPump);
    // True in the parent process. There the row is either skipped or handed to a child, and the
    // mounting below is done in the child alone.
    if (!qEnvironmentVariableIsSet(kPrivateMounts)) {
        if (::geteuid() != 0)
            QSKIP("mounting a volume for the walk needs the superuser");
        runRowWithPrivateMounts();
        return;
    }
    const QString root = m_tmp->path() + QStringLiteral("/tree");
    const QString elsewhere = m_tmp->path() + QStringLiteral("/elsewhere");
    writeFile(root + QStringLiteral("/a.htm"), "a");
    writeFile(root + QStringLiteral("/z/after.htm"), "z");
    writeFile(elsewhere + QStringLiteral("/bound.htm"), "b");
    // A volume of its own, and a bind mount of a folder of the same volume
    // (same device: only the mount list tells it apart).
    const QByteArray volume = QFile::encodeName(root + QStringLiteral("/m-volume"));
    const QByteArray bound = QFile::encodeName(root + QStringLiteral("/m-bind"));
    QVERIFY(QDir().mkpath(QFile::decodeName(volume)) && QDir().mkpath(QFile::decodeName(bound)));
    QVERIFY2(::mount("kelvaro-test", volume.constData(), "tmpfs", 0, "size=1m") == 0, std::strerror(errno));
    // Set up between the two mounts, so that the volume is also released when the bind mount
    // fails. Unmounting a path that is not mounted merely fails. MNT_DETACH lets go even if
    // something still has the mount open.
    const auto unmount = qScopeGuard([&] {
        ::umount2(bound.constData(), MNT_DETACH);
        ::umount2(volume.constData(), MNT_DETACH);
    });
    QVERIFY2(::mount(QFile::encodeName(elsewhere).constData(), bound.constData(), nullptr, MS_BIND, nullptr) == 0,
             std::strerror(errno));
    // Written after mounting, so the file lies on the new volume and not in the folder underneath
    // it.
    writeFile(QFile::decodeName(volume) + QStringLiteral("/inside.htm"), "i");

    Form1 form;
    form.show();
    pointDrivesAt(form, {root});
    if (withPump)
        form.setEventPump([] {});
    form.Command6->click();
    // Both mount points sort between a.htm and "z", so z/after.htm shows that the walk passed them
    // by and went on.
    QCOMPARE(hitsUnder(form, root), (QStringList{"a.htm", "z/after.htm"}));

    // Searched from its own root, a mounted volume is searched like any other.
    pointDrivesAt(form, {QFile::decodeName(volume)});
    form.Command6->click();
    QCOMPARE(hits(form), QStringList{root + QStringLiteral("/m-volume/inside.htm")});
}

void tst_Kelvaro::closingDuringSearchEndsItCleanly()
{
    const QString first = makeTree(QStringLiteral("first"));
    auto form = std::make_unique<Form1>();
    form->show();
    pointDrivesAt(*form, {first});
    QSignalSpy unloaded(form.get(), &Form1::Unloaded);
    int pumps = 0;
    // Closes the window from within the search, at the second call of the pump. The count goes on,
    // so it also reveals calls made after the close.
    form->setEventPump([&] {
        if (++pumps == 2)
            form->close();
    });
    form->Command1->click();
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!form->isSearching());
    QVERIFY(!form->isVisible());
    QCOMPARE(pumps, 2); // nothing ran after the close
    // The list stays at the two hits it had when the window closed. A press on the stop button, by
    // contrast, lets the current folder finish its files.
    QCOMPARE(form->List1->count(), 2);
    form.reset();
}

// Many folders in mixed-case order, two hits each: a walk that takes a good
// number of event-loop turns even with all its reading threads.
constexpr int kBigTops = 60;
// 60 top folders with 300 subfolders each make 60 × 301 = 18060 folders with files, and two hits
// in each give 36120.
constexpr int kBigSubs = 300;

QString tst_Kelvaro::bigTree()
{
    if (!m_bigRoot.isEmpty())
        return m_bigRoot;
    // In memory where the machine has it: tens of thousands of files come
    // and go there in a moment, on a busy disk they take many seconds.
    if (::access("/dev/shm", W_OK) == 0)
        m_big = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/tst_kelvaro-XXXXXX"));
    // Falls back on the ordinary temporary folder when /dev/shm is not writable or the folder
    // could not be made there.
    if (!m_big || !m_big->isValid())
        m_big = std::make_unique<QTemporaryDir>();
    const QByteArray root = QFile::encodeName(m_big->path()) + "/big";
    // Makes an empty file and reports whether that worked, so that it can be chained with the
    // mkdir calls below.
    auto touch = [](const QByteArray &path) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    };
    bool ok = ::mkdir(root.constData(), 0755) == 0;
    for (int t = 0; ok && t < kBigTops; ++t) {
        // "b1", "A2", "b3", ... and one name that is not ASCII.
        const QByteArray top = root + '/' + (t == 7 ? QByteArray("\xc3\xa9t\xc3\xa9") : QByteArray(t % 2 ? "A" : "b") + QByteArray::number(t));
        // The first step that fails turns ok false, and both loops stop. For t = 7 the non-ASCII
        // name stands where "A7" would have been.
        ok = ::mkdir(top.constData(), 0755) == 0 && touch(top + "/x.htm") && touch(top + "/Y.HTM");
        for (int u = 0; ok && u < kBigSubs; ++u) {
            // Gives S0, s1, s2, S3 and so on, so the case changes inside one folder and an order
            // by bytes would differ from one that ignores case.
            const QByteArray sub = top + '/' + QByteArray(u % 3 ? "s" : "S") + QByteArray::number(u);
            ok = ::mkdir(sub.constData(), 0755) == 0 && touch(sub + "/x.htm") && touch(sub + "/Y.HTM");
        }
    }
    // After a failure the root stays empty, and the callers check for that before they search.
    if (ok)
        m_bigRoot = QFile::decodeName(root);
    return m_bigRoot;
}

void tst_Kelvaro::eventLoopSearchShowsHitsAsTheyComeInTheWalkOrder()
{
    const QString root = bigTree();
    QVERIFY(!root.isEmpty());
    // The order of a walk that reads one folder after the other.
    QStringList stepwise;
    {
        Form1 form;
        pointDrivesAt(form, {root});
        // The empty pump selects the walk that goes folder by folder, whose order serves as the
        // reference.
        form.setEventPump([] {});
        form.Command6->click();
        stepwise = hits(form);
    }
    QCOMPARE(stepwise.size(), 2 * kBigTops * (1 + kBigSubs));

    Form1 form;
    form.show();
    pointDrivesAt(form, {root});
    QList<int> counts;
    QStringList statuses;
    int readersSeen = 0;
    QTimer sampler;
    // An interval of 0 fires on each turn of the event loop, so samples come in only if the search
    // lets the loop run while the click is being handled.
    sampler.setInterval(0);
    connect(&sampler, &QTimer::timeout, &form, [&] {
        if (!form.isSearching())
            return;
        counts << form.List1->count();
        statuses << form.Label1->text();
        // Keeps the largest number seen, since the reading threads come and go and a single sample
        // might miss them.
        readersSeen = std::max(readersSeen, vex::test::threadsNamed("kelvaro-read"));
    });
    sampler.start();
    form.Command6->click();
    sampler.stop();

    // Several threads may finish folders in a different order, but the list has to show them in
    // that of the walk.
    QCOMPARE(hits(form), stepwise);
    QVERIFY(readersSeen > 0);
    QVERIFY2(vex::test::noThreadNamedLeft("kelvaro-read"), "a reading thread outlived the search");
    // The list grew while the walk went on, and the status named its folders.
    QVERIFY2(std::any_of(counts.cbegin(), counts.cend(), [&](int n) { return n > 0 && n < stepwise.size(); }),
             qPrintable(QStringLiteral("%1 samples").arg(counts.size())));
    const QString searching = QString(30, u' ') + QStringLiteral("正在搜索\n") + root + u'/';
    QVERIFY(std::any_of(statuses.cbegin(), statuses.cend(),
                        [&](const QString &s) { return s.startsWith(searching) && s.endsWith(u"..."); }));

    // Hidden, read-only and linked files, no FIFO, no folder link: as stepwise.
    const QString small = makeTree(QStringLiteral("tree"));
    // The same form searches again, and its list must hold the hits of the small tree alone.
    pointDrivesAt(form, {small});
    form.Command6->click();
    QCOMPARE(hitsUnder(form, small), (QStringList{".hidden.htm", "a.htm", "B.HTM", "link.htm", "readonly.htm",
                                                  "sub/c.htm", "sub/deep/d.htm", "Zeta/e.htm"}));
}

void tst_Kelvaro::readersHeldBackStillKeepTheWalkOrder()
{
    const QString root = bigTree();
    QVERIFY(!root.isEmpty());
    // Runs the walk without a window, so the number of readers and how far they may read ahead can
    // be set directly.
    auto walkOf = [&](int readers, int readAhead) {
        FolderSearch walk;
        walk.setReaders(readers);
        walk.setReadAheadLimit(readAhead);
        QStringList found;
        walk.onHit = [&](const QString &path, const QByteArray &) { found << path; };
        // A walk that did not finish gives an empty list, which cannot be mistaken for the full
        // one.
        return walk.run(QFile::encodeName(root), QStringLiteral("*.htm")) == WalkEnd::Finished ? found : QStringList();
    };
    // The order of a walk without reader threads is the reference for the two runs below.
    const QStringList stepwise = walkOf(0, 1);
    QCOMPARE(stepwise.size(), 2 * kBigTops * (1 + kBigSubs));
    // Readers that may run only a folder or two ahead still hand over every
    // folder, in the walk's order, and never all wait at once.
    QCOMPARE(walkOf(4, 1), stepwise);
    // Eight readers with a limit of three: there are more threads than places ahead, so some have
    // to wait for the walk to catch up.
    QCOMPARE(walkOf(8, 3), stepwise);
}

void tst_Kelvaro::queuedInputEndsASearchAtOnce_data()
{
    QTest::addColumn<bool>("closing");
    QTest::addRow("a click on the stop button") << false;
    QTest::addRow("the window closed") << true;
}

void tst_Kelvaro::queuedInputEndsASearchAtOnce()
{
    QFETCH(bool, closing);
    const QString root = bigTree();
    QVERIFY(!root.isEmpty());
    QStringList full;
    {
        Form1 form;
        pointDrivesAt(form, {root});
        form.setEventPump([] {});
        form.Command6->click();
        // The same root is searched as three drives further down, so the full list is that of one
        // drive three times over.
        full = hits(form) + hits(form) + hits(form);
    }

    auto form = std::make_unique<Form1>();
    form->show();
    pointDrivesAt(*form, {root, root, root});
    QSignalSpy unloaded(form.get(), &Form1::Unloaded);
    QElapsedTimer sinceInput;
    QString statusAtStop;
    // Relies on running after the form's own handler for the click, so that the label already
    // shows the text set by the stop.
    connect(form->Command8, &QPushButton::clicked, form.get(), [&] {
        sinceInput.start();
        statusAtStop = form->Label1->text();
    });
    connect(form.get(), &Form1::Unloaded, form.get(), [&] { sinceInput.start(); });
    // As soon as the first hits show, the input is queued for the next turn
    // of the event loop, as the window system would queue it.
    bool queued = false;
    QTimer trigger;
    trigger.setInterval(0);
    connect(&trigger, &QTimer::timeout, form.get(), [&] {
        // Waits for the first hits and then acts once, although the timer keeps firing.
        if (queued || !form->isSearching() || form->List1->count() == 0)
            return;
        queued = true;
        if (closing)
            QMetaObject::invokeMethod(form.get(), &QWidget::close, Qt::QueuedConnection);
        else
            queueClick(form->Command8);
    });
    trigger.start();
    form->Command1->click();
    // Taken right after the click returns, before the other checks can add to it. It stays -1 when
    // the input did not arrive during the search.
    const qint64 took = sinceInput.isValid() ? sinceInput.elapsed() : -1;
    trigger.stop();

    // Has to come before the time check, because -1 would pass as less than 100.
    QVERIFY2(sinceInput.isValid(), "the input came after the search");
    QVERIFY2(took < 100, qPrintable(QStringLiteral("%1 ms from the input to the end").arg(took)));
    QVERIFY(!form->isSearching());
    QVERIFY2(vex::test::noThreadNamedLeft("kelvaro-read"), "a reading thread outlived the search");
    const QStringList found = hits(*form);
    QVERIFY2(found.size() < full.size(), "the search ran to its end");
    // What was shown must end at the edge of a folder, with no folder listed in part.
    QVERIFY(isCutAtAFolder(found, full));
    if (closing) {
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(!form->isVisible());
    } else {
        QCOMPARE(statusAtStop, QStringLiteral("\n搜索停止"));
        QCOMPARE(form->Label1->text(), QStringLiteral("搜索结束"));
        QVERIFY(form->Command1->isEnabled());
        QCOMPARE(unloaded.count(), 0);
    }
    form.reset();
}

void tst_Kelvaro::selectionAndCustomPatternDriveTheAddCommands()
{
    const QString root = makeTree(QStringLiteral("tree"));
    Form1 form;
    form.show();
    pointDrivesAt(form, {root});
    form.Command6->click();
    QVERIFY(!form.Command2->isEnabled());

    // Row 0 is .hidden.htm, so row 1 is a.htm.
    const QRect row = form.List1->visualItemRect(form.List1->item(1));
    QTest::mouseClick(form.List1->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(form.selectedHit(), root + QStringLiteral("/a.htm"));
    // Buttons and menu actions have no common base class with isEnabled(), so the state is read as
    // a property through QObject.
    for (QObject *command : QList<QObject *>{form.Command2, form.Command7, form.menutjdsc, form.menudrsc})
        QVERIFY2(command->property("enabled").toBool(), qPrintable(command->objectName()));

    // Opens the box for a pattern of one's own in place of this button. The add commands are off
    // while it is open, although a hit is still selected.
    form.Command3->click();
    QVERIFY(form.Command3->isHidden());
    QVERIFY(form.Text2->isVisible());
    QCOMPARE(form.Text2->text(), QStringLiteral("*.*"));
    QVERIFY(!form.Command7->isEnabled());
    QVERIFY(!form.menutjdsc->isEnabled());
    form.Text2->setText(QStringLiteral("*.txt"));
    // Takes the typed pattern over into the combo box and the pattern of record, and closes the
    // box again.
    form.Command5->click();
    QVERIFY(form.Command3->isVisible());
    QVERIFY(form.Text2->isHidden());
    QCOMPARE(form.Combo1->currentText(), QStringLiteral("*.txt"));
    QCOMPARE(form.Text1->text(), QStringLiteral("*.txt"));

    // Picking from the list also sets the pattern of record.
    form.Combo1->setCurrentIndex(2);
    // Setting the index from code does not emit activated(), which Qt keeps for a choice made by
    // the user, so the test emits it itself.
    Q_EMIT form.Combo1->activated(2);
    QCOMPARE(form.Text1->text(), QStringLiteral("*.gif"));
    // The custom box keeps what was typed for its next use.
    form.Command3->click();
    QCOMPARE(form.Text2->text(), QStringLiteral("*.txt"));
}

void tst_Kelvaro::rightButtonOpensTheMenuWithoutSelecting()
{
    const QString root = makeTree(QStringLiteral("tree"));
    Form1 form;
    form.show();
    // The menu's place is compared in screen coordinates, which need a window that is really on
    // the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    pointDrivesAt(form, {root});
    form.Command6->click();
    const QPoint at = form.List1->visualItemRect(form.List1->item(2)).center();
    QTest::mouseClick(form.List1->viewport(), Qt::RightButton, {}, at);
    // The menu may need further turns of the event loop before it shows, so the test waits up to
    // two seconds.
    QVERIFY(QTest::qWaitFor([&] { return form.menuyj->isVisible(); }, 2000));
    QCOMPARE(form.menuyj->pos(), form.List1->viewport()->mapToGlobal(at));
    QCOMPARE(form.List1->selectedRow(), -1);
    QCOMPARE(form.menuyj->actions().size(), 8);
    // Closed by hand so that the popup is not left open at the end of the test.
    form.menuyj->close();
}

void tst_Kelvaro::instructionsButtonDescribesTheTool()
{
    Form1 form;
    form.Command10->click();
    QCOMPARE(m_boxes->boxes().size(), 1);
    QCOMPARE(m_boxes->boxes().at(0).prompt,
             QStringLiteral("“Kelvaro”是“Vexaly”专用的文件和图片搜索工具。它可以方便快速的把搜索到的“东东”添加到“收藏”或“素材”里，以供用户使用！"));
    QCOMPARE(m_boxes->boxes().at(0).title, QStringLiteral("Kelvaro"));
    QCOMPARE(m_boxes->boxes().at(0).buttons, int(vex::vbOKOnly));
}

// ---- adding finds ------------------------------------------------------------

void tst_Kelvaro::patternOfRecordDecidesWhereAFindGoes_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("toMaterials");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expectedMessage"); // empty: the dialog opens
    QTest::addColumn<QString>("expectedCopy");    // relative to the program folder

    const QString fav = QStringLiteral("html/用户自添加/");
    const QString pic = QStringLiteral("动画图片/用户自添图片/");
    // The pattern decides and not the file: pic.gif is a picture, yet after "*.*" the materials
    // refuse it.
    QTest::addRow("all files: picture refused by the materials")
        << "*.*" << true << "" << kOnlyPicturesForMaterials << "";
    QTest::addRow("all files: picture accepted by the favourites") << "*.*" << false << "mine" << "" << fav + "mine";
    // The extension comes from the pattern in lower case, so the typed "a" becomes "a.gif".
    QTest::addRow("upper-case pattern gives a lower-case extension") << "*.GIF" << true << "a" << "" << pic + "a.gif";
    QTest::addRow("picture search refused by the favourites")
        << "*.gif" << false << "" << kPictureNotForFavourites << "";
    // A typed extension is kept and the one from the pattern is added behind it: "x.png" becomes
    // "x.png.jpeg".
    QTest::addRow("jpeg keeps its long extension after a typed one")
        << "*.jpeg" << true << "x.png" << "" << pic + "x.png.jpeg";
    QTest::addRow("BMP") << "*.BMP" << true << "b" << "" << pic + "b.bmp";
    QTest::addRow("dib") << "*.dib" << true << "d" << "" << pic + "d.dib";
    // "*.gif" and "*.GIF" count as picture patterns, but a mixture of cases does not.
    QTest::addRow("mixed case is no picture pattern")
        << "*.Gif" << true << "" << kOnlyPicturesForMaterials << "";
    // The search itself ignores leading blanks, but this decision is made on the text as it was
    // typed.
    QTest::addRow("a blank before the picture pattern: no picture search (materials)")
        << " *.gif" << true << "" << kOnlyPicturesForMaterials << "";
    QTest::addRow("a blank before the picture pattern: no picture search (favourites)")
        << " *.gif" << false << "p" << "" << fav + "p";
    QTest::addRow("pattern changed to pages after the search") << "*.htm" << false << "page" << "" << fav + "page";
}

void tst_Kelvaro::patternOfRecordDecidesWhereAFindGoes()
{
    QFETCH(QString, pattern);
    QFETCH(bool, toMaterials);
    QFETCH(QString, name);
    QFETCH(QString, expectedMessage);
    QFETCH(QString, expectedCopy);

    const QString root = m_tmp->path() + QStringLiteral("/finds");
    // The length is given because the data contains zero bytes, at the first of which a plain
    // string would end.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x00\xff\x00,", 14);
    writeFile(root + QStringLiteral("/pic.gif"), gif);
    Form1 form;
    pointDrivesAt(form, {root});
    form.Combo1->setEditText(QStringLiteral("*.gif"));
    form.Command6->click();
    // The hit found with "*.gif" stays in the list while the pattern of record changes, which
    // separates what was searched from what decides the target.
    form.Combo1->setEditText(pattern);
    selectHit(form, QStringLiteral("/pic.gif"));

    DialogScript script;
    script.name = name;
    (toMaterials ? form.Command7 : form.Command2)->click();

    // A refusal has to come before any dialog opens, so the script must not have been called.
    if (!expectedMessage.isEmpty()) {
        QCOMPARE(script.shownDialog, QString());
        QCOMPARE(m_boxes->prompts(), QStringList{expectedMessage});
        QCOMPARE(filesIn(m_app->file(kFavourites)).contains(u"pic.gif"), false);
        return;
    }
    QCOMPARE(script.shownDialog, toMaterials ? QStringLiteral("Form3") : QStringLiteral("Form2"));
    QCOMPARE(script.caption, toMaterials ? QStringLiteral("为图片起名称") : QStringLiteral("文件起名"));
    QCOMPARE(m_boxes->prompts(), QStringList());
    QVERIFY(script.accepted);
    QCOMPARE(readFile(m_app->file(expectedCopy)), gif);
}

void tst_Kelvaro::emptyNameKeepsTheDialogOpen()
{
    const QString source = m_tmp->path() + QStringLiteral("/s.htm");
    writeFile(source, "s");
    const QStringList before = filesIn(m_app->file(kFavourites));
    // The dialog is used without exec(), so nothing blocks, and its buttons can be clicked
    // directly.
    Form2 dialog(nullptr, QFile::encodeName(source));
    dialog.Command1->click();
    QCOMPARE(m_boxes->prompts(), QStringList{kEmptyName});
    // Rejected is also the value before any decision, so this shows that the dialog was not
    // accepted.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(filesIn(m_app->file(kFavourites)), before);
}

void tst_Kelvaro::hostileNamesWriteNothing_data()
{
    QTest::addColumn<bool>("toMaterials");
    QTest::addColumn<QString>("name");
    // Besides separators and wildcards there are the two names that stand for folders, and two
    // with control characters. The 14 names give 28 rows, one for each target.
    for (const char *name : {"../escape", "a/b", "a\\b", "c:x", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", ".", "..",
                             "tab\there", "line\nbreak"}) {
        QTest::addRow("favourites %s", name) << false << QString::fromLatin1(name);
        QTest::addRow("materials %s", name) << true << QString::fromLatin1(name);
    }
}

void tst_Kelvaro::hostileNamesWriteNothing()
{
    QFETCH(bool, toMaterials);
    QFETCH(QString, name);
    const QString source = m_tmp->path() + QStringLiteral("/s.gif");
    writeFile(source, "GIF89a");
    // The folders above the targets are recorded as well, because a name with "../" would land
    // there and not in the target folder.
    const QStringList appBefore = filesIn(m_app->path());
    const QStringList favBefore = filesIn(m_app->file(kFavourites));
    const QStringList picBefore = filesIn(m_app->file(kPictureMaterials));
    const QStringList parentBefore = filesIn(m_app->file(QStringLiteral("动画图片")));

    std::unique_ptr<NamingDialog> dialog;
    if (toMaterials)
        dialog = std::make_unique<Form3>(nullptr, QFile::encodeName(source), QStringLiteral(".gif"));
    else
        dialog = std::make_unique<Form2>(nullptr, QFile::encodeName(source));
    dialog->Text1->setText(name);
    dialog->Command1->click();

    QCOMPARE(m_boxes->prompts(), QStringList{toMaterials ? kPictureCopyFailed : kFavouriteCopyFailed});
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(filesIn(m_app->path()), appBefore);
    QCOMPARE(filesIn(m_app->file(kFavourites)), favBefore);
    QCOMPARE(filesIn(m_app->file(kPictureMaterials)), picBefore);
    QCOMPARE(filesIn(m_app->file(QStringLiteral("动画图片"))), parentBefore);
    // From the favourites folder, "../escape" would lead to exactly this place. For the materials,
    // the comparison above covers the same step upwards.
    QVERIFY(!QFileInfo::exists(m_app->file(QStringLiteral("html/escape"))));
}

void tst_Kelvaro::existingTargetIsReplacedByteForByte()
{
    QByteArray bytes;
    // As 7 and 256 have no common factor, the pattern runs through all 256 byte values, zero and
    // line ends included, before it repeats.
    for (int i = 0; i < 200000; ++i)
        bytes.append(char(i * 7 % 256));
    const QString source = m_tmp->path() + QStringLiteral("/big.htm");
    writeFile(source, bytes);
    const QString target = m_app->file(kFavourites) + QStringLiteral("/旧的.htm");
    // Longer than the new content by 100000 bytes, so a target that was overwritten but not
    // shortened would show its old tail.
    writeFile(target, QByteArray(300000, 'o'));

    Form2 dialog(nullptr, QFile::encodeName(source));
    dialog.Text1->setText(QStringLiteral("旧的.htm"));
    dialog.Command1->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_boxes->boxes().size(), 0);
    QCOMPARE(readFile(target), bytes);
    // Nothing of the copy's own is left beside it.
    QCOMPARE(filesIn(QFileInfo(target).absolutePath()).filter(u"旧的").size(), 1);
}

void tst_Kelvaro::findThatIsTheTargetItselfIsLeftUntouched()
{
    const QString target = m_app->file(kFavourites) + QStringLiteral("/self.htm");
    writeFile(target, "<p>self</p>");
    struct stat before {};
    // The file's identity is noted before the copy, because equal content alone would not show
    // whether it had been replaced.
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &before), 0);

    Form1 form;
    pointDrivesAt(form, {m_app->file(kFavourites)});
    form.Command6->click();
    selectHit(form, QStringLiteral("/self.htm"));
    DialogScript script;
    script.name = QStringLiteral("self.htm");
    form.Command2->click();

    // Copying a file onto itself counts as success. Emptying the target first would have destroyed
    // the source.
    QVERIFY(script.accepted);
    QCOMPARE(m_boxes->boxes().size(), 0);
    QCOMPARE(readFile(target), QByteArray("<p>self</p>"));
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &after), 0);
    // The same inode number means that the file was not swapped for a fresh copy.
    QCOMPARE(after.st_ino, before.st_ino);
}

void tst_Kelvaro::failedCopyLeavesTheOldTargetAndTheDialogOpen()
{
    const QString target = m_app->file(kPictureMaterials) + QStringLiteral("/old.gif");
    writeFile(target, "old picture");

    // A find that vanished after the search, and no find selected at all.
    for (const QByteArray &source : {QFile::encodeName(m_tmp->path() + QStringLiteral("/gone.gif")), QByteArray()}) {
        m_boxes->clear();
        Form3 dialog(nullptr, source, QStringLiteral(".gif"));
        // With the extension added this names old.gif, the file that already exists, so the
        // failure happens with something to lose.
        dialog.Text1->setText(QStringLiteral("old"));
        dialog.Command1->click();
        QCOMPARE(m_boxes->prompts(), QStringList{kPictureCopyFailed});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(readFile(target), QByteArray("old picture"));
    }

    // A missing target folder.
    QDir(m_app->file(kFavourites)).removeRecursively();
    const QString source = m_tmp->path() + QStringLiteral("/s.htm");
    writeFile(source, "s");
    m_boxes->clear();
    Form2 dialog(nullptr, QFile::encodeName(source));
    dialog.Text1->setText(QStringLiteral("s.htm"));
    dialog.Command1->click();
    QCOMPARE(m_boxes->prompts(), QStringList{kFavouriteCopyFailed});
    // The failed copy must not have made the missing folder anew.
    QVERIFY(!QFileInfo::exists(m_app->file(kFavourites)));
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// generated code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(tst_Kelvaro)
#include "tst_kelvaro.moc"
