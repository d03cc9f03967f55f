// The pieces of the keyword search that are not about windows: the pattern
// operator, the start permit and the folder walk.

#include "tests/support/threads.h"
#include "tassomyfixture.h"
#include "tests/support/desktopdoubles.h"

#include "search/Tassomy/findfile.h"
#include "search/Tassomy/keywordsearch.h"
#include "search/Tassomy/likepattern.h"
#include "search/Tassomy/startpermit.h"

#include "common/moduleini.h"
#include "platform/msgbox.h"

#include <QApplication>
#include <QProcess>

#include <atomic>
#include <QtTest>

using namespace tassomy;
using tassomy::test::SearchFolder;

// Each function that touches files makes its own SearchFolder, so a settings file changed or
// removed by one test is not seen by the next. The walk and search tests put their files in the
// category folder 4.0, which the fixture creates empty.
class tst_Tassomy : public QObject
{
    Q_OBJECT

private slots:
    void likeMatchFollowsTheOldWildcardsAndFlagsBadPatterns_data();
    void likeMatchFollowsTheOldWildcardsAndFlagsBadPatterns();
    void likePatternKeepsWholeCharacters();

    void permitIsTakenFromTheStoredNumberWithoutABox_data();
    void permitIsTakenFromTheStoredNumberWithoutABox();
    void missingPermitKeyIsReportedAndNotWritten();
    void otherProgramsWriteWhileTheMissingKeyBoxIsUp();
    void missingSettingsFileIsReportedAndNotCreated();
    void permitIsTakenOnceAfterEachGrant();
    void permitNotWithdrawableRefuses();
    void racingStartsTakeThePermitOnlyOnce();

    void walkListsFilesBeforeSubfolders();
    void walkStopsWhenAsked();
    void walkThrowsOnAMissingFolderAndOnABadPattern();

    void searchOnItsThreadHandsOverWhatTheStepwiseSearchFinds_data();
    void searchOnItsThreadHandsOverWhatTheStepwiseSearchFinds();
    void cancelledSearchLeavesNoThreadAndNothingToTake();
};

void tst_Tassomy::likeMatchFollowsTheOldWildcardsAndFlagsBadPatterns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<bool>("valid");

    QTest::newRow("star any run") << "ABC.HTM" << "*.HTM" << true << true;
    QTest::newRow("star none") << ".HTM" << "*.HTM" << true << true;
    QTest::newRow("whole name") << "ABC.HTML" << "*.HTM" << false << true;
    QTest::newRow("inner") << "节日背景.HTM" << "*背景*" << true << true;
    // Letters are compared by code, so case counts here.
    QTest::newRow("binary case") << "abc" << "ABC" << false << true;
    QTest::newRow("question one") << "A1B" << "A?B" << true << true;
    QTest::newRow("question not none") << "AB" << "A?B" << false << true;
    QTest::newRow("digit") << "FILE7.HTM" << "*#*" << true << true;
    QTest::newRow("digit not letter") << "FILE.HTM" << "*#*" << false << true;
    // The digit is the fullwidth U+FF17: # does not take it, although Unicode counts it as a
    // digit.
    QTest::newRow("digit not fullwidth") << "FILE７" << "*#" << false << true;
    QTest::newRow("list") << "B" << "[ABC]" << true << true;
    QTest::newRow("list miss") << "D" << "[ABC]" << false << true;
    QTest::newRow("range") << "Q" << "[A-Z]" << true << true;
    QTest::newRow("negated list") << "D" << "[!ABC]" << true << true;
    QTest::newRow("negated list miss") << "A" << "[!ABC]" << false << true;
    QTest::newRow("negated range") << "5" << "[!A-Z]" << true << true;
    // A hyphen at either end of a list stands for itself; between two characters it makes a range.
    QTest::newRow("hyphen first") << "-" << "[-A]" << true << true;
    QTest::newRow("hyphen last") << "-" << "[A-]" << true << true;
    QTest::newRow("bracketed star") << "A*B" << "A[*]B" << true << true;
    QTest::newRow("bracketed star literal") << "AXB" << "A[*]B" << false << true;
    // The list [[] holds one opening bracket, which is how that character is matched literally;
    // the stars take E and X].HTM.
    QTest::newRow("bracketed open bracket") << "E[X].HTM" << "*[[]*" << true << true;
    QTest::newRow("close bracket alone") << "A]" << "A]" << true << true;
    QTest::newRow("bang alone") << "A!" << "A!" << true << true;
    // [] uses up no character, so B has to follow A directly.
    QTest::newRow("empty list takes nothing") << "AB" << "A[]B" << true << true;
    QTest::newRow("star backtracks") << "AXBXC" << "*B*C" << true << true;
    // The star cannot stop at X: # would take 1 and Y would meet 2. It has to go on to X1, so that
    // # takes 2 and Y takes Y.
    QTest::newRow("star then digit") << "X12Y" << "*#Y" << true << true;
    QTest::newRow("empty pattern, empty text") << "" << "" << true << true;
    QTest::newRow("empty pattern") << "A" << "" << false << true;
    QTest::newRow("unclosed bracket") << "[" << "*[*" << false << false;
    QTest::newRow("descending range") << "B" << "[Z-A]" << false << false;
}

void tst_Tassomy::likeMatchFollowsTheOldWildcardsAndFlagsBadPatterns()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    QFETCH(bool, valid);
    // Starts as the opposite of what is expected, so the check below fails if LikeMatch leaves it
    // untouched.
    bool isValid = !valid;
    QCOMPARE(LikeMatch(text, pattern, &isValid), matches);
    QCOMPARE(isValid, valid);
}

// In UTF-16 the character takes two code units, D83D and DE00. Matching unit by unit would let ?
// take half of it and leave the other half over.
void tst_Tassomy::likePatternKeepsWholeCharacters()
{
    // A character outside the basic plane is one character, not two.
    QVERIFY(LikeMatch(QStringLiteral("A\U0001F600B"), QStringLiteral("A?B")));
    QVERIFY(LikeMatch(QStringLiteral("\U0001F600"), QStringLiteral("[\U0001F600]")));
}

void tst_Tassomy::permitIsTakenFromTheStoredNumberWithoutABox_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("after");

    const int granted = int(PermitAnswer::Granted);
    const int refused = int(PermitAnswer::Refused);
    const int notNumber = int(PermitAnswer::NotANumber);
    QTest::newRow("permitting") << "1" << granted << "0";
    QTest::newRow("refusing") << "0" << refused << "0";
    // Compared as a number, 0.0 refuses too. A refusal writes nothing, so the text stays 0.0 and
    // does not become 0.
    QTest::newRow("refusing as decimal") << "0.0" << refused << "0.0";
    QTest::newRow("other number") << "7" << granted << "0";
    QTest::newRow("blanks around") << " 1 " << granted << "0";
    QTest::newRow("not a number") << "yes" << notNumber << "yes";
    // The whole text has to be a number; a leading 1 is not enough, and the text is left alone.
    QTest::newRow("number and text") << "1a" << notNumber << "1a";
    QTest::newRow("empty") << "" << notNumber << "";
}

void tst_Tassomy::permitIsTakenFromTheStoredNumberWithoutABox()
{
    QFETCH(QString, stored);
    QFETCH(int, answer);
    QFETCH(QString, after);
    SearchFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(tassomy::test::setIniLine(folder.iniPath(), QStringLiteral("pnod"), stored));
    vex::ScriptedBoxes boxes;
    QCOMPARE(int(TakeStartPermit(folder.iniPath())), answer);
    // Even a text that is no number passes without a box; the boxes belong to a missing key or
    // file.
    QCOMPARE(boxes.boxes().size(), 0);
    QCOMPARE(ReadIniValue(folder.iniPath(), permitSection(), permitKey()), after);
}

void tst_Tassomy::missingPermitKeyIsReportedAndNotWritten()
{
    SearchFolder folder;
    // A null value takes the whole line out; an empty one would leave the key with nothing after
    // it.
    QVERIFY(tassomy::test::setIniLine(folder.iniPath(), QStringLiteral("pnod"), QString()));
    vex::ScriptedBoxes boxes; // the reader's box is answered with Abort
    QCOMPARE(TakeStartPermit(folder.iniPath()), PermitAnswer::NotANumber);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("在文件中没有找到所要查找的字段")});
    // Reads the raw bytes, so that the check does not go through the settings reader whose box was
    // just tested.
    QVERIFY(!vex::fromGbk([&] {
                 QFile f(folder.iniPath());
                 f.open(QIODevice::ReadOnly);
                 return f.readAll();
             }()).contains(QStringLiteral("pnod")));
}

void tst_Tassomy::otherProgramsWriteWhileTheMissingKeyBoxIsUp()
{
    SearchFolder folder;
    QVERIFY(tassomy::test::setIniLine(folder.iniPath(), QStringLiteral("pnod"), QString()));
    vex::ScriptedBoxes boxes;
    // What the main program does while the box waits: its close marks the
    // run as ended cleanly.
    QStringList storedWhileAsked;
    // Runs while TakeStartPermit is still waiting on the box, so the write succeeds only if the
    // permit code is not keeping the settings file from others at that moment.
    boxes.onBox = [&](const vex::RecordedBox &) {
        storedWhileAsked << (WriteIniValueIfPossible(folder.iniPath(), permitSection(), QStringLiteral("ff"),
                                                     QStringLiteral("1"))
                                 ? QStringLiteral("stored")
                                 : QStringLiteral("refused"));
    };
    QCOMPARE(TakeStartPermit(folder.iniPath()), PermitAnswer::NotANumber);
    // One entry shows both that a single box came up and that the write made during it succeeded.
    QCOMPARE(storedWhileAsked, QStringList{QStringLiteral("stored")});
    QCOMPARE(ReadIniValue(folder.iniPath(), permitSection(), QStringLiteral("ff")), QStringLiteral("1"));
}

void tst_Tassomy::missingSettingsFileIsReportedAndNotCreated()
{
    SearchFolder folder;
    QVERIFY(QFile::remove(folder.iniPath()));
    vex::ScriptedBoxes boxes;
    QCOMPARE(TakeStartPermit(folder.iniPath()), PermitAnswer::NotANumber);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("节点未找到")});
    QVERIFY(!QFile::exists(folder.iniPath()));
}

void tst_Tassomy::permitIsTakenOnceAfterEachGrant()
{
    SearchFolder folder;
    WriteIniValue(folder.iniPath(), permitSection(), permitKey(), QString::number(kPermitting));
    QCOMPARE(TakeStartPermit(folder.iniPath()), PermitAnswer::Granted);
    // The first start has stored 0, so the second finds nothing to take.
    QCOMPARE(TakeStartPermit(folder.iniPath()), PermitAnswer::Refused);
    // A new grant lets one more start run.
    WriteIniValue(folder.iniPath(), permitSection(), permitKey(), QString::number(kPermitting));
    QCOMPARE(TakeStartPermit(folder.iniPath()), PermitAnswer::Granted);
}

void tst_Tassomy::permitNotWithdrawableRefuses()
{
    SearchFolder folder;
    WriteIniValue(folder.iniPath(), permitSection(), permitKey(), QString::number(kPermitting));
    // The permit can now be read but not set to 0. Granting it anyway would let start after start
    // through on one grant, so the answer is NotWithdrawn and the stored 1 stays.
    QFile::setPermissions(folder.iniPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    QCOMPARE(TakeStartPermit(folder.iniPath()), PermitAnswer::NotWithdrawn);
    QCOMPARE(ReadIniValue(folder.iniPath(), permitSection(), permitKey()), QStringLiteral("1"));
}

// Reading the number and storing 0 have to be one step across processes. Were they separate, two
// starts could both read 1 before either stored 0, and both would run. Real processes are used
// because a lock that works within one process would not be enough.
void tst_Tassomy::racingStartsTakeThePermitOnlyOnce()
{
    SearchFolder folder;
    WriteIniValue(folder.iniPath(), permitSection(), permitKey(), QString::number(kPermitting));
    const QString helper = QCoreApplication::applicationDirPath() + QStringLiteral("/tassomy_permit_taker");
    QVERIFY(QFile::exists(helper));
    QList<QProcess *> starts;
    // The six are started before the first is waited for, so that they can overlap. Their parent
    // is the test object, which deletes those still left if a check below returns early.
    for (int i = 0; i < 6; ++i) {
        auto *p = new QProcess(this);
        p->start(helper, {folder.iniPath()});
        starts.append(p);
    }
    int granted = 0;
    for (QProcess *p : starts) {
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        // The five losers must be refused outright: another answer, or the helper's 99 for a
        // missing argument, fails the test.
        if (p->exitCode() == int(PermitAnswer::Granted))
            ++granted;
        else
            QCOMPARE(p->exitCode(), int(PermitAnswer::Refused));
        delete p;
    }
    QCOMPARE(granted, 1);
    QCOMPARE(ReadIniValue(folder.iniPath(), permitSection(), permitKey()), QStringLiteral("0"));
}

void tst_Tassomy::walkListsFilesBeforeSubfolders()
{
    SearchFolder folder;
    const QString root = folder.category(QStringLiteral("4.0"));
    // Written out of order, so that the order of the hits comes from the walk and not from
    // creation.
    for (const QString &name : {QStringLiteral("b.htm"), QStringLiteral("A.htm"), QStringLiteral("c.txt"),
                                QStringLiteral("sub/d.htm"), QStringLiteral("sub/deeper/e.HTM"),
                                QStringLiteral("another/f.htm"), QStringLiteral(".hidden.htm")})
        QVERIFY(SearchFolder::writeBytes(root + QLatin1Char('/') + name, "x"));

    FileFinder finder;
    QStringList looked;
    QStringList hits;
    finder.onLook = [&](const QString &name) { looked << name; };
    finder.onHit = [&](const QString &name, const QString &path) { hits << name + QLatin1Char('|') + path; };
    QVERIFY(finder.findfile(root, QStringLiteral("*.htm")));
    // c.txt counts as looked at although it does not match.
    QCOMPARE(looked.size(), 7);
    // The files of a folder come first, then its subfolders by name: another before sub, and d.htm
    // before deeper inside sub. e.HTM is found by *.htm, so findfile ignores case where LikeMatch
    // does not.
    const QStringList expected = {
        QStringLiteral(".hidden.htm|") + root + QStringLiteral("/.hidden.htm"),
        QStringLiteral("A.htm|") + root + QStringLiteral("/A.htm"),
        QStringLiteral("b.htm|") + root + QStringLiteral("/b.htm"),
        QStringLiteral("f.htm|") + root + QStringLiteral("/another/f.htm"),
        QStringLiteral("d.htm|") + root + QStringLiteral("/sub/d.htm"),
        QStringLiteral("e.HTM|") + root + QStringLiteral("/sub/deeper/e.HTM"),
    };
    QCOMPARE(hits, expected);
}

void tst_Tassomy::walkStopsWhenAsked()
{
    SearchFolder folder;
    const QString root = folder.category(QStringLiteral("4.0"));
    for (int i = 0; i < 5; ++i)
        QVERIFY(SearchFolder::writeBytes(root + QStringLiteral("/%1.htm").arg(i), "x"));
    FileFinder finder;
    int looked = 0;
    finder.onLook = [&](const QString &) { ++looked; };
    // The answer says whether to go on. After the first file 1 < 2 lets the walk continue; after
    // the second 2 < 2 is false, the walk ends and findfile returns false.
    finder.afterFile = [&] { return looked < 2; };
    QVERIFY(!finder.findfile(root, QStringLiteral("*")));
    QCOMPARE(looked, 2);
}

void tst_Tassomy::walkThrowsOnAMissingFolderAndOnABadPattern()
{
    SearchFolder folder;
    const QString root = folder.category(QStringLiteral("4.0"));
    FileFinder finder;
    QVERIFY_THROWS_EXCEPTION(SearchError, finder.findfile(root + QStringLiteral("/none"), QStringLiteral("*")));

    // An invalid pattern fails at the first file compared, after it was shown.
    QVERIFY(finder.findfile(root, QStringLiteral("*[*"))); // nothing to compare
    QVERIFY(SearchFolder::writeBytes(root + QStringLiteral("/a.htm"), "x"));
    QStringList looked;
    finder.onLook = [&](const QString &name) { looked << name; };
    QVERIFY_THROWS_EXCEPTION(SearchError, finder.findfile(root, QStringLiteral("*[*")));
    QCOMPARE(looked, QStringList{QStringLiteral("a.htm")});
}

void tst_Tassomy::searchOnItsThreadHandsOverWhatTheStepwiseSearchFinds_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("end");
    QTest::addRow("both passes") << "htm" << int(SearchEnd::Finished);
    QTest::addRow("name") << "背景" << int(SearchEnd::Finished);
    QTest::addRow("nothing") << "zzz" << int(SearchEnd::Finished);
    QTest::addRow("invalid pattern") << "[" << int(SearchEnd::Failed);
}

// Runs the same search twice, stepwise in the calling thread and then on its own thread. The
// stepwise result is the yardstick for the threaded one, so no hit list is written out here.
void tst_Tassomy::searchOnItsThreadHandsOverWhatTheStepwiseSearchFinds()
{
    QFETCH(QString, keyword);
    QFETCH(int, end);
    SearchFolder folder;
    const QString root = folder.category(QStringLiteral("4.0"));
    for (int i = 0; i < 600; ++i) {
        // Two names in three are .htm and the rest .txt, and each seventh file goes to a
        // subfolder: 14 becomes /子2/14背景.htm and 21 becomes /子1/21.txt.
        const QString name = (i % 3 ? QStringLiteral("%1背景.htm") : QStringLiteral("%1.txt")).arg(i);
        const QString sub = i % 7 == 0 ? QStringLiteral("/子%1/").arg(i % 4) : QStringLiteral("/");
        QVERIFY(SearchFolder::writeBytes(root + sub + name, "x"));
    }
    const SearchPatterns patterns = BuildSearchPatterns(keyword);

    SearchSlice stepwise;
    int files = 0;
    // The callback appends one slice per file while run is still working; the outer append adds
    // what run returns, so that part comes last. Returning true keeps the search going.
    stepwise.append(KeywordSearch::run(root, patterns, [&](SearchSlice &&file) {
        ++files;
        stepwise.append(std::move(file));
        return true;
    }));
    QCOMPARE(stepwise.end, std::optional<SearchEnd>(SearchEnd(end)));
    QVERIFY(files > 0 || end == int(SearchEnd::Failed));

    KeywordSearch search;
    SearchSlice threaded;
    // Atomic, because the callback may come from the walking thread while this one reads the
    // count.
    std::atomic<int> wakes{0};
    search.start(root, patterns, [&] { ++wakes; });
    // The parts from repeated calls of take are joined. Each part must be given out once and in
    // order, or the lists below would differ from the stepwise ones. The end arrives with one of
    // the parts and stops the wait.
    QVERIFY2(QTest::qWaitFor([&] {
                 threaded.append(search.take());
                 return threaded.end.has_value();
             }, 20000),
             "the search on its thread did not end");
    QVERIFY(wakes > 0);
    QCOMPARE(threaded.names, stepwise.names);
    QCOMPARE(threaded.paths, stepwise.paths);
    QCOMPARE(threaded.looked, stepwise.looked);
    QCOMPARE(threaded.end, stepwise.end);
    search.cancel();
    QVERIFY2(vex::test::noThreadNamedLeft("tassomy-walk"), "the walking thread outlived the search");
}

void tst_Tassomy::cancelledSearchLeavesNoThreadAndNothingToTake()
{
    SearchFolder folder;
    const QString root = folder.category(QStringLiteral("4.0"));
    for (int i = 0; i < 2000; ++i)
        QVERIFY(SearchFolder::writeBytes(root + QStringLiteral("/%1.htm").arg(i), "x"));
    KeywordSearch search;
    search.start(root, BuildSearchPatterns(QStringLiteral("htm")), [] {});
    // 2000 files make it likely that the walk is still under way here. What it has gathered must
    // be dropped, not handed out by a later take.
    search.cancel();
    QVERIFY2(vex::test::noThreadNamedLeft("tassomy-walk"), "the walking thread outlived the search");
    const SearchSlice left = search.take();
    QVERIFY(left.names.isEmpty());
    // Without an end, a caller cannot mistake the cancelled search for a finished or failed one.
    QVERIFY(!left.end);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    vex::setProgramTitle(QStringLiteral("Tassomy"));
    tst_Tassomy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tassomy.moc"
