/*
 * Runs the library's rename, delete, reread and text helpers against real files in a temporary
 * directory and checks both the returned value and what is left on disk. A fresh folder is made
 * before each test function and each data row, so no case sees files left by another. The rename
 * tests pair a result code with the file contents afterwards, since a refusal must also leave the
 * disk untouched. The reread tests drive a folder list and a file list together, once linked by a
 * signal and otherwise unlinked.
 */
#include "main/library/libraryfiles.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

namespace {

// Creates or overwrites a file; the bytes are flushed when f is destroyed on return. QVERIFY2
// returns from this helper only, so after a failed open the test is marked as failed but its body
// runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

// The marker text keeps a file that can't be opened apart from an empty one; both would otherwise
// compare as an empty array.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Qt Test calls the private slots as tests, except init, which it runs before each test and each
// data row, and the _data slots, which fill the table for the test of the same name.
class tst_LibraryFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void plainFileNamesHoldNoPathOrControlCharacters_data();
    void plainFileNamesHoldNoPathOrControlCharacters();
    void refusedRenameLeavesEveryFileAsItWas_data();
    void refusedRenameLeavesEveryFileAsItWas();
    void renameTakesTheNameAsTyped();
    void renameMovesIntoTheGivenFolder();
    void renameOfAVanishedFileReportsItMissing();
    void kernelRenameNeverReplaces_data();
    void kernelRenameNeverReplaces();
    void deleteRemovesOnlyFiles();
    void rereadShowsNewFilesAndSelectsNothing();
    void rereadWithoutANeighbourStillRereads();
    void rereadOfAMissingFolderFails();
    void countTextNamesTheCountAndPathsJoinWithOneSlash();

private:
    // Owns the directory on disk: replacing or destroying the object removes the directory with
    // its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void tst_LibraryFiles::init()
{
    // The assignment destroys the previous row's directory, so the folder below starts out empty.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Sits one level below the temporary root, so a file that escapes with ".." lands where a test
    // can still see it. The non-ASCII name sends the paths through file name encoding too.
    m_folder = m_dir->path() + QStringLiteral("/特效");
    QVERIFY(QDir().mkpath(m_folder));
}

void tst_LibraryFiles::plainFileNamesHoldNoPathOrControlCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::addRow("chinese with extension") << QStringLiteral("彩虹文字.htm") << true;
    QTest::addRow("no extension") << QStringLiteral("菜单") << true;
    // Blanks at either end and a trailing dot are accepted as they are.
    QTest::addRow("blanks and dots inside") << QStringLiteral(" a b .c. ") << true;
    QTest::addRow("leading dot") << QStringLiteral(".hidden") << true;
    QTest::addRow("empty") << QString() << false;
    QTest::addRow("dot") << QStringLiteral(".") << false;
    QTest::addRow("dot dot") << QStringLiteral("..") << false;
    // Makes one row per character; "*" for instance gives the name "a*b" in the row "holds *".
    for (const char *c : {"/", "\\", ":", "*", "?", "\"", "<", ">", "|"})
        QTest::addRow("holds %s", c) << (QStringLiteral("a") + QLatin1String(c) + QStringLiteral("b")) << false;
    QTest::addRow("tab") << QStringLiteral("a\tb") << false;
    QTest::addRow("line feed") << QStringLiteral("a\nb") << false;
    // The literal is split because a hex escape takes in all hex digits that follow it, and "b" is
    // one: "\x7fb" would be a single escape.
    QTest::addRow("delete char") << QStringLiteral("a\x7f" "b") << false;
    QTest::addRow("C1 control") << (QStringLiteral("a") + QChar(0x85) + QStringLiteral("b")) << false;
}

void tst_LibraryFiles::plainFileNamesHoldNoPathOrControlCharacters()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(IsPlainFileName(name), plain);
}

void tst_LibraryFiles::refusedRenameLeavesEveryFileAsItWas_data()
{
    QTest::addColumn<QString>("newName");
    // The enum travels as an int, so it needs no metatype declaration to be stored in a test
    // table.
    QTest::addColumn<int>("result");
    const int invalid = int(RenameResult::InvalidName);
    QTest::addRow("existing name") << QStringLiteral("b.htm") << int(RenameResult::NameTaken);
    // The source itself counts as an occupant of the name, so renaming a file to its present name
    // is refused as well.
    QTest::addRow("own name") << QStringLiteral("a.htm") << int(RenameResult::NameTaken);
    QTest::addRow("existing folder") << QStringLiteral("sub") << int(RenameResult::NameTaken);
    // Joined to the folder this would reach the existing b.htm, yet InvalidName is expected, not
    // NameTaken: the form of the name decides first.
    QTest::addRow("up and over the other") << QStringLiteral("../特效/b.htm") << invalid;
    QTest::addRow("out of the folder") << QStringLiteral("../escaped.htm") << invalid;
    QTest::addRow("absolute") << QStringLiteral("/tmp/x.htm") << invalid;
    QTest::addRow("backslash") << QStringLiteral("..\\x.htm") << invalid;
    QTest::addRow("dot dot") << QStringLiteral("..") << invalid;
    QTest::addRow("dot") << QStringLiteral(".") << invalid;
    QTest::addRow("colon") << QStringLiteral("c:x") << invalid;
    QTest::addRow("wildcards") << QStringLiteral("*.htm") << invalid;
    QTest::addRow("quote") << QStringLiteral("a\"b") << invalid;
    QTest::addRow("pipe") << QStringLiteral("a|rm") << invalid;
    QTest::addRow("line feed") << QStringLiteral("a\nb") << invalid;
    QTest::addRow("empty") << QString() << invalid;
    // Stricter than IsPlainFileName, which accepts ".hidden": a rename may not make a file vanish
    // from ordinary listings.
    QTest::addRow("hidden by a leading dot") << QStringLiteral(".a.htm") << invalid;
    QTest::addRow("a leading dot alone") << QStringLiteral(".x") << invalid;
}

void tst_LibraryFiles::refusedRenameLeavesEveryFileAsItWas()
{
    QFETCH(QString, newName);
    QFETCH(int, result);
    writeFile(m_folder + QStringLiteral("/a.htm"), "first");
    writeFile(m_folder + QStringLiteral("/b.htm"), "second");
    QVERIFY(QDir(m_folder).mkdir(QStringLiteral("sub")));

    QCOMPARE(int(RenameLibraryFile(m_folder + QStringLiteral("/a.htm"), m_folder, newName)), result);

    QCOMPARE(fileBytes(m_folder + QStringLiteral("/a.htm")), QByteArray("first"));
    QCOMPARE(fileBytes(m_folder + QStringLiteral("/b.htm")), QByteArray("second"));
    // The three entries are a.htm, b.htm and sub, so no extra file was created beside them.
    QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 3);
    // Looks at the parent folder, where "../escaped.htm" would have ended up.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("特效")});
}

void tst_LibraryFiles::renameTakesTheNameAsTyped()
{
    writeFile(m_folder + QStringLiteral("/a.htm"), "first");
    // The outer blanks survive and no extension is added, although the source ended in ".htm".
    QCOMPARE(RenameLibraryFile(m_folder + QStringLiteral("/a.htm"), m_folder, QStringLiteral(" 新 名 ")),
             RenameResult::Renamed);
    QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{QStringLiteral(" 新 名 ")});
    QCOMPARE(fileBytes(m_folder + QStringLiteral("/ 新 名 ")), QByteArray("first"));
}

void tst_LibraryFiles::renameMovesIntoTheGivenFolder()
{
    const QString other = m_dir->path() + QStringLiteral("/其它");
    QVERIFY(QDir().mkpath(other));
    writeFile(other + QStringLiteral("/a.htm"), "first");
    // The destination comes from the folder argument, not from the source's own folder. The
    // trailing slash must make no difference.
    QCOMPARE(RenameLibraryFile(other + QStringLiteral("/a.htm"), m_folder + QStringLiteral("/"), QStringLiteral("c.htm")),
             RenameResult::Renamed);
    QVERIFY(!QFile::exists(other + QStringLiteral("/a.htm")));
    QCOMPARE(fileBytes(m_folder + QStringLiteral("/c.htm")), QByteArray("first"));
}

void tst_LibraryFiles::renameOfAVanishedFileReportsItMissing()
{
    QCOMPARE(RenameLibraryFile(m_folder + QStringLiteral("/gone.htm"), m_folder, QStringLiteral("c.htm")),
             RenameResult::SourceMissing);
    QCOMPARE(RenameLibraryFile(QString(), m_folder, QStringLiteral("c.htm")), RenameResult::SourceMissing);
    // A failed rename must not leave an empty c.htm behind.
    QVERIFY(QDir(m_folder).entryList(QDir::Files).isEmpty());
}

void tst_LibraryFiles::kernelRenameNeverReplaces_data()
{
    QTest::addColumn<QString>("taken"); // what stands at the new name
    QTest::newRow("file") << QStringLiteral("file");
    QTest::newRow("empty folder") << QStringLiteral("folder");
    QTest::newRow("link to a file") << QStringLiteral("link");
    // QFile::exists follows links and reports false here, so a check made that way would take the
    // name for free; the rename still has to refuse it.
    QTest::newRow("dangling link") << QStringLiteral("dangling");
    QTest::newRow("nothing") << QString();
}

// The rename itself, with no look beforehand: what is at the new name when
// the kernel is asked is never replaced.
void tst_LibraryFiles::kernelRenameNeverReplaces()
{
    QFETCH(QString, taken);
    const QString from = m_folder + QStringLiteral("/a.htm");
    const QString to = m_folder + QStringLiteral("/b.htm");
    const QString other = m_folder + QStringLiteral("/other.htm");
    writeFile(from, "first");
    writeFile(other, "other");
    if (taken == QLatin1String("file"))
        writeFile(to, "second");
    else if (taken == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(to));
    else if (taken == QLatin1String("link"))
        QVERIFY(QFile::link(other, to));
    else if (taken == QLatin1String("dangling"))
        QVERIFY(QFile::link(m_folder + QStringLiteral("/gone.htm"), to));

    // Returns 0 on success or an errno value, and works on encoded byte paths, not on QString.
    const int result = RenameWithoutReplacing(QFile::encodeName(from), QFile::encodeName(to));

    if (taken.isEmpty()) {
        QCOMPARE(result, 0);
        QVERIFY(!QFile::exists(from));
        QCOMPARE(fileBytes(to), QByteArray("first"));
        return;
    }
    QCOMPARE(result, EEXIST);
    QCOMPARE(fileBytes(from), QByteArray("first"));
    // For the link row this shows that the rename did not write through the link to its target.
    QCOMPARE(fileBytes(other), QByteArray("other"));
    // isSymLink examines the link itself, so it holds even when the target doesn't exist.
    const QFileInfo at(to);
    if (taken == QLatin1String("file"))
        QCOMPARE(fileBytes(to), QByteArray("second"));
    else if (taken == QLatin1String("folder"))
        QVERIFY(at.isDir());
    else
        QVERIFY(at.isSymLink());
}

void tst_LibraryFiles::deleteRemovesOnlyFiles()
{
    writeFile(m_folder + QStringLiteral("/a.htm"), "first");
    writeFile(m_dir->path() + QStringLiteral("/target"), "kept");
    QVERIFY(QFile::link(m_dir->path() + QStringLiteral("/target"), m_folder + QStringLiteral("/link.htm")));
    QVERIFY(QDir(m_folder).mkdir(QStringLiteral("sub")));

    QVERIFY(DeleteLibraryFile(m_folder + QStringLiteral("/a.htm")));
    QVERIFY(!QFile::exists(m_folder + QStringLiteral("/a.htm")));
    // Deleting a link removes the link alone; the file it points to keeps its bytes.
    QVERIFY(DeleteLibraryFile(m_folder + QStringLiteral("/link.htm")));
    QCOMPARE(fileBytes(m_dir->path() + QStringLiteral("/target")), QByteArray("kept"));
    // The folder is refused even though it is empty.
    QVERIFY(!DeleteLibraryFile(m_folder + QStringLiteral("/sub")));
    QVERIFY(QDir(m_folder + QStringLiteral("/sub")).exists());
    // The file went in the first call, so a second delete reports failure, as does an empty path.
    QVERIFY(!DeleteLibraryFile(m_folder + QStringLiteral("/a.htm")));
    QVERIFY(!DeleteLibraryFile(QString()));
}

void tst_LibraryFiles::rereadShowsNewFilesAndSelectsNothing()
{
    const QString via = m_dir->path() + QStringLiteral("/页面");
    QVERIFY(QDir().mkpath(via));
    writeFile(m_folder + QStringLiteral("/a.htm"), "a");
    vex::DirListBox dir;
    vex::FileListBox files;
    // Ties the file list to the folder list: each Change reloads files from the folder now shown.
    QObject::connect(&dir, &vex::DirListBox::Change, &files, [&] { files.setPath(dir.Path()); });
    QVERIFY(dir.setPath(m_folder));
    // Selects an entry first, so that the -1 checked at the end shows the reread cleared it.
    files.setListIndex(0);
    writeFile(m_folder + QStringLiteral("/b.htm"), "b");

    QStringList visited;
    // Connected only after the first setPath, so visited records just the moves made by the
    // reread.
    QObject::connect(&dir, &vex::DirListBox::Change, &dir, [&] { visited << dir.Path(); });
    int midway = 0;
    QVERIFY(RereadFileList(&dir, &files, via, m_folder, [&] { ++midway; }));

    // The reread goes to the neighbour folder and back, giving two Change signals. The extra
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(visited, (QStringList{via, m_folder}));
    QCOMPARE(midway, 1);
    QCOMPARE(files.Path(), m_folder);
    QCOMPARE(files.ListCount(), 2);
    QCOMPARE(files.ListIndex(), -1);
}

void tst_LibraryFiles::rereadWithoutANeighbourStillRereads()
{
    writeFile(m_folder + QStringLiteral("/a.htm"), "a");
    vex::DirListBox dir;
    vex::FileListBox files; // follows nothing: a dialog's pair
    QVERIFY(dir.setPath(m_folder));
    QVERIFY(files.setPath(m_folder));
    writeFile(m_folder + QStringLiteral("/b.htm"), "b");

    // With no usable neighbour and no link between the lists, the count can only rise from 1 to 2
    // if the reread reloads the file list itself.
    QVERIFY(RereadFileList(&dir, &files, m_dir->path() + QStringLiteral("/no such folder")));
    QCOMPARE(dir.Path(), m_folder);
    QCOMPARE(files.ListCount(), 2);
}

void tst_LibraryFiles::rereadOfAMissingFolderFails()
{
    vex::DirListBox dir;
    vex::FileListBox files;
    QVERIFY(dir.setPath(m_folder));
    // The neighbour exists but the folder to return to doesn't, and that alone makes the call
    // fail.
    QVERIFY(!RereadFileList(&dir, &files, m_dir->path(), m_dir->path() + QStringLiteral("/gone")));
}

void tst_LibraryFiles::countTextNamesTheCountAndPathsJoinWithOneSlash()
{
    QCOMPARE(LibraryCountText(0), QStringLiteral("      本类共收藏了0个特效！"));
    // The count is written without digit grouping, whatever its size.
    QCOMPARE(LibraryCountText(10000), QStringLiteral("      本类共收藏了10000个特效！"));
    QCOMPARE(JoinLibraryPath(QStringLiteral("/a/"), QStringLiteral("b")), QStringLiteral("/a/b"));
    QCOMPARE(JoinLibraryPath(QStringLiteral("/a"), QStringLiteral("b")), QStringLiteral("/a/b"));
}

// The class is declared in a .cpp file, so the moc output has to be included here for its
// meta-object code to be built.
QTEST_MAIN(tst_LibraryFiles)
#include "tst_libraryfiles.moc"
