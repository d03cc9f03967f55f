/*
 * Exercises reading and writing of INI values on real files in a temporary folder, from single
 * keys up to several processes competing for one file. A typical test puts GBK text in place with
 * writeIni, calls the functions under test and compares the whole file through readFile. Message
 * boxes are caught by a ScriptedBoxes object that has to exist before the read that may raise one.
 * The tests of locking and of killed writers start the INI_HAMMER program and follow its output to
 * know how far it has come. QtTest calls init before each test function and data row, so no file
 * carries over from one to the next.
 */
#include "common/moduleini.h"
#include "tests/support/desktopdoubles.h"

#include "platform/gbk.h"
#include "platform/msgbox.h"
#include "tests/support/programfoldercopy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Prompt expected when the search ends without the key, including when the section itself is
// missing. The other prompt stands for a file that is missing or that ends right at the wanted
// header.
const char kNotFound[] = "在文件中没有找到所要查找的字段";
const char kNoNode[] = "节点未找到";

// Joins with CR LF and ends the last line too, so {"[a]", "k=1"} becomes "[a]\r\nk=1\r\n". Tests
// that need a file without a final line end spell out the string instead.
QString lines(const QStringList &l) { return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

// Writes the starting text directly under the file's own name, without the lock or the rename of
// the code under test. The file is closed when the function returns, so the bytes are there for
// the next reader.
void writeIni(const QString &path, const QString &text)
{
    QFile f(path);
    // A failed QVERIFY marks the test as failed but returns from this helper only; the calling
    // test carries on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(vex::toGbk(text));
}

// A file that cannot be opened gives the marker "<missing>", which keeps it apart from an empty
// file and lets a test expect the absence of a file by comparing text.
QString readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return vex::fromGbk(f.readAll());
}

// What happens to the files of one folder, as inotify reports it.
class FolderWatch
{
public:
    // Watches the folder and not the file, because a rename puts a new file under the old name and
    // a watch on the old file would not report that. Events start to count from here, so the
    // starting text has to be written before the object is made.
    explicit FolderWatch(const QString &folder)
    {
        // Non-blocking, so that events() can read until the queue is empty and then return instead
        // of waiting for the next change.
        m_fd = inotify_init1(IN_NONBLOCK);
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                              IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE);
    }
    ~FolderWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // To be checked before events() is used: without a descriptor the list would stay empty, and a
    // test that looks for forbidden events would pass without having watched anything.
    bool isValid() const { return m_fd >= 0; }
    // "modify system.ini", "close-write system.ini", "rename-to system.ini" …
    QStringList events()
    {
        QStringList out;
        // The buffer is read through inotify_event pointers below, so it needs the alignment of
        // that type.
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            // An empty queue makes the non-blocking read return -1, which is the normal way out of
            // the loop.
            if (n <= 0)
                return out;
            for (ssize_t i = 0; i < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buffer + i);
                // The length is 0 when an event concerns the watched folder itself; then no name
                // follows the record.
                const QString name = e->len ? QFile::decodeName(e->name) : QString();
                if (e->mask & IN_MODIFY)
                    out << QStringLiteral("modify ") + name;
                if (e->mask & IN_CLOSE_WRITE)
                    out << QStringLiteral("close-write ") + name;
                if (e->mask & IN_MOVED_TO)
                    out << QStringLiteral("rename-to ") + name;
                if (e->mask & IN_CREATE)
                    out << QStringLiteral("create ") + name;
                // Records vary in size: the fixed part is followed by len bytes of name, padding
                // included. Stepping by the fixed size alone would land inside a name.
                i += sizeof(inotify_event) + e->len;
            }
        }
    }

private:
    int m_fd = -1;
};

} // namespace

class tst_ModuleIni : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The new folder is created first, then the assignment destroys the old holder and with it
        // the previous folder and its files.
        m_dirHolder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dirHolder->isValid());
        // Sets the path only. The file does not exist until a test writes it, which the tests of a
        // missing file rely on.
        m_ini = m_dirHolder->filePath(QStringLiteral("system.ini"));
    }

    void readFindsKeysUnderTheirHeaderOrReportsWhy_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("box");

        // The second key has an empty value: reading it gives the same empty text as a failed
        // read, so the absence of a box is what tells the two apart.
        const QString pw = lines({"[password]", "password1=0", "password2=", "password3=1"});
        QTest::addRow("first key under its header") << pw << "password" << "password1" << "0" << "";
        QTest::addRow("empty value, no box") << pw << "password" << "password2" << "" << "";
        QTest::addRow("trailing blank kept")
            << lines({"[password]", "password1=0 "}) << "password" << "password1" << "0 " << "";
        // The first equals sign separates key and value, and later ones belong to the value.
        QTest::addRow("value holding =")
            << lines({"[a]", "k=x=y=z"}) << "a" << "k" << "x=y=z" << "";
        QTest::addRow("key after a blank line is lost")
            << lines({"[a]", "x=1", "", "k=2"}) << "a" << "k" << "" << kNotFound;
        // The next header does not end the search: with y=2 in between, k=3 below [b] answers a
        // read from [a]. In the following row k=3 stands directly under [b] and is not found.
        QTest::addRow("later section, after a key line")
            << lines({"[a]", "x=1", "[b]", "y=2", "k=3"}) << "a" << "k" << "3" << "";
        QTest::addRow("first line under a later header")
            << lines({"[a]", "x=1", "[b]", "k=3"}) << "a" << "k" << "" << kNotFound;
        QTest::addRow("missing section")
            << lines({"[a]", "k=1"}) << "zz" << "k" << "" << kNotFound;
        // The header is found here but no line follows it, which leads to the other prompt than a
        // missing section does.
        QTest::addRow("header is the last thing in the file")
            << QStringLiteral("[a]\r\nk=1\r\n[b]") << "b" << "k" << "" << kNoNode;
        QTest::addRow("chinese keys")
            << lines({"[音效]", "总音效=12"}) << "音效" << "总音效" << "12" << "";
        QTest::addRow("section match is exact")
            << lines({"[Password]", "password1=0"}) << "password" << "password1" << "" << kNotFound;
    }
    void readFindsKeysUnderTheirHeaderOrReportsWhy()
    {
        QFETCH(QString, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, box);
        writeIni(m_ini, file);
        vex::ScriptedBoxes boxes;
        QCOMPARE(ReadIniValue(m_ini, section, key), value);
        if (box.isEmpty()) {
            QVERIFY(boxes.boxes().isEmpty());
        } else {
            // Exactly one box is expected, and this comparison also guards the first() below,
            // which needs a list that is not empty.
            QCOMPARE(boxes.prompts(), QStringList{box});
            const vex::RecordedBox &b = boxes.boxes().first();
            // The two failures differ in their buttons: the search that found nothing offers
            // Abort, Retry and Ignore, the other one just OK.
            if (box == QString::fromUtf8(kNotFound)) {
                QCOMPARE(b.title, QStringLiteral("错误信息"));
                QCOMPARE(b.buttons, int(vex::vbAbortRetryIgnore));
            } else {
                QCOMPARE(b.buttons, int(vex::vbOKOnly));
            }
            QCOMPARE(b.icon, 0);
        }
    }

    // Retry and Ignore both bring the box up again and Abort ends the read with an empty value.
    // Three queued answers therefore make three boxes.
    void notFoundBoxReturnsUntilAbort()
    {
        writeIni(m_ini, lines({"[a]", "x=1"}));
        vex::ScriptedBoxes boxes;
        boxes.queueAnswer(vex::vbRetry);
        boxes.queueAnswer(vex::vbIgnore);
        boxes.queueAnswer(vex::vbAbort);
        QCOMPARE(ReadIniValue(m_ini, QStringLiteral("a"), QStringLiteral("k")), QString());
        QCOMPARE(boxes.boxes().size(), 3);
    }

    void missingFileReportsNode()
    {
        vex::ScriptedBoxes boxes;
        QCOMPARE(ReadIniValue(m_dirHolder->filePath(QStringLiteral("none.ini")), QStringLiteral("a"), QStringLiteral("k")),
                 QString());
        // A file that is not there gives the same prompt as a header with nothing after it, here
        // with the program's title checked as well.
        QCOMPARE(boxes.prompts(), QStringList{QString::fromUtf8(kNoNode)});
        QCOMPARE(boxes.boxes().first().title, vex::programTitle());
    }

    void writeReplacesTheKeyInPlaceOrAppendsIt_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("after");

        QTest::addRow("replace in place")
            << lines({"[a]", "x=1", "k=old", "y=2"}) << "a" << "k" << "new"
            << lines({"[a]", "x=1", "k=new", "y=2"});
        // The new line goes after the last line of the file even if that is in another section:
        // k=v for [a] lands below y=2 of [b]. Reading still finds it there, since the search runs
        // on past later headers.
        QTest::addRow("missing key goes to the very end")
            << lines({"[a]", "x=1", "[b]", "y=2"}) << "a" << "k" << "v"
            << lines({"[a]", "x=1", "[b]", "y=2", "k=v"});
        // A header that only contains the section's name is another section:
        // no second line of the key is appended.
        QTest::addRow("editor keys with the picture editor section after them")
            << lines({"[编辑器]", "FrontPage=/a ", "默认编辑=FrontPage", "[图片编辑器]", "FLASH=/b "})
            << "编辑器" << "FrontPage" << "/c "
            << lines({"[编辑器]", "FrontPage=/c ", "默认编辑=FrontPage", "[图片编辑器]", "FLASH=/b "});
        // A key that only contains the key's text is another key.
        QTest::addRow("a longer key before the key survives")
            << lines({"[database]", "资料12=x", "资料1=a", "资料2=b"}) << "database" << "资料1" << "z"
            << lines({"[database]", "资料12=x", "资料1=z", "资料2=b"});
        // The text MS Word occurs first as the value of another key; matching anywhere in the line
        // would overwrite the default editor.
        QTest::addRow("a value naming the key survives")
            << lines({"[编辑器]", "默认编辑=MS Word", "MS Word=/w "}) << "编辑器" << "MS Word" << "/v "
            << lines({"[编辑器]", "默认编辑=MS Word", "MS Word=/v "});
        QTest::addRow("blank value kept verbatim")
            << lines({"[编辑器]", "NOTEPAD=x"}) << "编辑器" << "NOTEPAD" << "/usr/bin/gedit "
            << lines({"[编辑器]", "NOTEPAD=/usr/bin/gedit "});
        // The rewritten file gets a final CR LF even if the old one had none.
        QTest::addRow("file without final line end")
            << QStringLiteral("[a]\r\nk=1") << "a" << "k" << "2" << lines({"[a]", "k=2"});
    }
    void writeReplacesTheKeyInPlaceOrAppendsIt()
    {
        QFETCH(QString, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, after);
        writeIni(m_ini, before);
        WriteIniValue(m_ini, section, key, value);
        QCOMPARE(readFile(m_ini), after);
        // A write leaves system.tmp beside system.ini with the same content. The folder was empty
        // before the test, so this file can come only from the write.
        QCOMPARE(readFile(m_dirHolder->filePath(QStringLiteral("system.tmp"))), after);
    }

    void severalKeysInOneWriteMatchOneAtATime_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("entries"); // section, key, value, …
        QTest::addColumn<QString>("after");
        // One key is the beginning of the next: 菜单字体主颜色 also starts the line of 菜单字体主颜色VB. A loose
        // match would put 白色 into the wrong line.
        const QString menu = lines({"[菜单]", "菜单字体主颜色=红色", "菜单字体主颜色VB=255", "[x]", "y=1"});
        // A key that stands in the text of the next one is set first.
        QTest::addRow("value line after its name line")
            << menu << QStringList{"菜单", "菜单字体主颜色VB", "16777215", "菜单", "菜单字体主颜色", "白色"}
            << lines({"[菜单]", "菜单字体主颜色=白色", "菜单字体主颜色VB=16777215", "[x]", "y=1"});
        QTest::addRow("the same key twice, the last one holds")
            << menu << QStringList{"x", "y", "2", "x", "y", "3"}
            << lines({"[菜单]", "菜单字体主颜色=红色", "菜单字体主颜色VB=255", "[x]", "y=3"});
        // Appended lines follow the order of the entries and not that of the sections: b for [x]
        // comes before a for [菜单], although [菜单] stands first in the file.
        QTest::addRow("missing keys go to the end in order")
            << menu << QStringList{"x", "b", "1", "菜单", "a", "2"}
            << lines({"[菜单]", "菜单字体主颜色=红色", "菜单字体主颜色VB=255", "[x]", "y=1", "b=1", "a=2"});
    }
    void severalKeysInOneWriteMatchOneAtATime()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, entries);
        QFETCH(QString, after);
        QList<vex::IniEntry> list;
        // The flat list holds three strings per entry, so six strings give entries starting at 0
        // and 3. The bound keeps at(i + 2) inside the list.
        for (int i = 0; i + 2 < entries.size(); i += 3)
            list.append({entries.at(i), entries.at(i + 1), entries.at(i + 2)});
        writeIni(m_ini, before);
        WriteIniValues(m_ini, list);
        QCOMPARE(readFile(m_ini), after);
        QCOMPARE(readFile(m_dirHolder->filePath(QStringLiteral("system.tmp"))), after);
        // One key at a time comes to the same file.
        writeIni(m_ini, before);
        // Starts again from the same text and writes the entries singly, which ties WriteIniValues
        // to WriteIniValue: grouping keys must not change the outcome.
        for (const vex::IniEntry &e : list)
            WriteIniValue(m_ini, e.section, e.key, e.value);
        QCOMPARE(readFile(m_ini), after);
    }

    void aValueGbkCannotHoldStoresNoneOfTheKeys()
    {
        const QString before = lines({"[database]", "资料1=a", "资料2=b", "资料3=c"});
        writeIni(m_ini, before);
        // -2 means that nothing was thrown. It has to differ from -1, which the exception uses
        // when no single entry is to blame.
        int entry = -2;
        try {
            WriteIniValues(m_ini, {{QStringLiteral("database"), QStringLiteral("资料1"), QStringLiteral("x")},
                                   {QStringLiteral("database"), QStringLiteral("资料2"), QStringLiteral("表情\U0001F600")},
                                   {QStringLiteral("database"), QStringLiteral("资料3"), QStringLiteral("z")}});
        } catch (const vex::IniWriteError &e) {
            entry = e.entry();
        }
        // The index counts from 0, so 1 names the second entry, the one with the emoji. The first
        // entry could be encoded, yet the file must not contain its x either.
        QCOMPARE(entry, 1);
        QCOMPARE(readFile(m_ini), before);
        // The second file is absent as well, so the refusal has to come before either file is put
        // in place.
        QVERIFY(!QFile::exists(m_dirHolder->filePath(QStringLiteral("system.tmp"))));
    }

    void theFileIsOnlyEverReplacedByARename()
    {
        writeIni(m_ini, lines({"[a]", "k=1", "[b]", "x=1"}));
        FolderWatch watch(m_dirHolder->path());
        QVERIFY(watch.isValid());
        WriteIniValue(m_ini, QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("2"));
        // Takes the events of the single write out of the queue, so that the next count belongs to
        // the grouped write alone.
        QStringList seen = watch.events();
        QCOMPARE(seen.count(QStringLiteral("rename-to system.ini")), 1);
        WriteIniValues(m_ini, {{QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("3")},
                               {QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("3")}});
        const QStringList several = watch.events();
        QCOMPARE(several.count(QStringLiteral("rename-to system.ini")), 1); // several keys, one replace
        seen += several;
        // Neither file is ever opened for writing under its own name.
        for (const QString &e : seen)
            QVERIFY2((!e.startsWith(QLatin1String("modify system.")) && !e.startsWith(QLatin1String("close-write system.")))
                         || e.endsWith(QLatin1String(".lock")),
                     qPrintable(e));
        QCOMPARE(readFile(m_ini), lines({"[a]", "k=3", "[b]", "x=3"}));
    }

    void aWriterWaitsWhileAnotherProgramHoldsTheLock()
    {
        const QString before = lines({"[自动备份]", "ff=0"});
        writeIni(m_ini, before);
        // Held through a pointer so that the lock can be released in the middle of the test by
        // resetting it.
        auto held = std::make_unique<vex::IniLock>(m_ini);
        QVERIFY(held->isLocked());
        QProcess writer;
        // The arguments are the file, the key, the number of writes and the longest wait for the
        // lock in milliseconds. A minute is far more than the test holds the lock, so the writer
        // should not give up first.
        writer.start(QStringLiteral(INI_HAMMER), {m_ini, QStringLiteral("ff"), QStringLiteral("1"), QStringLiteral("60000")});
        // The writer reports itself before it writes. Waiting for that line keeps its start-up
        // time out of the 300 ms below.
        QVERIFY(writer.waitForReadyRead(10000));
        QCOMPARE(writer.readLine().trimmed(), QByteArray("writing"));
        // Ample time for a write that ignored the lock.
        QVERIFY(!writer.waitForFinished(300));
        QCOMPARE(readFile(m_ini), before);
        // Releases the lock, after which the same waiting writer has to finish its write without
        // being started again.
        held.reset();
        QVERIFY(writer.waitForFinished(10000));
        QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
        QCOMPARE(readFile(m_ini), lines({"[自动备份]", "ff=1"}));
    }

    void aWriterGivesUpAfterAboutASecond()
    {
        const QString before = lines({"[自动备份]", "ff=0"});
        writeIni(m_ini, before);
        vex::IniLock held(m_ini);
        QVERIFY(held.isLocked());
        QProcess writer;
        // Uses the default limit, so the time measured is the one a caller without its own limit
        // gets.
        writer.start(QStringLiteral(INI_HAMMER), {m_ini, QStringLiteral("ff"), QStringLiteral("1"), QString::number(vex::IniLock::kDefaultWaitMs)});
        QVERIFY(writer.waitForReadyRead(10000));
        QElapsedTimer t;
        t.start();
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitCode(), 1); // the write failed, as a write to a locked file does
        // The clock starts after the writer's first output has arrived, when part of its second
        // may already be over; hence 700 and not 1000 as the lower bound. The upper bound leaves
        // room for a busy machine.
        QVERIFY2(t.elapsed() >= 700 && t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(readFile(m_ini), before);
        QCOMPARE(vex::IniLock::kDefaultWaitMs, 1000);
    }

    void appendedKeyIsReadBack()
    {
        writeIni(m_ini, lines({"[a]", "x=1", "[b]", "y=2"}));
        // k is missing and gets appended below [b], so this read depends on the search passing the
        // second header. If reading or placing changes, the two have to change together.
        WriteIniValue(m_ini, QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("v"));
        vex::ScriptedBoxes boxes;
        QCOMPARE(ReadIniValue(m_ini, QStringLiteral("a"), QStringLiteral("k")), QStringLiteral("v"));
        QVERIFY(boxes.boxes().isEmpty());
    }

    void failedWritesLoseNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("missing file") << "missing";
        QTest::addRow("read-only file") << "readonly";
        QTest::addRow("value GBK cannot hold") << "unencodable";
        QTest::addRow("section without a header line") << "noheader";
        // The first entry could be stored by itself here. The row asks that it is held back
        // because the second one has no section to go to.
        QTest::addRow("one of several sections without a header line") << "oneheadermissing";
    }
    void failedWritesLoseNothing()
    {
        QFETCH(QString, how);
        const QString before = lines({"[a]", "k=1"});
        if (how != QLatin1String("missing"))
            writeIni(m_ini, before);
        // Replacing a file by a rename needs write permission on the folder and not on the file,
        // so the writer itself has to respect the read-only mark.
        if (how == QLatin1String("readonly"))
            QFile::setPermissions(m_ini, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        const QString value = how == QLatin1String("unencodable") ? QStringLiteral("\U0001F600") : QStringLiteral("2");
        QList<vex::IniEntry> entries{{QStringLiteral("a"), QStringLiteral("k"), value}};
        if (how == QLatin1String("noheader"))
            entries = {{QStringLiteral("zz"), QStringLiteral("k"), value}};
        if (how == QLatin1String("oneheadermissing"))
            entries.append({QStringLiteral("zz"), QStringLiteral("k"), value});
        // Starts at a value the exception is not expected to carry, so a write that throws nothing
        // fails the comparison in each row.
        int entry = -2;
        try {
            WriteIniValues(m_ini, entries);
        } catch (const vex::IniWriteError &e) {
            entry = e.entry();
        }
        // Only a value GBK cannot hold is the fault of one entry.
        QCOMPARE(entry, how == QLatin1String("unencodable") ? 0 : -1);
        // This variant reports the same failure by returning false instead of throwing. Calling it
        // second also shows that a repeated attempt leaves the file alone.
        QVERIFY(!WriteIniValuesIfPossible(m_ini, entries));
        QCOMPARE(readFile(m_ini), how == QLatin1String("missing") ? QStringLiteral("<missing>") : before);
        QFile::setPermissions(m_ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void twoProgramsWritingDifferentKeysBothSurvive()
    {
        writeIni(m_ini, lines({"[自动备份]", "自动备份=1", "ff=1", "pnod=0", "[窗体动画]", "窗体动画=1"}));
        // Two writers that never pause for long starve each other now and
        // then on a busy machine; the lock may wait longer here than the
        // second a window waits, since what counts is that no write is lost.
        QProcess a, b;
        // Both processes rewrite the whole file for their own key. If one read the file before the
        // other's write and stored it afterwards, the other key would fall back, so both have to
        // stand at 1000 in the end.
        a.start(QStringLiteral(INI_HAMMER), {m_ini, QStringLiteral("ff"), QStringLiteral("1000"), QStringLiteral("30000")});
        b.start(QStringLiteral(INI_HAMMER), {m_ini, QStringLiteral("pnod"), QStringLiteral("1000"), QStringLiteral("30000")});
        // Five minutes per process, because the 30 seconds that waitForFinished allows by default
        // may be too short for a thousand contested writes.
        QVERIFY(a.waitForFinished(300000));
        QVERIFY(b.waitForFinished(300000));
        QVERIFY2(a.exitCode() == 0, a.readAllStandardError().constData());
        QVERIFY2(b.exitCode() == 0, b.readAllStandardError().constData());
        QCOMPARE(readFile(m_ini),
                 lines({"[自动备份]", "自动备份=1", "ff=1000", "pnod=1000", "[窗体动画]", "窗体动画=1"}));
    }

    void killedWriterLeavesACompleteFile()
    {
        const QString before = lines({"[自动备份]", "自动备份=1", "ff=1", "pnod=0", "[窗体动画]", "窗体动画=1"});
        writeIni(m_ini, before);
        for (int round = 0; round < 5; ++round) {
            QProcess p;
            p.start(QStringLiteral(INI_HAMMER), {m_ini, QStringLiteral("ff"), QStringLiteral("0")});
            QVERIFY(p.waitForReadyRead(10000));
            // The pause grows from 20 to 80 ms in steps of 15, so that the kill strikes at
            // different points of the writing.
            QTest::qWait(20 + round * 15);
            ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
            // SIGKILL cannot be caught, so the writer gets no chance to tidy up. The process has
            // to be gone before the file is read.
            QVERIFY(p.waitForFinished(10000));
            const QString text = readFile(m_ini);
            // The number after ff may be whatever the writer had reached. The rest is anchored at
            // both ends, so a cut-off, doubled or missing line fails the match.
            QVERIFY2(QRegularExpression(QStringLiteral("^\\[自动备份\\]\r\n自动备份=1\r\nff=\\d+\r\npnod=0\r\n"
                                                       "\\[窗体动画\\]\r\n窗体动画=1\r\n$"))
                         .match(text)
                         .hasMatch(),
                     qPrintable(text));
        }
        // The killed writer's lock does not block the next one.
        QElapsedTimer t;
        t.start();
        // Setting ff back to 1 makes the file equal to the starting text again, whatever number
        // the last killed writer left.
        WriteIniValue(m_ini, QStringLiteral("自动备份"), QStringLiteral("ff"), QStringLiteral("1"));
        QVERIFY(t.elapsed() < 8000);
        QCOMPARE(readFile(m_ini), before);
    }

    void copiesOfKilledWritersAreRemovedByTheNextWriter()
    {
        const QString before = lines({"[自动备份]", "自动备份=1", "ff=1", "pnod=0"});
        writeIni(m_ini, before);
        QDir folder(m_dirHolder->path());
        // Names that are not the settings writer's copies, or not in its
        // folder, are none of its business.
        const QStringList others{QStringLiteral(".other.ini.abc.tmp"), QStringLiteral(".system.ini.abc.tmp.keep"),
                                 QStringLiteral("sub/.system.ini.abc.tmp")};
        QVERIFY(folder.mkdir(QStringLiteral("sub")));
        for (const QString &name : others)
            writeIni(folder.filePath(name), QStringLiteral("x"));
        auto copies = [&] {
            // The names start with a dot, so the listing needs the Hidden flag. It does not
            // descend into sub, and the pattern leaves out the other two names, so the counts
            // below cover the writer's copies alone.
            return folder.entryList({QStringLiteral(".system.*.tmp")}, QDir::Files | QDir::Hidden);
        };

        QStringList killedCopies;
        for (int round = 0; round < 3; ++round) {
            QProcess writer;
            startPausedWriter(writer, QString::number(round));
            ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(10000));
            // Its two copies are left; those of the writer killed before are gone.
            const QStringList now = copies();
            // Two copies fit the two files a write produces, system.ini and system.tmp.
            QCOMPARE(now.size(), 2);
            // In the first round the list of earlier copies is still empty; from the second round
            // on the check shows that the new writer removed what the killed one left.
            for (const QString &name : now)
                QVERIFY2(!killedCopies.contains(name), qPrintable(name));
            killedCopies = now;
        }

        // A live writer's copies stay while it holds the lock, however long.
        QProcess live;
        startPausedWriter(live, QStringLiteral("7"));
        const QStringList liveCopies = copies();
        QCOMPARE(liveCopies.size(), 2);
        // The paused writer holds the lock, so this attempt runs out of time and returns false. It
        // must not clear away copies on the way, since the live writer still has to rename them.
        QVERIFY(!WriteIniValueIfPossible(m_ini, QStringLiteral("自动备份"), QStringLiteral("ff"), QStringLiteral("9")));
        QCOMPARE(copies(), liveCopies);
        // The line ends the pause. The writer then puts its copies in place, which is why none are
        // left once it has finished.
        live.write("\n");
        QVERIFY(live.waitForFinished(10000));
        QVERIFY2(live.exitCode() == 0, live.readAllStandardError().constData());
        QCOMPARE(readFile(m_ini), lines({"[自动备份]", "自动备份=1", "ff=7", "pnod=0"}));
        QCOMPARE(copies(), QStringList());

        WriteIniValue(m_ini, QStringLiteral("自动备份"), QStringLiteral("ff"), QStringLiteral("1"));
        QCOMPARE(readFile(m_ini), before);
        QCOMPARE(copies(), QStringList());
        // Several writers have cleaned up by now, so a pattern that reaches too far would have
        // removed one of these.
        for (const QString &name : others)
            QVERIFY2(QFile::exists(folder.filePath(name)), qPrintable(name));
    }

    void shippedSettingsReadBackEveryKey()
    {
        vex::test::ProgramFolderCopy app;
        QVERIFY(app.isValid());
        // The test works on a copy of the program folder, since the second loop writes to the
        // settings file.
        const QString ini = app.file(QStringLiteral("system.ini"));
        QVERIFY(QFile::exists(ini));
        QList<QPair<QString, QString>> keys = {
            {"password", "password1"}, {"password", "password2"}, {"password", "password3"},
            {"打字", "打字1"}, {"查看", "查看1"}, {"背景音乐", "背景音乐1"},
            {"菜单", "主菜单字体大小"}, {"菜单", "子菜单字体大小"}, {"菜单", "子菜单字体设置"},
            {"菜单", "菜单字体主颜色"}, {"菜单", "菜单字体主颜色VB"}, {"菜单", "菜单焦点时颜色"},
            {"菜单", "菜单焦点时颜色VB"}, {"音效", "总音效"}, {"自动备份", "自动备份"},
            {"自动备份", "ff"}, {"自动备份", "pnod"}, {"文本背景颜色", "文本背景颜色"},
            {"文本背景颜色", "控件背景颜色"}, {"文本背景颜色", "按钮背景颜色"},
            {"编辑器", "默认编辑"}, {"编辑器", "指定默认编辑"}, {"编辑器", "FrontPage"},
            {"编辑器", "Dreamweaver"}, {"编辑器", "MS Word"}, {"编辑器", "NOTEPAD"},
            {"编辑器", "myselfsetname"}, {"编辑器", "myselfsetlaod"}, {"图片编辑器", "FLASH"},
            {"图片编辑器", "Fireworks"}, {"图片编辑器", "Photoshop"}, {"窗体位置", "特效栏位置"},
            {"窗体动画", "窗体动画"},
        };
        // Adds 资料1 to 资料28. The first is also the beginning of 资料10 to 资料19, so the numbers need a
        // match on the full key.
        for (int i = 1; i <= 28; ++i)
            keys.append({QStringLiteral("database"), QStringLiteral("资料%1").arg(i)});
        vex::ScriptedBoxes boxes;
        for (const auto &k : keys) {
            // The value is not looked at, because an empty one is valid; a box is the sign that a
            // key could not be found.
            ReadIniValue(ini, k.first, k.second);
            QVERIFY2(boxes.boxes().isEmpty(), qPrintable(k.first + QLatin1Char('/') + k.second));
        }
        // Every key can be written without disturbing any other.
        const QString before = readFile(ini);
        for (const auto &k : keys)
            WriteIniValue(ini, k.first, k.second, ReadIniValue(ini, k.first, k.second));
        QCOMPARE(readFile(ini), before);
    }

private:
    // A writer of ff that stops once its new files are complete, before it
    // puts them in place, until a line arrives on its input.
    void startPausedWriter(QProcess &writer, const QString &value)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("INI_HAMMER_PAUSE_BEFORE_RENAME"), QStringLiteral("1"));
        writer.setProcessEnvironment(env);
        writer.start(QStringLiteral(INI_HAMMER), {m_ini, QStringLiteral("ff"), QStringLiteral("1"), QStringLiteral("10000"), value});
        // The callers kill the writer by its process id, which is valid only after the start.
        QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
        QByteArray out;
        // Output may arrive in pieces, so it is collected and searched as a whole; testing each
        // piece alone could miss a word split in two. After this returns, the copies are complete
        // and the lock is held.
        QVERIFY2(QTest::qWaitFor([&] { return (out += writer.readAllStandardOutput()).contains("paused"); }, 20000),
                 "the writer stopping between its write and its rename");
    }

    // Owns the folder: replacing or destroying the holder deletes the files in it, so paths taken
    // from it are good for the current test only.
    std::unique_ptr<QTemporaryDir> m_dirHolder = std::make_unique<QTemporaryDir>();
    QString m_ini;
};

QTEST_MAIN(tst_ModuleIni)
#include "tst_moduleini.moc"
