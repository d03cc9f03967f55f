/*
 * Checks the drive, folder and file lists and the folder reading beneath them against real files
 * in temporary folders. Wildcard matching comes first, on decoded names and on raw bytes, then the
 * listers and the scan that reads files and subfolders in one pass, then the widgets with their
 * events. Names that are not valid UTF-8 recur throughout: their decoded form is good for display
 * only, and the raw bytes have to lead back to the file. For the widgets, a log or signal spies
 * record which events come and in what order, since one list's change drives the next list.
 */
#include "platform/files/dirlistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/files/folderlister.h"
#include "platform/files/folderscan.h"
#include "platform/files/wildcardmatcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vex;

namespace {

// Succeeds only if the whole content was accepted by write. The file is closed when the QFile goes
// out of scope, so callers can list the folder straight away.
bool makeFile(const QString &path, const QByteArray &bytes = "x")
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Goes past QFile, whose QString names cannot carry bytes that are not valid UTF-8. O_EXCL makes
// an existing name a failure instead of reusing that file.
bool makeRawFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// QTemporaryDir cannot remove names that are not valid UTF-8 (Qt skips them),
// so the tests that make such names take them away themselves.
class RawFileRemover
{
public:
    // Declare the remover after the QTemporaryDir: locals are destroyed in reverse order, so these
    // files are gone before the folder itself is removed.
    ~RawFileRemover()
    {
        for (const QByteArray &path : m_paths)
            ::unlink(path.constData());
    }
    bool make(const QByteArray &path)
    {
        // The path is noted before the file is made, so the destructor tries it whatever the
        // outcome.
        m_paths << path;
        return makeRawFile(path);
    }

private:
    QList<QByteArray> m_paths;
};

// The three lists of a dialog wired as the forms wire them: the drive list's
// change points the folder list at the drive, the folder list's change points
// the file list at the folder. Every handler writes one line to the log.
class ListChain : public QWidget
{
public:
    ListChain()
    {
        Drive1 = new DriveListBox(this);
        Dir1 = new DirListBox(this);
        File1 = new FileListBox(this);
        // The signals are connected once all three lists exist, because a handler reaches on to
        // the next list. Nothing raised while the lists were being built gets into the log.
        connect(Drive1, &DriveListBox::Change, this, &ListChain::Drive1_Change);
        connect(Dir1, &DirListBox::Change, this, &ListChain::Dir1_Change);
        connect(File1, &FileListBox::PathChange, this, &ListChain::File1_PathChange);
        connect(File1, &FileListBox::PatternChange, this, &ListChain::File1_PatternChange);
    }

    void Drive1_Change()
    {
        log << QStringLiteral("Drive1_Change ") + Drive1->DrivePath();
        // When the folder can be read, setPath raises Dir1_Change before it returns, so the lines
        // of that handler land between the two lines written here. When it fails, no such lines
        // appear, only the message with the drive's text.
        if (!Dir1->setPath(Drive1->DrivePath()))
            log << QStringLiteral("无法访问：") + Drive1->Drive();
        log << QStringLiteral("Drive1_Change end");
    }
    void Dir1_Change()
    {
        log << QStringLiteral("Dir1_Change ") + Dir1->Path();
        // A new path raises File1_PathChange inside this call, one level deeper in the log.
        File1->setPath(Dir1->Path());
        log << QStringLiteral("Dir1_Change end");
    }
    void File1_PathChange() { log << QStringLiteral("File1_PathChange ") + File1->Path(); }
    void File1_PatternChange() { log << QStringLiteral("File1_PatternChange ") + File1->Pattern(); }

    DriveListBox *Drive1;
    DirListBox *Dir1;
    FileListBox *File1;
    QStringList log;
};

// Gives a point in viewport coordinates, so clicks must be sent to the list's viewport and not to
// the list. The row counts all rows shown, which in a folder list include the ancestors and so
// differs from ListIndex.
QPoint rowCentre(QListWidget *list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

} // namespace

class tst_files : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matcherFollowsTheOldWildcards_data();
    void matcherFollowsTheOldWildcards();
    void pathologicalPatternsFinishFast_data();
    void pathologicalPatternsFinishFast();

    void listerKeepsHiddenReadOnlyAndOddNamesButNoSpecialFiles();
    void listerLeavesHiddenOutOnRequestAndReportsAMissingFolder();
    void subfolderListerFollowsOrSkipsFolderLinks();
    void scanReadsFilesAndRealSubfoldersInOnePass();
    void drivesAreRealVolumesWithTheRootAmongThem();

    void changeEventsFollowOneAnotherFromDriveToFile();
    void unreadableDriveLeavesFolderAndFilesWhereTheyWere();
    void patternChangeRereadsTheFolder();
    void pointingTheFolderListAwayAndBackRereadsTheFiles();
    void folderListShowsAncestorsAndOpensOnDoubleClickOnly();
    void rightButtonDoesNotMoveTheSelection();
    void leftClickKeyboardAndDoubleClickRaiseTheirEvents();
    void setFileNameSelectsMovesOrSetsThePattern();
};

// The whole name has to match, letter case is ignored, semicolons separate alternatives, and
// brackets stand for themselves. The dot has rules of its own at the end of a pattern, shown by
// the rows on dotless names.
void tst_files::matcherFollowsTheOldWildcards_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("match");

    QTest::newRow("star extension") << "*.gif" << "a.gif" << true;
    QTest::newRow("star needs the extension") << "*.gif" << "a.gifx" << false;
    QTest::newRow("star over dots") << "*.txt" << "a.b.txt" << true;
    QTest::newRow("star alone") << "*" << "README" << true;
    QTest::newRow("star in the middle") << "a*z" << "abcz" << true;
    QTest::newRow("star matches none") << "a*z" << "az" << true;
    QTest::newRow("question one char") << "a?c.txt" << "abc.txt" << true;
    // Inside a name the question mark takes exactly one character. In "ac.txt" it would have to
    // take the "c", and then no "c" is left for the pattern.
    QTest::newRow("question not none inside") << "a?c.txt" << "ac.txt" << false;
    QTest::newRow("question a Chinese char") << "?.txt" << "心.txt" << true;
    // This character takes two UTF-16 units and four bytes in UTF-8, yet must count as one for the
    // question mark. Stepping by QChar or by byte would fail here.
    QTest::newRow("question a char outside the BMP") << "?.txt" << QString::fromUcs4(U"\U0001F600.txt") << true;
    QTest::newRow("case of the pattern") << "*.GIF" << "a.gif" << true;
    QTest::newRow("case of the name") << "*.gif" << "PHOTO.GIF" << true;
    QTest::newRow("case of letters beyond ASCII") << "é*" << "École.txt" << true;
    // Read literally the pattern asks for a dot, but it has to find names without one too.
    QTest::newRow("star dot star on dotless name") << "*.*" << "README" << true;
    QTest::newRow("star dot star on dotted name") << "*.*" << "a.b" << true;
    // A final dot asks for a name without an extension: "README" fits, "a.txt" in the next row
    // does not.
    QTest::newRow("star dot on dotless name") << "*." << "README" << true;
    QTest::newRow("star dot not on dotted name") << "*." << "a.txt" << false;
    QTest::newRow("name dot star finds bare name") << "readme.*" << "README" << true;
    QTest::newRow("bracket literal") << "[a].txt" << "[a].txt" << true;
    QTest::newRow("bracket no class") << "[a].txt" << "a.txt" << false;
    QTest::newRow("bracket range no class") << "[a-z]*" << "b.txt" << false;
    QTest::newRow("list first") << "*.gif;*.jpg" << "a.gif" << true;
    QTest::newRow("list second") << "*.gif;*.jpg" << "a.JPG" << true;
    QTest::newRow("list none") << "*.gif;*.jpg" << "a.bmp" << false;
    QTest::newRow("list with blanks") << "*.gif; *.jpg" << "a.jpg" << true;
    // An empty item between or after semicolons is passed over and does not match everything. A
    // pattern with no items at all, as in the two rows below, matches nothing.
    QTest::newRow("list empty item skipped") << "*.gif;;" << "a.gif" << true;
    QTest::newRow("empty pattern") << "" << "a.gif" << false;
    QTest::newRow("blank pattern") << "  " << "a.gif" << false;
    QTest::newRow("txt not html") << "*.txt" << "a.txt.html" << false;
    QTest::newRow("exact name") << "心情.html" << "心情.html" << true;
    QTest::newRow("plain pattern, name beyond ASCII") << "*.txt" << "心情.txt" << true;
    // U+212A, the Kelvin sign, has the ASCII letter "k" as its lower case. Folding only the ASCII
    // letters of the name would miss it, even though the pattern is pure ASCII.
    QTest::newRow("a sign that folds to an ASCII letter") << "k.txt" << QString::fromUcs4(U"\u212A.TXT") << true;
    // With 301 characters the name is longer than the 255 bytes common file systems allow, so a
    // buffer sized for real file names would not hold it. The final "X" also has to match without
    // regard to case.
    QTest::newRow("a name longer than most") << "*x" << QString(300, u'a') + u'X' << true;
}

void tst_files::matcherFollowsTheOldWildcards()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, match);
    QCOMPARE(WildcardMatcher(pattern).matches(name), match);
    // The free function must agree with the matcher object, so callers may use either one.
    QCOMPARE(wildcardMatch(pattern, name), match);
    // The same answer for the name as the folder gives its bytes.
    const QByteArray raw = QFile::encodeName(name);
    QCOMPARE(WildcardMatcher(pattern).matchesRaw(raw.constData(), size_t(raw.size())), match);
}

// A matcher that tries every place for every star takes exponential time on these rows. The name
// of 20000 equal letters lets the stars fit almost anywhere, and the missing last letter shows
// only at the end.
void tst_files::pathologicalPatternsFinishFast_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("match");

    const QString as(20000, u'a');
    QTest::newRow("many stars, no final b") << QString(QStringLiteral("*a")).repeated(200) + u'b' << as << false;
    QTest::newRow("many stars, final b") << QString(QStringLiteral("*a")).repeated(200) + u'b' << as + u'b' << true;
    QTest::newRow("stars and questions") << QString(QStringLiteral("*?")).repeated(300) + u'x' << as << false;
    // A run of 5000 stars means the same as one star, so its length should add next to nothing to
    // the work.
    QTest::newRow("star runs") << QString(5000, u'*') + u'b' << as << false;
}

void tst_files::pathologicalPatternsFinishFast()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, match);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(WildcardMatcher(pattern).matches(name), match);
    // The time is looked at after the match has returned, so the limit reports a slow match but
    // does not cut it short.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
}

// All but one of the names made here end in .txt, so what is left out is left out for its kind:
// the pipe, the folder and the link whose target is missing. A link to an existing file stays in.
void tst_files::listerKeepsHiddenReadOnlyAndOddNamesButNoSpecialFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString d = dir.path();
    QVERIFY(makeFile(d + "/b.txt"));
    QVERIFY(makeFile(d + "/A.txt"));
    QVERIFY(makeFile(d + "/a.TXT"));
    QVERIFY(makeFile(d + "/.hidden.txt"));
    QVERIFY(makeFile(d + "/readonly.txt"));
    QVERIFY(makeFile(d + "/note.htm"));
    QVERIFY(QFile::setPermissions(d + "/readonly.txt", QFile::ReadOwner));
    QVERIFY(::mkfifo(QFile::encodeName(d + "/pipe.txt").constData(), 0600) == 0);
    QVERIFY(QDir(d).mkdir("folder.txt"));
    QVERIFY(QFile::link(d + "/b.txt", d + "/link.txt"));
    // The target does not exist, so nothing says that this link leads to a regular file.
    QVERIFY(QFile::link(d + "/gone", d + "/dead.txt"));
    RawFileRemover remover;
    QVERIFY(remover.make(QFile::encodeName(d) + "/\xff\xfe.txt"));

    bool ok = false;
    const QList<FolderEntry> entries = listFolderEntries(QFile::encodeName(d), WildcardMatcher("*.txt"),
                                                         ListOption::Hidden, &ok);
    QVERIFY(ok);
    QStringList names;
    for (const FolderEntry &e : entries)
        names << e.name;
    // Sorted without regard to case; "A.txt" and "a.TXT" fold alike and keep
    // their byte order; the odd name decodes to replacement characters.
    const QString replaced = QFile::decodeName(QByteArray("\xff\xfe.txt"));
    QStringList expected = {".hidden.txt", "A.txt", "a.TXT", "b.txt", "link.txt", "readonly.txt", replaced};
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : QFile::encodeName(a) < QFile::encodeName(b);
    });
    QCOMPARE(names, expected);

    // The odd name still reaches its file through the raw bytes.
    const auto it = std::find_if(entries.cbegin(), entries.cend(),
                                 [](const FolderEntry &e) { return e.raw == "\xff\xfe.txt"; });
    QVERIFY(it != entries.cend());
    // The decoded name would not do here: its replacement characters encode to other bytes than
    // the ones on disk.
    QVERIFY(::access(joinRawPath(QFile::encodeName(d), it->raw).constData(), F_OK) == 0);

    // note.htm comes on top of the seven .txt names. The pattern "*.*" in the next check gives the
    // same eight, so pipe, folder and dead link stay out even when everything matches.
    QCOMPARE(listFolder(d, "*.htm;*.TXT").size(), expected.size() + 1);
    QCOMPARE(listFolder(d, "*.*").size(), expected.size() + 1);
}

void tst_files::listerLeavesHiddenOutOnRequestAndReportsAMissingFolder()
{
    QTemporaryDir dir;
    QVERIFY(makeFile(dir.path() + "/.profile"));
    QVERIFY(makeFile(dir.path() + "/index.html"));
    // A leading dot makes a name hidden. Without an option argument hidden files are listed, as
    // the next line shows, so leaving them out has to be asked for.
    QCOMPARE(listFolder(dir.path(), "*.*", ListOption::None), QStringList{"index.html"});
    QCOMPARE(listFolder(dir.path(), "*.*"), (QStringList{".profile", "index.html"}));

    // The flag starts as true, so finding it false proves that the call wrote it. An empty result
    // alone could not be told from an empty folder.
    bool ok = true;
    QVERIFY(listFolder(dir.path() + "/missing", "*.*", ListOption::Hidden, &ok).isEmpty());
    QVERIFY(!ok);
    ok = true;
    // A path that exists but is a file counts as a failure too.
    listFolder(dir.path() + "/index.html", "*.*", ListOption::Hidden, &ok);
    QVERIFY(!ok);
}

void tst_files::subfolderListerFollowsOrSkipsFolderLinks()
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QVERIFY(QDir(d).mkpath("real/inner"));
    QVERIFY(QDir(d).mkdir("Beta"));
    QVERIFY(QDir(d).mkdir(".cache"));
    QVERIFY(QFile::link(d + "/real", d + "/alias"));
    QVERIFY(makeFile(d + "/file"));
    QVERIFY(::mkfifo(QFile::encodeName(d + "/pipe").constData(), 0600) == 0);

    // Unlike the file lister, this one leaves hidden names out unless asked. A link to a folder
    // counts as a folder by default, and "inner" is missing because only one level is read.
    QCOMPARE(listSubfolders(d), (QStringList{"alias", "Beta", "real"}));
    QCOMPARE(listSubfolders(d, ListOption::NoFolderLinks), (QStringList{"Beta", "real"}));
    // All of these folders lie on one file system, so SameDevice takes nothing away, not even the
    // link, whose target is there as well.
    QCOMPARE(listSubfolders(d, ListOption::Hidden | ListOption::SameDevice),
             (QStringList{".cache", "alias", "Beta", "real"}));
}

// Builds nearly the same mix of names as the lister test, plus folders and a link to a folder, so
// that the combined scan can be compared with the separate lister.
void tst_files::scanReadsFilesAndRealSubfoldersInOnePass()
{
    QTemporaryDir dir;
    const QString d = dir.path();
    const QByteArray raw = QFile::encodeName(d);
    for (const char *name : {"b.txt", "A.txt", "a.TXT", ".hidden.txt", "readonly.txt", "note.htm"})
        QVERIFY(makeFile(d + u'/' + QString::fromLatin1(name)));
    QVERIFY(QFile::setPermissions(d + "/readonly.txt", QFile::ReadOwner));
    QVERIFY(::mkfifo(QFile::encodeName(d + "/pipe.txt").constData(), 0600) == 0);
    QVERIFY(QDir(d).mkpath("folder.txt/inner"));
    QVERIFY(QDir(d).mkdir("Beta"));
    QVERIFY(QDir(d).mkdir(".cache"));
    QVERIFY(QFile::link(d + "/b.txt", d + "/link.txt"));
    QVERIFY(QFile::link(d + "/gone", d + "/dead.txt"));
    QVERIFY(QFile::link(d + "/Beta", d + "/alias"));
    RawFileRemover remover;
    QVERIFY(remover.make(raw + "/\xff\xfe.txt"));

    const WildcardMatcher matcher("*.txt");
    const ScannedFolder scanned = scanFolder(raw, matcher, true);
    QVERIFY(scanned.ok);
    // Compares bytes rather than decoded names, since two different broken names can decode to the
    // same text.
    auto rawNames = [](const QList<FolderEntry> &entries) {
        QList<QByteArray> out;
        for (const FolderEntry &e : entries)
            out << e.raw;
        return out;
    };
    // What the two one-purpose listers give, read once.
    QCOMPARE(rawNames(scanned.files), rawNames(listFolderEntries(raw, matcher, ListOption::Hidden)));
    // The pattern applies to files only: Beta is here without matching it, and folder.txt is here
    // as a folder although it matches. Hidden folders are included, and the link "alias" is left
    // out although the last argument is true.
    QCOMPARE(rawNames(scanned.subfolders), (QList<QByteArray>{".cache", "Beta", "folder.txt"}));
    struct stat own {};
    QCOMPARE(::stat(raw.constData(), &own), 0);
    // The scan reports the device of the folder it read, the same number that stat gives for that
    // path.
    QCOMPARE(scanned.device, own.st_dev);

    // A link to a folder is read only where it may be followed.
    QVERIFY(scanFolder(raw + "/alias", matcher, true).ok);
    QVERIFY(!scanFolder(raw + "/alias", matcher, false).ok);
    QVERIFY(!scanFolder(raw + "/missing", matcher, true).ok);
    QVERIFY(!scanFolder(raw + "/b.txt", matcher, true).ok);
}

// Uses the real mounts of the machine running the test, so only things that hold on any of them
// are checked. The formatting is tested on entries made by hand.
void tst_files::drivesAreRealVolumesWithTheRootAmongThem()
{
    const QList<DriveEntry> drives = mountedDrives();
    QVERIFY(!drives.isEmpty());
    QCOMPARE(drives.first().rootPath, QStringLiteral("/"));
    for (const DriveEntry &d : drives) {
        QVERIFY2(!d.rootPath.startsWith("/proc") && !d.rootPath.startsWith("/sys"), qPrintable(d.rootPath));
        QVERIFY(QFileInfo(d.rootPath).isDir());
    }
    QVERIFY(isHiddenFileSystemType("tmpfs"));
    QVERIFY(isHiddenFileSystemType("squashfs"));
    QVERIFY(!isHiddenFileSystemType("ext4"));
    // A root without a label is shown as "root"; elsewhere the label goes in the brackets.
    QCOMPARE((DriveEntry{"/", ""}).text(), QStringLiteral("/ [root]"));
    QCOMPARE((DriveEntry{"/media/u/USB", "USB"}).text(), QStringLiteral("/media/u/USB [USB]"));

    DriveListBox box;
    QCOMPARE(box.ListCount(), int(drives.size()));
    // A new drive list starts on the drive that holds the current folder.
    QCOMPARE(box.DrivePath(), drives.at(driveIndexOf(drives, QDir::currentPath())).rootPath);
}

void tst_files::changeEventsFollowOneAnotherFromDriveToFile()
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QVERIFY(QDir(d).mkpath("一/sub"));
    QVERIFY(QDir(d).mkpath("二"));
    QVERIFY(makeFile(d + "/二/a.txt"));
    QVERIFY(makeFile(d + "/二/b.txt"));

    ListChain chain;
    // Ordinary folders stand in for drives, which lets the test run without mounting anything.
    chain.Drive1->setDrives({{d + "/一", "一"}, {d + "/二", QString()}});
    QVERIFY(chain.log.isEmpty()); // filling the list raises nothing
    // Sets the folder list on the first drive, so that the later move to the second is a real
    // change. The log is cleared because this call already writes to it.
    QVERIFY(chain.Dir1->setPath(d + "/一"));
    chain.log.clear();

    QSignalSpy driveSpy(chain.Drive1, &DriveListBox::Change);
    QVERIFY(chain.Drive1->setDrive(d + "/二/a.txt")); // the drive holding that path
    QCOMPARE(driveSpy.count(), 1);
    // The lines nest because each handler runs inside the call that set it off. The file list has
    // its new path before Dir1_Change ends, so code after that call may rely on it.
    QCOMPARE(chain.log, (QStringList{
        "Drive1_Change " + d + "/二",
        "Dir1_Change " + d + "/二",
        "File1_PathChange " + d + "/二",
        "Dir1_Change end",
        "Drive1_Change end",
    }));
    QCOMPARE(chain.File1->ListCount(), 2);
    QCOMPARE(chain.File1->List(1), QStringLiteral("b.txt"));

    chain.log.clear();
    // Succeeds without an event, since nothing changes.
    QVERIFY(chain.Drive1->setDrive(d + "/二")); // the drive already shown
    QVERIFY(chain.log.isEmpty());
    // The root is not among the drives set above, so no drive in the list holds this path.
    QVERIFY(!chain.Drive1->setDrive("/nowhere-at-all"));
}

void tst_files::unreadableDriveLeavesFolderAndFilesWhereTheyWere()
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QVERIFY(QDir(d).mkpath("ready"));
    QVERIFY(makeFile(d + "/ready/x.txt"));

    ListChain chain;
    // The folder "floppy" is never created, so its entry acts like a drive that cannot be read.
    chain.Drive1->setDrives({{d + "/ready", QString()}, {d + "/floppy", "A"}});
    QVERIFY(chain.Dir1->setPath(d + "/ready"));
    chain.log.clear();

    chain.Drive1->setListIndex(1);
    QCOMPARE(chain.log, (QStringList{
        "Drive1_Change " + d + "/floppy",
        QStringLiteral("无法访问：") + d + "/floppy [A]",
        "Drive1_Change end",
    }));
    // The drive list stays on the drive chosen, while folder and file list keep the last readable
    // place. After a failure the lists therefore disagree, and a caller must not take the folder
    // from the drive.
    QCOMPARE(chain.Drive1->Drive(), d + "/floppy [A]");
    QCOMPARE(chain.Dir1->Path(), d + "/ready");
    QCOMPARE(chain.File1->Path(), d + "/ready");
    QCOMPARE(chain.File1->ListCount(), 1);
}

void tst_files::patternChangeRereadsTheFolder()
{
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const char *name : {"a.gif", "b.JPG", "c.bmp", "README"})
        QVERIFY(makeFile(d + "/" + name));

    ListChain chain;
    QVERIFY(chain.File1->setPath(d));
    QCOMPARE(chain.File1->Pattern(), QStringLiteral("*.*"));
    QCOMPARE(chain.File1->ListCount(), 4);

    // Selects an entry so that the checks below can show the selection is lost when the pattern
    // changes.
    chain.File1->setListIndex(0);
    chain.log.clear();
    chain.File1->setPattern("*.gif;*.jpg");
    // Only the pattern event comes. The path is the same, so the reread must not raise PathChange.
    QCOMPARE(chain.log, QStringList{"File1_PatternChange *.gif;*.jpg"});
    QCOMPARE(chain.File1->ListCount(), 2);
    QCOMPARE(chain.File1->List(1), QStringLiteral("b.JPG"));
    QCOMPARE(chain.File1->ListIndex(), -1);
    QCOMPARE(chain.File1->FileName(), QString());

    chain.log.clear();
    // Setting the same pattern again is no change and raises nothing.
    chain.File1->setPattern("*.gif;*.jpg");
    QVERIFY(chain.log.isEmpty());
    chain.File1->setPattern("*.");
    QCOMPARE(chain.File1->List(0), QStringLiteral("README"));
    QCOMPARE(chain.File1->ListCount(), 1);
}

void tst_files::pointingTheFolderListAwayAndBackRereadsTheFiles()
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QVERIFY(QDir(d).mkpath("favourites"));
    QVERIFY(QDir(d).mkpath("system"));
    QVERIFY(makeFile(d + "/favourites/one"));

    ListChain chain;
    QVERIFY(chain.Dir1->setPath(d + "/favourites"));
    QCOMPARE(chain.File1->ListCount(), 1);
    chain.File1->setListIndex(0);
    // Made behind the list's back. The count stays at 1 until something makes the list read the
    // folder again.
    QVERIFY(makeFile(d + "/favourites/two"));

    // Pointing the folder list at the folder it shows changes nothing.
    chain.log.clear();
    // The trailing slash does not make it another path. The selection survives as well, which
    // shows that the files were not read again.
    QVERIFY(chain.Dir1->setPath(d + "/favourites/"));
    QVERIFY(chain.log.isEmpty());
    QCOMPARE(chain.File1->ListCount(), 1);
    QCOMPARE(chain.File1->FileName(), QStringLiteral("one"));

    // Leaving and coming back are two real changes, so the second reads the folder afresh: "two"
    // appears and the selection is gone.
    QVERIFY(chain.Dir1->setPath(d + "/system"));
    QVERIFY(chain.Dir1->setPath(d + "/favourites"));
    QCOMPARE(chain.File1->Path(), d + "/favourites");
    QCOMPARE(chain.File1->ListCount(), 2);
    QCOMPARE(chain.File1->ListIndex(), -1);

    // Refresh reads again without raising a change.
    QVERIFY(makeFile(d + "/favourites/three"));
    QSignalSpy pathSpy(chain.File1, &FileListBox::PathChange);
    chain.File1->Refresh();
    QCOMPARE(chain.File1->ListCount(), 3);
    QCOMPARE(pathSpy.count(), 0);
}

void tst_files::folderListShowsAncestorsAndOpensOnDoubleClickOnly()
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QVERIFY(QDir(d).mkpath("top/Alpha"));
    QVERIFY(QDir(d).mkpath("top/beta"));
    QVERIFY(QDir(d).mkpath("top/.hidden"));
    QVERIFY(makeFile(d + "/top/file"));

    DirListBox Dir1;
    Dir1.resize(300, 600);
    Dir1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Dir1));
    // The ".." is resolved before the path is stored, so Path gives the plain folder name.
    QVERIFY(Dir1.setPath(d + "/top/Alpha/.."));
    QCOMPARE(Dir1.Path(), d + "/top");
    QCOMPARE(Dir1.ListCount(), 2);
    QCOMPARE(Dir1.ListIndex(), -1);
    // Index -1 is the open folder, -2 its parent and so on up; subfolders count from 0. This is
    // also why ListIndex is -1 while no subfolder is selected.
    QCOMPARE(Dir1.List(-1), d + "/top");
    QCOMPARE(Dir1.List(-2), d);
    QCOMPARE(Dir1.List(0), d + "/top/Alpha");
    QCOMPARE(Dir1.List(1), d + "/top/beta");
    // The root has the lowest index. For a temporary folder like "/tmp/x" with two slashes, "top"
    // is -1, the folder -2, "/tmp" -3 and the root -4, which is -(2 + 2).
    QCOMPARE(Dir1.List(-(d.count(u'/') + 2)), QStringLiteral("/"));
    QCOMPARE(Dir1.List(2), QString());

    // A file or a missing folder is refused, and the list stays where it was.
    QVERIFY(!Dir1.setPath(d + "/top/file"));
    QVERIFY(!Dir1.setPath(d + "/top/missing"));
    QCOMPARE(Dir1.Path(), d + "/top");

    QSignalSpy change(&Dir1, &DirListBox::Change);
    QSignalSpy click(&Dir1, &DirListBox::Click);
    // Ancestors fill the first rows and subfolders follow, so the last row is "beta", whose
    // ListIndex is 1.
    const int betaRow = Dir1.count() - 1;
    QTest::mouseClick(Dir1.viewport(), Qt::LeftButton, {}, rowCentre(&Dir1, betaRow));
    QCOMPARE(click.count(), 1);
    QCOMPARE(Dir1.ListIndex(), 1);
    QCOMPARE(change.count(), 0);
    QCOMPARE(Dir1.Path(), d + "/top");

    // Opening is the only thing that raises Change. The new folder is empty and nothing in it is
    // selected, so the index goes back to -1.
    QTest::mouseDClick(Dir1.viewport(), Qt::LeftButton, {}, rowCentre(&Dir1, betaRow));
    QCOMPARE(change.count(), 1);
    QCOMPARE(Dir1.Path(), d + "/top/beta");
    QCOMPARE(Dir1.ListIndex(), -1);
    QCOMPARE(Dir1.ListCount(), 0);

    // The list is on "beta" at this point, so going back to "top" reads it with the new setting
    // and finds .hidden as the third.
    Dir1.setShowHidden(true);
    QVERIFY(Dir1.setPath(d + "/top"));
    QCOMPARE(Dir1.ListCount(), 3);
}

void tst_files::rightButtonDoesNotMoveTheSelection()
{
    QTemporaryDir dir;
    for (const char *name : {"a.htm", "b.htm", "c.htm"})
        QVERIFY(makeFile(dir.path() + "/" + name));
    FileListBox File1;
    File1.resize(200, 300);
    File1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&File1));
    QVERIFY(File1.setPath(dir.path()));
    File1.setListIndex(1);

    QSignalSpy down(&File1, &FileListBox::MouseDown);
    QSignalSpy click(&File1, &FileListBox::Click);
    const QPoint at = rowCentre(&File1, 2);
    // Shift is held so that the arguments of MouseDown can be told apart: button 2 for the right
    // one, then 1 for Shift, then the place.
    QTest::mouseClick(File1.viewport(), Qt::RightButton, Qt::ShiftModifier, at);
    QCOMPARE(File1.ListIndex(), 1);
    QCOMPARE(File1.FileName(), QStringLiteral("b.htm"));
    QCOMPARE(click.count(), 0);
    QCOMPARE(down.count(), 1);
    QCOMPARE(down.at(0).at(0).toInt(), 2);
    QCOMPARE(down.at(0).at(1).toInt(), 1);
    // Coordinates are reported as pixels times 15, so a click at pixel 10 arrives as 150. Handlers
    // that need pixels must divide.
    QCOMPARE(down.at(0).at(2).toInt(), at.x() * 15);
    QCOMPARE(down.at(0).at(3).toInt(), at.y() * 15);

    // Also below the last entry and with nothing selected.
    File1.setListIndex(-1);
    // The list is 300 high and has three short rows, so y = 290 is empty space. The button must
    // still be reported there, and no entry may become selected.
    QTest::mouseClick(File1.viewport(), Qt::RightButton, {}, QPoint(10, 290));
    QCOMPARE(File1.ListIndex(), -1);
    QCOMPARE(down.count(), 2);
}

// Collects the events in one list, because their order matters and separate spies would not show
// it.
void tst_files::leftClickKeyboardAndDoubleClickRaiseTheirEvents()
{
    QTemporaryDir dir;
    for (const char *name : {"a.htm", "b.htm", "c.htm"})
        QVERIFY(makeFile(dir.path() + "/" + name));
    FileListBox File1;
    File1.resize(200, 300);
    File1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&File1));
    QVERIFY(File1.setPath(dir.path()));

    QStringList events;
    connect(&File1, &FileListBox::MouseDown, &File1, [&](int b, int, int, int) { events << QString("MouseDown %1").arg(b); });
    connect(&File1, &FileListBox::Click, &File1, [&] { events << "Click " + File1.FileName(); });
    connect(&File1, &FileListBox::DblClick, &File1, [&] { events << "DblClick " + File1.FileName(); });

    QTest::mouseClick(File1.viewport(), Qt::LeftButton, {}, rowCentre(&File1, 0));
    // The entry is already selected, yet the second click raises Click again. The event follows
    // the click, not a change of the selection.
    QTest::mouseClick(File1.viewport(), Qt::LeftButton, {}, rowCentre(&File1, 0));
    // Moving by key raises Click as well, without a MouseDown before it.
    QTest::keyClick(&File1, Qt::Key_Down);
    QTest::mouseDClick(File1.viewport(), Qt::LeftButton, {}, rowCentre(&File1, 2));
    QTest::mouseClick(File1.viewport(), Qt::LeftButton, {}, QPoint(10, 290)); // below the entries
    // The double click brings Click before DblClick, so a handler of DblClick finds FileName
    // already set. The click below the entries gives only MouseDown and leaves the selection at
    // index 2.
    QCOMPARE(events, (QStringList{
        "MouseDown 1", "Click a.htm",
        "MouseDown 1", "Click a.htm",
        "Click b.htm",
        "Click c.htm", "DblClick c.htm",
        "MouseDown 1",
    }));
    QCOMPARE(File1.ListIndex(), 2);
}

void tst_files::setFileNameSelectsMovesOrSetsThePattern()
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QVERIFY(QDir(d).mkpath("sub"));
    QVERIFY(makeFile(d + "/Photo.GIF"));
    QVERIFY(makeFile(d + "/sub/x.txt"));
    RawFileRemover remover;
    QVERIFY(remover.make(QFile::encodeName(d) + "/\xe4\xb8.txt")); // cut-off UTF-8

    FileListBox File1;
    QVERIFY(File1.setPath(d));
    QSignalSpy click(&File1, &FileListBox::Click);
    // The name is found without regard to case, and FileName then gives the spelling on disk.
    // Selecting from code raises Click just as a mouse click does.
    QVERIFY(File1.setFileName("photo.gif"));
    QCOMPARE(File1.FileName(), QStringLiteral("Photo.GIF"));
    QCOMPARE(click.count(), 1);
    QVERIFY(!File1.setFileName("none.gif"));

    // The two files made in this folder; "sub" is a folder and does not count.
    QCOMPARE(File1.ListCount(), 2);
    File1.setListIndex(1);
    // The two bytes are the start of a three-byte character. The raw name keeps them as they are,
    // while FileName shows a replacement character.
    QCOMPARE(File1.rawFileName(), QByteArray("\xe4\xb8.txt"));
    QVERIFY(File1.FileName().contains(QChar::ReplacementCharacter));
    const QByteArray raw = joinRawPath(File1.rawPath(), File1.rawFileName());
    QVERIFY(::access(raw.constData(), F_OK) == 0);

    // A path ending in a wildcard does two things in one call: it moves the list to the folder and
    // makes the last part the pattern.
    QVERIFY(File1.setFileName(d + "/sub/*.txt"));
    QCOMPARE(File1.Path(), d + "/sub");
    QCOMPARE(File1.Pattern(), QStringLiteral("*.txt"));
    QCOMPARE(File1.ListCount(), 1);
    // A failed move leaves the path as it was, so the list still shows "sub".
    QVERIFY(!File1.setPath(d + "/missing"));
    QCOMPARE(File1.Path(), d + "/sub");
}

// The main function made here creates the application object first, without which no widget can be
// built.
QTEST_MAIN(tst_files)
#include "tst_files.moc"
