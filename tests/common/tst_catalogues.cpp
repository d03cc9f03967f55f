/*
 * Compares the catalogues of settings names, program-folder places and companion programs with
 * literal lists, and with a copy of the program folder. The copy is made before the first case and
 * named as the application path, so the settings and layout calls work inside it. Before a case
 * runs, the settings file is put back; after it, the working folder is restored, since the
 * companion cases change it. Settings cases store a text and read it back through the typed
 * readers, while the companion cases watch which start is tried and which box appears.
 */
#include "common/companions.h"
#include "common/effectcategories.h"
#include "common/programlayout.h"
#include "common/settingskeys.h"
#include "platform/gbk.h"
#include "platform/launcher.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "tests/support/programfoldercopy.h"
#include "tests/support/desktopdoubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace ini = vex::ini;
namespace layout = vex::layout;

// Test data columns carry their values as metatypes, and the companion rows below use this type as
// a column.
Q_DECLARE_METATYPE(vex::Companion)

namespace {

// Joins section and key, because the key alone can mislead: 自动备份 is both a section and a key, and
// a failure should show which setting it means.
QString named(ini::Key k) { return k.section.toString() + u'/' + k.key.toString(); }

// Keeps order and duplicates, so comparing two such lists also catches a key that is listed twice
// or out of place.
QStringList named(const QList<ini::Key> &keys)
{
    QStringList out;
    for (const ini::Key &k : keys)
        out << named(k);
    return out;
}

// Decodes the whole file from GBK before splitting, so that Chinese names compare as text. The
// split needs CR LF; a lone LF leaves two lines joined. A file that cannot be opened gives an
// empty list, which the caller must tell from a real one.
QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return vex::fromGbk(f.readAll()).split(QStringLiteral("\r\n"));
}

// A script that leaves a file behind in its working folder, so that a start
// can be seen to have happened.
bool writeMarkerProgram(const QString &path, const QString &marker)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The single quotes keep blanks in the marker's path together for the shell; the path itself
    // must hold no single quote.
    if (f.write("#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n") < 0)
        return false;
    // Closing writes out what is still buffered, so the script is complete before it is made
    // executable.
    f.close();
    // A newly created file has no execute right, and without it the start would fail although the
    // file is there. The other rights stay as they were.
    return QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

} // namespace

class tst_Catalogues : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that the copy lasts from initTestCase to cleanupTestCase, not as long as
    // the test object.
    std::unique_ptr<vex::test::ProgramFolderCopy> m_folder;
    // The working folder before any case ran, which cleanup() goes back to.
    QString m_startFolder;

private Q_SLOTS:
    // One copy of the program folder for all cases; each case starts from
    // the shipped settings file.
    void initTestCase()
    {
        m_folder = std::make_unique<vex::test::ProgramFolderCopy>();
        QVERIFY(m_folder->isValid());
        // Must come before init() runs for the first case, which deletes and rewrites the file at
        // vex::IniPath().
        vex::setAppPath(m_folder->path());
        m_startFolder = QDir::currentPath();
    }
    void init()
    {
        // QFile::copy refuses to overwrite, so the old file goes first. The result is not checked
        // because the file may rightly be missing: the case on failed stores ends with it deleted.
        QFile::remove(vex::IniPath());
        QVERIFY(QFile::copy(vex::test::ProgramFolderCopy::buildAppDir() + QStringLiteral("/system.ini"),
                            vex::IniPath()));
        // QFile::copy takes over the source's permissions, so a read-only original would give a
        // copy that no store could write.
        QVERIFY(QFile::setPermissions(vex::IniPath(), QFile::ReadOwner | QFile::WriteOwner));
    }
    // Runs after a failed case too. By then a case's QTemporaryDir is already destroyed, so the
    // working folder may no longer exist until this line leaves it.
    void cleanup() { QDir::setCurrent(m_startFolder); }
    void cleanupTestCase() { m_folder.reset(); }

    void everySettingIsNamedOnceInTheFilesOrder()
    {
        // Written out by hand and not built from the catalogue, so that a changed name, order or
        // count fails here: 3 passwords, 28 numbered fields and 30 others, 61 in all.
        QStringList expected{"password/password1", "password/password2", "password/password3"};
        for (int n = 1; n <= 28; ++n)
            expected << QStringLiteral("database/资料%1").arg(n);
        expected << "打字/打字1" << "查看/查看1" << "背景音乐/背景音乐1" << "菜单/主菜单字体大小"
                 << "菜单/子菜单字体大小" << "菜单/子菜单字体设置" << "菜单/菜单字体主颜色" << "菜单/菜单字体主颜色VB"
                 << "菜单/菜单焦点时颜色" << "菜单/菜单焦点时颜色VB" << "音效/总音效" << "自动备份/自动备份"
                 << "自动备份/ff" << "自动备份/pnod" << "文本背景颜色/文本背景颜色" << "文本背景颜色/控件背景颜色"
                 << "文本背景颜色/按钮背景颜色" << "图片编辑器/FLASH" << "图片编辑器/Fireworks"
                 << "图片编辑器/Photoshop" << "编辑器/FrontPage" << "编辑器/Dreamweaver" << "编辑器/MS Word"
                 << "编辑器/NOTEPAD" << "编辑器/myselfsetname" << "编辑器/myselfsetlaod" << "编辑器/默认编辑"
                 << "编辑器/指定默认编辑" << "窗体位置/特效栏位置" << "窗体动画/窗体动画";
        QCOMPARE(named(ini::AllKeys()), expected);
        // The field number goes into the key unchanged and counts from 1, unlike the song index
        // further down, which counts from 0.
        QCOMPARE(named(ini::ProfileField(1)), QStringLiteral("database/资料1"));
        QCOMPARE(named(ini::ProfileField(28)), QStringLiteral("database/资料28"));
        QCOMPARE(named(ini::EditorPath(u"MS Word")), QStringLiteral("编辑器/MS Word"));
        QCOMPARE(named(ini::PictureEditorPath(u"FLASH")), QStringLiteral("图片编辑器/FLASH"));
    }

    void everySettingReadsFromTheShippedFileWithoutABox()
    {
        vex::ScriptedBoxes boxes;
        // The texts are thrown away; what matters is that no read raises a prompt, which the
        // recorded list shows afterwards.
        for (const ini::Key &k : ini::AllKeys())
            ini::text(k);
        QCOMPARE(boxes.prompts(), QStringList{});
        QCOMPARE(ini::text(ini::ProfileField(1)), QStringLiteral("用户"));
        // The blank at the end belongs to the stored value, and ini::text must hand it over
        // untrimmed.
        QCOMPARE(ini::text(ini::FlashPath), QStringLiteral("/usr/bin/inkscape "));
    }

    // The writer replaces the first line of the region that holds the key's
    // text, so each key's own line must come before any other line holding it.
    void everySettingsOwnLineIsTheFirstToHoldItsName()
    {
        const QStringList lines = fileLines(vex::IniPath());
        // An unreadable file gives no lines, and would otherwise be reported as a missing section.
        QVERIFY2(lines.size() > 50, "the shipped settings file could be read");
        for (const ini::Key &k : ini::AllKeys()) {
            const QString key = k.key.toString();
            qsizetype region = -1;
            // The section is matched as a part of a line that also holds a bracket, and the first
            // such line wins, so an earlier header containing the same text would be taken
            // instead.
            for (qsizetype i = 0; i < lines.size() && region < 0; ++i)
                if (lines[i].trimmed().contains(u'[') && lines[i].trimmed().contains(k.section))
                    region = i;
            QVERIFY2(region >= 0, qPrintable(named(k) + " has its section"));
            qsizetype first = region + 1;
            // The match is by containment, so order counts among similar names. 菜单字体主颜色VB contains
            // 菜单字体主颜色: if the VB line stood first, the search for the shorter key would stop
            // there, and the check for "菜单字体主颜色=" would fail. 默认编辑 must likewise come before
            // 指定默认编辑.
            while (first < lines.size() && !lines[first].trimmed().contains(key))
                ++first;
            // The search trims the line but this check does not, so a key's own line may not start
            // with a blank.
            QVERIFY2(first < lines.size() && lines[first].startsWith(key + u'='),
                     qPrintable(named(k) + " is the first line of its region to hold its name"));
        }
    }

    void typedReadsTakeTheTextAsTheProgramAlwaysHas_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("isStrictNumber");
        QTest::addColumn<double>("strictNumber");
        QTest::addColumn<bool>("isColour");
        QTest::addColumn<QColor>("colour");
        // System colours have no fixed RGB value; the expected ones come from the palette of the
        // running application.
        const QPalette pal = QGuiApplication::palette();
        QTest::addRow("zero") << "0" << 0 << true << 0.0 << true << QColor(0, 0, 0);
        // 16711680 is &HFF0000. The highest of the three bytes is blue, so the result is pure
        // blue, where the usual RGB order would give red.
        QTest::addRow("blue as &HBBGGRR") << "16711680" << 16711680 << true << 16711680.0 << true
                                          << QColor(0, 0, 255);
        QTest::addRow("red") << "255" << 255 << true << 255.0 << true << QColor(255, 0, 0);
        QTest::addRow("blanks around") << " 2 " << 2 << true << 2.0 << true << QColor(2, 0, 0);
        QTest::addRow("empty") << "" << 0 << false << 0.0 << false << QColor();
        QTest::addRow("a word") << "红色" << 0 << false << 0.0 << false << QColor();
        QTest::addRow("leading digits are no number") << "12abc" << 0 << false << 0.0 << false << QColor();
        // The three readers part here: the whole-number reader gives 0 for "1.5", the strict one
        // keeps 1.5, and the colour rounds it to 2, which lands in the red byte.
        QTest::addRow("fraction") << "1.5" << 0 << true << 1.5 << true << QColor(2, 0, 0);
        // Read as a signed 32-bit number, &H80000005 is -2147483643. It still names a colour,
        // taken from the palette, whereas the plain -1 below does not. The whole-number reader
        // does not take the &H form and gives 0.
        QTest::addRow("window background") << "&H80000005" << 0 << true << double(qint32(0x80000005)) << true
                                            << pal.color(QPalette::Base);
        QTest::addRow("button face") << "&H8000000F" << 0 << true << double(qint32(0x8000000F)) << true
                                     << pal.color(QPalette::Button);
        QTest::addRow("hex colour") << "&HFF" << 0 << true << 255.0 << true << QColor(255, 0, 0);
        // 16777216 is 2 to the 24th, one more than &HFFFFFF, the largest plain colour. It stays a
        // valid number for both number readers.
        QTest::addRow("beyond 24 bits names no colour") << "16777216" << 16777216 << true << 16777216.0 << false
                                                        << QColor();
        QTest::addRow("negative") << "-1" << -1 << true << -1.0 << false << QColor();
        QTest::addRow("infinity is no number") << "inf" << 0 << false << 0.0 << false << QColor();
    }
    void typedReadsTakeTheTextAsTheProgramAlwaysHas()
    {
        QFETCH(QString, stored);
        QFETCH(int, number);
        QFETCH(bool, isStrictNumber);
        QFETCH(double, strictNumber);
        QFETCH(bool, isColour);
        QFETCH(QColor, colour);

        vex::ScriptedBoxes boxes;
        ini::store(ini::ControlColour, stored);
        // The text must come back exactly as stored, blanks included: " 2 " stays " 2 " here, and
        // the typed readers deal with the blanks themselves.
        QCOMPARE(ini::text(ini::ControlColour), stored);
        QCOMPARE(ini::number(ini::ControlColour), number);
        const std::optional<double> strict = ini::strictNumber(ini::ControlColour);
        QCOMPARE(strict.has_value(), isStrictNumber);
        // Two empty results also pass the comparison above, and an empty optional must not be
        // dereferenced.
        if (strict)
            QCOMPARE(*strict, strictNumber);
        const std::optional<QColor> read = ini::colour(ini::ControlColour);
        QCOMPARE(read.has_value(), isColour);
        if (read)
            QCOMPARE(*read, colour);
        // Unreadable values such as "红色" must fall back quietly; a bad setting raises no prompt.
        QCOMPARE(boxes.prompts(), QStringList{});
    }

    // The text that means "on" is given by the caller because settings differ: 0 switches typing
    // sound on, 1 the window animation.
    void flagsAreOnOnlyForTheirExactOnText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("onValue");
        QTest::addColumn<bool>("on");
        QTest::addRow("typing sound on is 0") << "0" << "0" << true;
        QTest::addRow("typing sound off is 1") << "1" << "0" << false;
        QTest::addRow("a blank after the 0 is not on") << "0 " << "0" << false;
        QTest::addRow("empty is not on") << "" << "0" << false;
        QTest::addRow("window animation on is 1") << "1" << "1" << true;
    }
    void flagsAreOnOnlyForTheirExactOnText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, onValue);
        QFETCH(bool, on);
        // The animation row is stored under this key as well, since the test is about comparing
        // the text and not about the key.
        ini::store(ini::TypingSound, stored);
        QCOMPARE(ini::flagOn(ini::TypingSound, onValue), on);
    }

    void storesReachTheFileAndFailuresSaySo()
    {
        vex::ScriptedBoxes boxes;
        ini::store(ini::EffectBarPosition, 2);
        QCOMPARE(ini::number(ini::EffectBarPosition), 2);
        QVERIFY(ini::storeAllIfPossible({{ini::CleanExit, QStringLiteral("0")}, {ini::AutoBackup, QStringLiteral("0")}}));
        QCOMPARE(ini::text(ini::CleanExit), QStringLiteral("0"));
        QCOMPARE(ini::text(ini::AutoBackup), QStringLiteral("0"));
        // Checks how a key is split into section, key and value for a writer that takes entries.
        const QList<vex::IniEntry> e = ini::entries({{ini::DefaultEditor, QStringLiteral("MS Word")}});
        QCOMPARE(e.size(), 1);
        QCOMPARE(e[0].section + u'/' + e[0].key + u'=' + e[0].value, QStringLiteral("编辑器/默认编辑=MS Word"));

        // Without the file a write has to fail, not create a new one. The same failure is then
        // seen both ways: the "IfPossible" form returns false, the plain one throws. init()
        // restores the file for the next case.
        QVERIFY(QFile::remove(vex::IniPath()));
        QVERIFY(!ini::storeIfPossible(ini::WindowAnimation, 0));
        QVERIFY_THROWS_EXCEPTION(vex::IniWriteError, ini::store(ini::WindowAnimation, 0));
    }

    void everyPathIsWrittenOutWithForwardSlashes()
    {
        // The arguments show where counting starts: song(0) is song1.mid and song(7) is song8.mid,
        // but animationFrame(8) is icon8.ico.
        const QStringList paths{
            layout::EffectsRoot.toString(), layout::Favourites.toString(), layout::NewDocument.toString(),
            layout::MusicMaterials.toString(), layout::PictureMaterials.toString(), layout::SongFolder.toString(),
            layout::StartupTune.toString(), layout::TypingSound.toString(), layout::Icons.toString(),
            layout::SystemFolder.toString(), layout::PreviewFile.toString(), layout::AutoBackupFile.toString(),
            layout::Splash.toString(), layout::SimplifiedPicture.toString(), layout::SimplifiedPage.toString(),
            layout::Tutorial.toString(), layout::Help.toString(), layout::ClipboardHelp.toString(),
            layout::HandOffHelp.toString(), layout::Settings.toString(), layout::SettingsScratch.toString(),
            layout::song(0), layout::song(7), layout::operationSound(QStringLiteral("16"), 6),
            layout::animationFrame(8), layout::schemePicture(QStringLiteral("cl.jpg"))};
        const QStringList expected{
            "html/最新", "html/用户自添加", "html/000.txt", "song/音乐素材", "动画图片/用户自添图片", "song",
            "song/y2.mid", "song/声音/3.wav", "动画图片/ico", "system", "system/心情.html",
            "system/自动备份.rtf", "system/splash.png", "system/vexaly.png", "system/1.html",
            "system/转载/jstur.htm", "help/help.htm", "help/粘贴板.htm", "help/高级编辑.htm", "system.ini",
            "system.tmp", "song/song1.mid", "song/song8.mid", "动画图片/ico/16/6.wav", "动画图片/ico/icon8.ico",
            "动画图片/ico/cl.jpg"};
        QCOMPARE(paths, expected);
        // Categories are not spelled out here; the layout must agree with the function that owns
        // their folders.
        for (const vex::EffectCategory &c : vex::EffectCategories())
            QCOMPARE(layout::category(c), vex::effectRelativeFolder(c));
        QCOMPARE(layout::full(layout::Help), m_folder->path() + QStringLiteral("/help/help.htm"));
    }

    void everyShippedPathIsInTheProgramFolder()
    {
        QStringList missing;
        // Collects instead of failing at once, so that a single run names every path that is
        // absent.
        const auto check = [&](const QString &relative) {
            if (!QFileInfo::exists(layout::full(relative)))
                missing << relative;
        };
        for (QStringView p : layout::ShippedPaths())
            check(p.toString());
        for (const vex::EffectCategory &c : vex::EffectCategories())
            check(layout::category(c));
        // Songs run from 0 to SongCount - 1, since song(i) names file i + 1; sound sets and
        // animation frames below run from 1 to their count.
        for (int i = 0; i < layout::SongCount; ++i)
            check(layout::song(i));
        for (int set = 1; set <= layout::SoundSetCount; ++set)
            for (int n = 2; n <= 6; ++n)
                check(layout::operationSound(QString::number(set), n));
        for (int n = 1; n <= layout::AnimationFrameCount; ++n)
            check(layout::animationFrame(n));
        QCOMPARE(missing, QStringList{});
        // The two the program writes itself have their folder.
        QVERIFY(QFileInfo(layout::full(layout::AutoBackupFile)).dir().exists());
        QVERIFY(QFileInfo(layout::full(layout::SettingsScratch)).dir().exists());
    }

    void everyPlaceAndEveryProgramIsListed()
    {
        QStringList places;
        for (QStringView p : layout::Places())
            places << p.toString();
        // The two files the program writes itself, the backup and system.tmp, are in this list
        // too, although the check of shipped paths asks only for their folders. A place added to
        // the catalogue must be added here in the same position.
        QCOMPARE(places, (QStringList{"html/最新", "html/用户自添加", "html/000.txt", "song/音乐素材",
                                      "动画图片/用户自添图片", "song", "song/y2.mid", "song/声音/3.wav", "动画图片/ico",
                                      "system", "system/心情.html", "system/splash.png", "system/vexaly.png",
                                      "system/1.html", "system/转载/jstur.htm", "help/help.htm", "help/粘贴板.htm",
                                      "help/高级编辑.htm", "system.ini", "system/about.png", "system/自动备份.rtf", "system.tmp"}));
        QStringList programs;
        for (QStringView p : vex::ProgramFileNames())
            programs << p.toString();
        QCOMPARE(programs, (QStringList{"color", "Tassomy", "Kelvaro", "parvent", "Moravine", "brolvex", "ostrel"}));
    }

    // Buttons and icon differ between companions: Kelvaro and Moravine offer OK alone with an
    // exclamation mark, the other three OK and Cancel with the critical icon.
    void aMissingCompanionIsNamedInItsOwnBox_data()
    {
        QTest::addColumn<vex::Companion>("id");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("icon");
        QTest::addRow("color") << vex::Companion::ColourTools << "color" << int(vex::vbOKCancel) << int(vex::vbCritical);
        QTest::addRow("Tassomy") << vex::Companion::KeywordSearch << "Tassomy" << int(vex::vbOKCancel)
                                 << int(vex::vbCritical);
        QTest::addRow("Kelvaro") << vex::Companion::SearchAssistant << "Kelvaro" << int(vex::vbOKOnly)
                                 << int(vex::vbExclamation);
        QTest::addRow("parvent") << vex::Companion::Converter << "parvent" << int(vex::vbOKCancel)
                                 << int(vex::vbCritical);
        QTest::addRow("Moravine") << vex::Companion::Notepad << "Moravine" << int(vex::vbOKOnly)
                                  << int(vex::vbExclamation);
    }
    void aMissingCompanionIsNamedInItsOwnBox()
    {
        QFETCH(vex::Companion, id);
        QFETCH(QString, fileName);
        QFETCH(int, buttons);
        QFETCH(int, icon);
        QTemporaryDir elsewhere;
        // An empty working folder makes the program missing, whatever the program folder holds.
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        vex::ScriptedBoxes boxes;
        vex::RecordingLauncher launcher;

        QVERIFY(!vex::StartCompanion(id));
        // The failed attempt is recorded too, so the box follows from a start that was tried.
        QCOMPARE(launcher.launches().size(), 1);
        QCOMPARE(launcher.launches()[0].kind, vex::LaunchRecord::ByName);
        // The bare file name must have been resolved against the working folder, giving an
        // absolute path.
        QCOMPARE(launcher.launches()[0].program, QDir(elsewhere.path()).absoluteFilePath(fileName));
        QVERIFY(launcher.launches()[0].arguments.isEmpty());
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes()[0].prompt, QStringLiteral("没有找到:") + fileName);
        QCOMPARE(boxes.boxes()[0].buttons, buttons);
        QCOMPARE(boxes.boxes()[0].icon, icon);

        // Present in the working folder, it starts without a word.
        QVERIFY(writeMarkerProgram(elsewhere.filePath(fileName), elsewhere.filePath(QStringLiteral("ran"))));
        QVERIFY(vex::StartCompanion(id));
        // The recorders keep counting from the first half: still one box, but a second launch.
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(launcher.launches().size(), 2);
    }

    void aRealStartRunsTheProgramOfTheWorkingFolderOrSaysItIsMissing()
    {
        QTemporaryDir elsewhere;
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        // No recording launcher is set up in this case, so the start really runs the script.
        vex::ScriptedBoxes boxes;

        QVERIFY(!vex::StartCompanion(vex::Companion::SearchAssistant));
        QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("没有找到:Kelvaro")});

        const QString marker = elsewhere.filePath(QStringLiteral("ran"));
        QVERIFY(writeMarkerProgram(elsewhere.filePath(QStringLiteral("Kelvaro")), marker));
        QVERIFY(vex::StartCompanion(vex::Companion::SearchAssistant));
        // StartCompanion can return before the script has run, so the marker is awaited for up to
        // 30 seconds.
        QVERIFY2(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, 30000),
                 "the started program left its marker in the working folder");
        // Still the one prompt from the failed start; the successful one added none.
        QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("没有找到:Kelvaro")});
    }
};

// Supplies the application object that the palette rows need before their data is built.
QTEST_MAIN(tst_Catalogues)
#include "tst_catalogues.moc"
