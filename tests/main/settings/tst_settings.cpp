/*
 * Drives the settings centre Form2, the colour scheme it gives the main window, the password
 * digest and the launcher entries through real widgets, then checks what was stored, painted or
 * reported. A typical test writes keys into the settings file, sets up ScriptedBoxes to catch
 * message boxes, runs Form_Load, works a control and reads the file or a palette back. The fixture
 * m holds the settings file and the main window that the tests share; init restores the settings
 * before a test and cleanup unloads the window after it. Order matters within a test: keys,
 * scripted answers and connectSettingsCentre come before Form_Load, because the load itself runs
 * the handlers.
 */
#include "tests/main/frmtestfixture.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include "main/sounds/form6.h"
#include "main/settings/passworddigest.h"
#include "main/settings/colorscheme.h"
#include "main/settings/colorschemepresets.h"
#include "common/settingskeys.h"
#include "main/settings/form2.h"
#include "main/settings/graphicalbutton.h"
#include "platform/modal.h"
#include "main/settings/toolbarbuttons.h"
#include "platform/dialogs.h"
#include "platform/gbk.h"
#include "platform/files/filelistbox.h"
#include "platform/rtf/richtextbox.h"
#include "platform/web/webengine.h"
#include "platform/fonts.h"
#include "tests/support/layoutfit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

using Fx = FrmTestFixture;

QString get(const char *section, const char *key) { return Fx::get(section, key); }
void set(const char *section, const char *key, const QString &v) { Fx::set(section, key, v); }

// Stands in for a user's choice: setCurrentIndex changes the box, but Qt emits activated only for
// real user input, so it is emitted by hand. A text that is not in the list fails the test, yet
// the macro returns from this helper alone and the caller carries on.
void pick(QComboBox *combo, const QString &text)
{
    const int i = combo->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

// Leaves read permission in place, so tests can still read keys from the file afterwards. The
// write permission comes back in init, before the next test restores the settings.
void makeReadOnly(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// Replaces the first occurrence of what in the file's bytes; false when it
// is not there.
bool replaceInFile(const QString &path, const QByteArray &what, const QByteArray &with)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = f.readAll();
    f.close();
    // The settings file is in GBK while the arguments are UTF-8 literals, so the search text is
    // converted first; a Chinese character takes three bytes in UTF-8 but two in GBK and would not
    // be found unconverted.
    const qsizetype at = bytes.indexOf(vex::toGbk(QString::fromUtf8(what)));
    if (at < 0)
        return false;
    // The length cut out is that of the GBK form, the same bytes that were searched for.
    bytes.replace(at, vex::toGbk(QString::fromUtf8(what)).size(), vex::toGbk(QString::fromUtf8(with)));
    // Truncate matters when the new text is shorter, since the old tail would otherwise stay in
    // the file. Comparing the written count with the size turns a short write into false.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Makes every password digest fail for as long as it lives.
struct PasswordDigestFailure
{
    // Takes a flag so that a data-driven test can declare the guard in any case and switch the
    // failure on for some rows only.
    explicit PasswordDigestFailure(bool on) : m_on(on) { setPasswordDigestFails(on); }
    // Switches the failure off whatever the flag was. This also happens when a check macro returns
    // early, so the next test gets working digests again.
    ~PasswordDigestFailure() { setPasswordDigestFails(false); }
    bool m_on;
};

// These three read the palette role in which the scheme keeps its colour: Base for the text colour
// of edits and lists, Window for the control colour of frames and labels, Button for the button
// colour. They show what was set, not what was painted; checkListPaintedIn and checkButtonFace
// look at pixels.
QColor base(QWidget *w) { return w->palette().color(QPalette::Base); }
QColor window(QWidget *w) { return w->palette().color(QPalette::Window); }
QColor buttonFace(QWidget *w) { return w->palette().color(QPalette::Button); }
// The number must be a valid colour, because the optional is dereferenced unchecked. Red is the
// lowest byte: 15399419 is 234 * 65536 + 249 * 256 + 251, so it gives red 251, green 249, blue
// 234.
QColor colour(qint32 v) { return *vex::ini::colourFromNumber(v); }

// Returns captions in table order. A list rather than a single caption shows both an unmarked
// centre (empty list) and two presets marked at once.
QStringList checkedPresets(const Form2 &f)
{
    QStringList out;
    for (const ColorSchemePreset &p : ColorSchemePresets())
        if (f.presetOption(p)->isChecked())
            out << p.caption;
    return out;
}

// The colour that most pixels of a rectangle of a picture have.
QColor mostCommonColour(const QImage &image, const QRect &rect)
{
    // Counting every pixel and taking the majority lets the text of a row be ignored: its glyphs
    // cover less than the background does.
    QHash<QRgb, int> counts;
    // Clipping keeps image.pixel within the picture. A rectangle wholly outside leaves nothing to
    // count, and the result is then black.
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    // Starts below zero so that the first colour counted is taken. When two colours tie, the hash
    // order decides between them.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgb(best);
}

// Brings a tab of the main window's effect bar to the front as a user does:
// a click on its tab.
void clickTab(frmTest *w, int index)
{
    QTabBar *bar = frm::SSTab1(w)->tabBar();
    // tabRect is in the coordinates of the tab bar, so the click goes to the bar and not to the
    // tab widget.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QTRY_COMPARE(frm::SSTab1(w)->currentIndex(), index);
}

// Every row of a list and the empty area below its last row, as painted.
void checkListPaintedIn(QListWidget *list, const QColor &expected)
{
    // A list on a page that is not in front is not visible, so clickTab has to run before this
    // check.
    QVERIFY2(list->isVisible(), qPrintable(list->objectName()));
    QVERIFY2(list->count() > 0, qPrintable(list->objectName()));
    // Widget coordinates are used below as pixel coordinates of this picture, which holds at a
    // device pixel ratio of 1.
    const QImage painted = list->grab().toImage();
    // visualItemRect counts from the viewport, while the grabbed picture includes the frame around
    // it; the viewport's corner is the shift between the two.
    const QPoint origin = list->viewport()->geometry().topLeft();
    int below = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QRect row = list->visualItemRect(list->item(i)).translated(origin);
        QCOMPARE(mostCommonColour(painted, row), expected);
        // bottom() is the last line inside the row, so one more is the first free line: a row at
        // top 2 with height 15 ends at 16 and leaves 17 free.
        below = std::max(below, row.bottom() + 1);
    }
    // The height is the viewport's lower edge less the first free line. With the viewport at 2,
    // 200 high, and the rows ending before 92, 110 lines remain.
    const QRect empty(origin.x(), below, list->viewport()->width(), origin.y() + list->viewport()->height() - below);
    // The list must hold few enough rows to leave more than 10 free lines; otherwise there would
    // be no empty area to judge.
    QVERIFY2(empty.height() > 10, qPrintable(list->objectName()));
    QCOMPARE(mostCommonColour(painted, empty), expected);
    // The majority above could hide a patch of another colour, so the middle pixel is checked on
    // its own as well.
    QCOMPARE(QColor::fromRgb(painted.pixel(empty.center())), expected);
}

// A button wears its picture as its face: centred behind the caption, the
// caption drawn over it.
void checkButtonFace(QPushButton *b, const QImage &picture)
{
    const QImage painted = b->grab().toImage();
    // Negative when the picture is larger than the button, which then shows its middle part. A
    // button 100 wide with a picture 300 wide gives -100, so painted column 4 is column 104 of the
    // picture.
    const QPoint offset((b->width() - picture.width()) / 2, (b->height() - picture.height()) / 2);
    // Maps a point of the button to the picture's pixel behind it. The point must lie on the
    // picture, so both users below test contains first.
    auto pictureAt = [&](int x, int y) { return QColor::fromRgb(picture.pixel(QPoint(x, y) - offset)); };
    // Beside the caption, near both ends and above and below it.
    const int y = b->height() / 2;
    for (const QPoint pt : {QPoint(4, y), QPoint(b->width() - 5, y), QPoint(4, 4), QPoint(b->width() - 5, b->height() - 5)}) {
        // A picture smaller than the button does not reach the edges; a point it does not cover
        // has nothing to be compared with.
        if (!picture.rect().contains(pt - offset))
            continue;
        // The comparison is exact, so a picture that is scaled, shifted or blended with the button
        // colour fails here.
        QVERIFY2(QColor::fromRgb(painted.pixel(pt)) == pictureAt(pt.x(), pt.y()),
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(b->objectName()).arg(pt.x()).arg(pt.y())));
    }
    int caption = 0;
    // The area the centred caption takes up. Within it, a pixel that differs from the picture can
    // only come from the caption, given that the picture itself is painted as checked above.
    const QRect text = b->fontMetrics().boundingRect(b->rect(), Qt::AlignCenter, b->text());
    for (int yy = text.top(); yy <= text.bottom(); ++yy)
        for (int xx = text.left(); xx <= text.right(); ++xx)
            if (picture.rect().contains(QPoint(xx, yy) - offset) && QColor::fromRgb(painted.pixel(xx, yy)) != pictureAt(xx, yy))
                ++caption;
    QVERIFY2(caption > 10, qPrintable(b->objectName())); // the caption still shows
}

// Stops at the first bad button. The macros in checkButtonFace return from that function alone, so
// the loop has to ask whether the test has failed.
void checkButtonFaces(const QList<QPushButton *> &buttons, const QImage &picture)
{
    for (QPushButton *b : buttons) {
        checkButtonFace(b, picture);
        if (QTest::currentTestFailed())
            return;
    }
}

// For the launcher entries, which are UTF-8; the settings file is GBK and is not read with this. A
// file that cannot be opened gives a null string, which then fails the caller's check on its
// content.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The test runner calls the private slots by name: a slot ending in _data supplies the rows for
// the slot without that ending, and init and cleanup run around each row, not just around each
// function.
class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m.setUp());
        QVERIFY(m_entries.isValid());
        // Loading Form2 writes launcher entries, so they are directed into a temporary folder
        // before any test creates the form.
        setBrowserButtonsFolder(m_entries.path());
    }
    void init()
    {
        // Has to come before the settings are restored: an earlier test may have left the file
        // read-only, and the restore must be able to write it.
        QFile::setPermissions(vex::IniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ReadOther);
        // After this the line below marks a password as already set, so the centre opens with the
        // fields for changing it. Tests of a first password put 0 into password3 themselves.
        m.restoreSettings();
        set("password", "password3", QStringLiteral("1"));
    }
    // Also runs after a failed test, so a window left open by an early return does not reach the
    // next one.
    void cleanup() { m.unloadWindow(); }

    // ---- Tables
    void presetColoursIdentifyTheirPreset();
    void settingsTextReadsAsNumberAndThenAsColour_data();
    void settingsTextReadsAsNumberAndThenAsColour();

    // ---- Each control stores its key at once
    void controlStoresItsKey_data();
    void controlStoresItsKey();
    void typingBoxSetsThePlayersSwitch();
    void menuColourNameLineStaysBeforeItsValueLine();
    void aSettingsFileLockedByAnotherProgramFailsWithinASecond();
    void missingFontFaceIsNoFace();

    // ---- Opening
    void openingSetsControlsFromKeys();
    void openingStoresTheSettingsAgain();
    void openingWithAutoBackupOffAsks_data();
    void openingWithAutoBackupOffAsks();
    void openingStopsAtAValueOutsideItsList_data();
    void openingStopsAtAValueOutsideItsList();
    void passwordFrameShowsFirstOrChangeFieldsAsStored_data();
    void passwordFrameShowsFirstOrChangeFieldsAsStored();
    void everyCaptionShowsWhole_data();
    void everyCaptionShowsWhole();
    void everyControlFitsAndNoneOverlaps_data();
    void everyControlFitsAndNoneOverlaps();
    void showModalLoadsTheMainWindowAndOpensOnTheStyleTab();

    // ---- Password
    void firstPasswordIsStoredAsDigest();
    void firstPasswordMismatchStoresNothing();
    void emptyPasswordIsAPassword();
    void changingNeedsTheOldPassword();
    void passwordChangeNeedsMatchingEntriesAndStoresADigest();
    void passwordBoxesShowAStarForEachCharacter_data();
    void passwordBoxesShowAStarForEachCharacter();
    void passwordThatCannotBeStoredClosesTheWindow_data();
    void passwordThatCannotBeStoredClosesTheWindow();
    void digestFailureInTheOpenSettingsCentreIsReportedAndTheProgramGoesOn();

    // ---- Window styles
    void presetStoresAndApplies_data();
    void presetStoresAndApplies();
    void reopeningSelectsThePresetAgain();
    void theOpenedCentreShowsTheEditorColourAndRecoloursTheWindow_data();
    void theOpenedCentreShowsTheEditorColourAndRecoloursTheWindow();
    void customColoursClearOnlyTheFirstFourMarks();
    void chosenColourShowsAndConvertsToWebColour();
    void cancelledColourDialogChangesNothing();
    void typedTextIsStoredAndResetByTheScheme();
    void typedTextTheFileCannotHoldIsRefused();

    // ---- Colour scheme on the main window
    void systemPresetColoursControlsAndPutsPicturesOnButtons();
    void schemeCustomButtonColourKeepsPictures();
    void schemeResetValuesUseSystemColours();
    void schemeMissingPictureStopsAndResets();
    void controlColourThatIsNoNumberIsReportedAndReset();
    void schemePaintsListsAndButtons_data();
    void schemePaintsListsAndButtons();

    // ---- Launcher entries
    void eachButtonGetsItsDesktopEntry();
    void entryIconsArePicturesTheDesktopShows();
    void execLineQuotesAnyPath_data();
    void execLineQuotesAnyPath();
    void unwritableFolderWritesNothing();
    void openingWritesTheEntriesEveryTime();

private:
    // Shared by all tests; it holds the settings file, the players and the main window, which
    // tests load only when they need it.
    FrmTestFixture m;
    // Receives the launcher entries of each Form_Load, except where a test directs them elsewhere
    // for a moment. The folder is deleted with the test object.
    QTemporaryDir m_entries;
};

// ---- Tables

void tst_Settings::presetColoursIdentifyTheirPreset()
{
    // Sets drop duplicates, so their sizes show below whether two presets share a colour. Sharing
    // one would make the lookup by colour ambiguous, and reopening the centre relies on that
    // lookup.
    QSet<qint32> controls, buttons;
    for (const ColorSchemePreset &p : ColorSchemePresets()) {
        controls << p.controlColor;
        buttons << p.buttonColor;
        // Compares addresses: the lookup must return the table's own entry, not merely one with
        // equal values.
        QCOMPARE(FindPresetByControlColor(p.controlColor), &p);
        QCOMPARE(FindPresetByButtonColor(p.buttonColor), &p);
        QVERIFY2(QFile::exists(vex::AppFile(QStringLiteral("动画图片\\ico\\") + p.buttonPicture)), qPrintable(p.buttonPicture));
        QVERIFY2(QFile::exists(vex::AppFile(QStringLiteral("动画图片\\ico\\") + p.panelPicture)), qPrintable(p.panelPicture));
    }
    QCOMPARE(ColorSchemePresets().size(), 17);
    QCOMPARE(controls.size(), 17);
    QCOMPARE(buttons.size(), 17);
    // Pure red belongs to no preset, and neither does the system colour number below; both must
    // give a null pointer, which callers have to expect.
    QCOMPARE(FindPresetByControlColor(255), nullptr);
    QCOMPARE(FindPresetByControlColor(*vex::ini::strictNumberFromText(QStringLiteral("&H8000000F"))), nullptr);
}

// Reading a colour has two stages, and the columns follow them: isColour counts only when isNumber
// is true, and expected only when isColour is.
void tst_Settings::settingsTextReadsAsNumberAndThenAsColour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<bool>("isColour");
    QTest::addColumn<QColor>("expected");
    const QPalette pal = QGuiApplication::palette();
    QTest::newRow("red") << "255" << true << true << QColor(255, 0, 0);
    // Blanks around a number are accepted. 16711680 is 255 * 65536, the highest of the three
    // bytes, and so pure blue.
    QTest::newRow("blanks") << " 16711680 " << true << true << QColor(0, 0, 255);
    // Numbers of this form name a system colour, so the expected value is taken from the
    // application's palette instead of being fixed.
    QTest::newRow("window background") << "&H80000005" << true << true << pal.color(QPalette::Base);
    QTest::newRow("button face") << "&H8000000F" << true << true << pal.color(QPalette::Button);
    QTest::newRow("hex colour") << "&HFF" << true << true << QColor(255, 0, 0);
    // One more than 16777215, the largest value three colour bytes can hold: still a number, but
    // no colour.
    QTest::newRow("too large") << "16777216" << true << false << QColor();
    QTest::newRow("negative") << "-1" << true << false << QColor();
    QTest::newRow("letters") << "abc" << false << false << QColor();
    QTest::newRow("empty") << "" << false << false << QColor();
    // Qt's own conversion to double takes this text for infinity; the strict reading must refuse
    // it.
    QTest::newRow("inf") << "inf" << false << false << QColor();
}

void tst_Settings::settingsTextReadsAsNumberAndThenAsColour()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(bool, isColour);
    QFETCH(QColor, expected);
    const std::optional<double> n = vex::ini::strictNumberFromText(text);
    QCOMPARE(n.has_value(), isNumber);
    // Without a number there is nothing to convert, and dereferencing the empty optional below
    // would be undefined.
    if (!n)
        return;
    const std::optional<QColor> c = vex::ini::colourFromNumber(*n);
    QCOMPARE(c.has_value(), isColour);
    if (c)
        QCOMPARE(*c, expected);
}

// ---- Each control stores its key at once

void tst_Settings::controlStoresItsKey_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value"); // what the user picks; "tick"/"untick" for boxes
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    // The stored number is not the option's number: Option4 stores 3, Option29 stores 9 and
    // Option36 stores 16.
    QTest::newRow("sound set 2") << "Option1" << "" << "音效" << "总音效" << "2";
    QTest::newRow("sound set 3") << "Option4" << "" << "音效" << "总音效" << "3";
    QTest::newRow("sound set 9") << "Option29" << "" << "音效" << "总音效" << "9";
    QTest::newRow("sound set 16") << "Option36" << "" << "音效" << "总音效" << "16";
    QTest::newRow("no sounds") << "Option2" << "" << "音效" << "总音效" << "0";
    // A ticked box stores 0 here and in the next two rows, and an unticked one 1.
    QTest::newRow("typing on") << "Check1" << "tick" << "打字" << "打字1" << "0";
    QTest::newRow("password check on") << "Check2" << "tick" << "password" << "password1" << "0";
    QTest::newRow("start-up tune on") << "Check4" << "tick" << "背景音乐" << "背景音乐1" << "0";
    // Runs the other way round from the boxes above: ticking stores 1.
    QTest::newRow("disabled box") << "Check3" << "tick" << "查看" << "查看1" << "1";
    QTest::newRow("menu size") << "Combo2" << "12" << "菜单" << "主菜单字体大小" << "12";
    QTest::newRow("popup size") << "Combo4" << "18" << "菜单" << "子菜单字体大小" << "18";
    QTest::newRow("popup face") << "Combo5" << "黑体" << "菜单" << "子菜单字体设置" << "黑体";
    // One choice in a colour box writes two keys, the colour's number and its name, so each box
    // has a row for both. White is 255 + 255 * 256 + 255 * 65536 = 16777215.
    QTest::newRow("menu colour value") << "Combo3" << "白色" << "菜单" << "菜单字体主颜色VB" << "16777215";
    QTest::newRow("menu colour name") << "Combo3" << "白色" << "菜单" << "菜单字体主颜色" << "白色";
    // Green is the middle byte: 255 * 256 = 65280.
    QTest::newRow("focus colour value") << "Combo6" << "绿色" << "菜单" << "菜单焦点时颜色VB" << "65280";
    QTest::newRow("focus colour name") << "Combo6" << "绿色" << "菜单" << "菜单焦点时颜色" << "绿色";
    QTest::newRow("default editor") << "Option27" << "MS 记事本" << "编辑器" << "默认编辑" << "MS 记事本";
    QTest::newRow("default editor on") << "Option27" << "Dreamweaver" << "编辑器" << "指定默认编辑" << "1";
    // Switching backup off asks first. Yes stores 0; no goes back to the other option and leaves 1
    // in the key.
    QTest::newRow("auto-backup off, yes") << "Option11" << "yes" << "自动备份" << "自动备份" << "0";
    QTest::newRow("auto-backup off, no") << "Option11" << "no" << "自动备份" << "自动备份" << "1";
}

void tst_Settings::controlStoresItsKey()
{
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    // Set up before the form, so that a box raised during the load is recorded too.
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    // The restored settings must load without a report; otherwise a later box could not be put
    // down to the control under test.
    QVERIFY(boxes.boxes().isEmpty());
    // Something else in the key first, so that the store is seen.
    WriteIniValue(vex::IniPath(), section, key, QStringLiteral("x"));

    // Finds the control by its object name, so the names in the data rows have to match those the
    // form gives its widgets.
    QWidget *w = f.findChild<QWidget *>(control);
    QVERIFY2(w, qPrintable(control));
    if (auto *c = qobject_cast<QCheckBox *>(w)) {
        // Qt signals a change of state only, so a row must choose a state that the restored
        // settings do not already show; otherwise the handler would not run and the key would keep
        // its x.
        c->setChecked(value == QLatin1String("tick"));
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        pick(c, value);
    } else if (auto *o = qobject_cast<QRadioButton *>(w)) {
        // The editor's name must be in the combo box before the option is marked, because the
        // option's handler stores the text it finds there.
        if (o == f.Option27)
            f.Combo1->setEditText(value);
        // For yes nothing is queued; the scripted box then answers by itself in the affirmative,
        // as the row's stored 0 shows.
        if (value == QLatin1String("no"))
            boxes.queueAnswer(vex::vbNo);
        o->setChecked(true);
    }
    QCOMPARE(ReadIniValue(vex::IniPath(), section, key), stored);
    // A no must also show in the window: the option for backup on is marked again.
    if (control == QLatin1String("Option11"))
        QCOMPARE(f.Option10->isChecked(), value == QLatin1String("no"));
}

void tst_Settings::typingBoxSetsThePlayersSwitch()
{
    Form2 f;
    f.Form_Load();
    f.Check1->setChecked(true);
    // Ticking the box silences the player at once, and no main window has to be loaded for that.
    QVERIFY(m.players()->MM1->Silent());
    f.Check1->setChecked(false);
    QCOMPARE(get("打字", "打字1"), QStringLiteral("1"));
    QVERIFY(!m.players()->MM1->Silent());
}

void tst_Settings::menuColourNameLineStaysBeforeItsValueLine()
{
    Form2 f;
    f.Form_Load();
    pick(f.Combo3, QStringLiteral("红色"));
    // The sample label takes the chosen colour at once, besides the two keys being stored.
    QCOMPARE(f.Label12->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Reads the raw file and converts it, because the order of two lines cannot be seen through
    // get.
    const QString text = vex::fromGbk([] {
        QFile ini(vex::IniPath());
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }());
    // Needed before the comparison below: a missing line gives -1, which would count as coming
    // before any other position.
    QVERIFY(text.indexOf(QStringLiteral("菜单字体主颜色=红色")) >= 0);
    // The equals sign in the search text keeps the name line apart from the VB line, whose key
    // begins with the same characters.
    QVERIFY(text.indexOf(QStringLiteral("菜单字体主颜色=红色")) < text.indexOf(QStringLiteral("菜单字体主颜色VB=255")));
}

void tst_Settings::aSettingsFileLockedByAnotherProgramFailsWithinASecond()
{
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    f.show();
    // The sound options are on this page; a mouse click needs them visible.
    f.SSTab1->setCurrentIndex(0);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QString before = get("音效", "总音效");
    // Another program holds the settings lock until its input ends.
    QProcess holder;
    // The lock is on a separate file beside the settings. With -o the command does not inherit the
    // lock, so the flock process alone holds it until the command ends; cat ends when its input is
    // closed.
    holder.start(QStringLiteral("flock"), {QStringLiteral("-o"), vex::IniPath() + QStringLiteral(".lock"),
                                           QStringLiteral("-c"), QStringLiteral("echo locked; exec cat")});
    // The word printed by the holder proves that the lock is taken. Clicking without waiting for
    // it could win the race and store the setting.
    QVERIFY(holder.waitForReadyRead(10000));
    QElapsedTimer t;
    t.start();
    // The click goes near the left edge, onto the round mark, because a wide option does not react
    // over its whole width.
    QTest::mouseClick(f.Option1, Qt::LeftButton, {}, QPoint(6, f.Option1->height() / 2));
    // Taken before the holder is released, so that its shutdown does not count as waiting time.
    const qint64 waited = t.elapsed();
    // Ends cat, and with it the flock process, which frees the lock for the second click below.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("设置没有能保存！设置文件不能写入。")});
    // The lower bound shows that the program kept trying for a while instead of giving up at once;
    // the upper one leaves room for a slow machine.
    QVERIFY2(waited >= 700 && waited < 3000, qPrintable(QString::number(waited)));
    QCOMPARE(get("音效", "总音效"), before);
    QTest::mouseClick(f.Option4, Qt::LeftButton, {}, QPoint(6, f.Option4->height() / 2));
    QCOMPARE(get("音效", "总音效"), QStringLiteral("3")); // the lock is free again
}

void tst_Settings::missingFontFaceIsNoFace()
{
    // Qt silently uses another face for a name it does not know, so merely creating a font would
    // not reveal that the face is missing.
    QVERIFY(!FontFaceInstalled(QStringLiteral("没有这种字体的名字")));
}

// ---- Opening

void tst_Settings::openingSetsControlsFromKeys()
{
    set("菜单", "主菜单字体大小", QStringLiteral("14"));
    set("菜单", "子菜单字体大小", QStringLiteral("16"));
    set("菜单", "菜单字体主颜色", QStringLiteral("绿色"));
    set("菜单", "菜单焦点时颜色", QStringLiteral("黄色"));
    set("password", "password1", QStringLiteral("0"));
    set("背景音乐", "背景音乐1", QStringLiteral("0"));
    set("查看", "查看1", QStringLiteral("1"));
    set("打字", "打字1", QStringLiteral("0"));
    set("音效", "总音效", QStringLiteral("12"));
    set("编辑器", "默认编辑", QStringLiteral("MS Word"));
    set("编辑器", "指定默认编辑", QStringLiteral("1"));
    set("文本背景颜色", "控件背景颜色", QStringLiteral("14740216"));
    // The keys above differ from the restored ones on purpose, so that a control left untouched by
    // the load shows up below.
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    QVERIFY2(boxes.boxes().isEmpty(), qPrintable(boxes.prompts().join(QLatin1Char('|'))));
    QCOMPARE(f.Combo2->currentText(), QStringLiteral("14"));
    QCOMPARE(f.Combo4->currentText(), QStringLiteral("16"));
    QCOMPARE(f.Combo3->currentText(), QStringLiteral("绿色"));
    QCOMPARE(f.Combo6->currentText(), QStringLiteral("黄色"));
    // The two sample labels must follow as well: Label12 has the menu size, Label13 the popup size
    // and the focus colour.
    QCOMPARE(f.Label12->font().pointSize(), 14);
    QCOMPARE(f.Label13->font().pointSize(), 16);
    QCOMPARE(f.Label13->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QVERIFY(f.Check2->isChecked());
    QVERIFY(f.Check4->isChecked());
    QVERIFY(f.Check3->isChecked());
    QVERIFY(f.Check1->isChecked());
    // Sound set 12 is Option32, in line with Option29 for 9 and Option36 for 16.
    QVERIFY(f.Option32->isChecked());
    // No auto-backup key was written above, so this follows from the restored settings.
    QVERIFY(f.Option10->isChecked());
    QVERIFY(f.Option27->isChecked());
    QCOMPARE(f.Combo1->currentText(), QStringLiteral("MS Word"));
    // 14740216 is the control colour of this preset. That one key is enough to mark it; the text
    // and button colours are not looked at.
    QCOMPARE(checkedPresets(f), QStringList{QStringLiteral("浪漫")});
    QCOMPARE(f.SSTab1->currentIndex(), 4);
}

void tst_Settings::openingStoresTheSettingsAgain()
{
    // The load runs every handler, so a settings file it cannot write stops it.
    makeReadOnly(vex::IniPath());
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    // A single report, although many handlers store a key: the first failure ends the load instead
    // of each handler reporting its own.
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("!")});
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbCritical));
    QCOMPARE(boxes.boxes().first().buttons, int(vex::vbOKCancel));
}

void tst_Settings::openingWithAutoBackupOffAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("yes") << int(vex::vbYes) << "0" << false;
    QTest::newRow("no") << int(vex::vbNo) << "1" << true;
}

void tst_Settings::openingWithAutoBackupOffAsks()
{
    QFETCH(int, answer);
    QFETCH(QString, stored);
    QFETCH(bool, on);
    set("自动备份", "自动备份", QStringLiteral("0"));
    vex::ScriptedBoxes boxes;
    // Queued before the load, since the question comes up while Form_Load is still running.
    boxes.queueAnswer(answer);
    Form2 f;
    f.Form_Load();
    // Marking the option from the stored 0 runs the same handler as a click, so the user is asked
    // again at every opening.
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(boxes.boxes().first().prompt.startsWith(QStringLiteral("你确定不要自动备份吗？")));
    QCOMPARE(boxes.boxes().first().buttons, int(vex::vbYesNo));
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbQuestion));
    QCOMPARE(get("自动备份", "自动备份"), stored);
    // A no during the load changes the stored setting too: 0 becomes 1 and the option for backup
    // on is marked.
    QCOMPARE(f.Option10->isChecked(), on);
}

void tst_Settings::openingStopsAtAValueOutsideItsList_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Tells how far the load got. The menu keys are read before the sound set, the backup and
    // control colour keys after it, so a bad value leaves the sound option unmarked or marked
    // accordingly.
    QTest::addColumn<bool>("soundSetShown");
    QTest::newRow("menu size 20") << "菜单" << "主菜单字体大小" << "20" << false;
    QTest::newRow("unknown face") << "菜单" << "子菜单字体设置" << "Arial" << false;
    QTest::newRow("auto-backup no number") << "自动备份" << "自动备份" << "abc" << true;
    QTest::newRow("control colour empty") << "文本背景颜色" << "控件背景颜色" << "" << true;
}

void tst_Settings::openingStopsAtAValueOutsideItsList()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, soundSetShown);
    vex::ScriptedBoxes boxes;
    m.loadWindow(); // its own load would report and reset a colour key first
    // Drops whatever the window's load reported, so that the prompts below belong to Form2 alone.
    boxes.clear();
    set("password", "password3", QStringLiteral("0"));
    set("编辑器", "指定默认编辑", QStringLiteral("1"));
    // Written after the window is loaded and before Form2 is, so that Form2 is the first to meet
    // the bad value.
    WriteIniValue(vex::IniPath(), section, key, value);
    Form2 f;
    f.Form_Load();
    // One report for the first bad value; the steps after it do not run.
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("!")});
    QVERIFY(f.firstPasswordState()); // set before the failing step
    QCOMPARE(f.Option3.at(0)->isChecked(), soundSetShown);
    // The key written above asks for Option27, so finding Option28 still marked shows that the
    // load stopped before the editor step.
    QVERIFY(f.Option28->isChecked()); // the editor options keep their design
    QVERIFY(!f.Option27->isChecked());
}

void tst_Settings::passwordFrameShowsFirstOrChangeFieldsAsStored_data()
{
    QTest::addColumn<QString>("password3");
    QTest::addColumn<bool>("first");
    QTest::newRow("never set") << "0" << true;
    QTest::newRow("set") << "1" << false;
    // The value 0 alone means that no password was set; an empty or unexpected text leads to the
    // fields for changing one.
    QTest::newRow("anything else") << "" << false;
}

void tst_Settings::passwordFrameShowsFirstOrChangeFieldsAsStored()
{
    QFETCH(QString, password3);
    QFETCH(bool, first);
    set("password", "password3", password3);
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    f.show();
    QCOMPARE(f.firstPasswordState(), first);
    // isHidden tells whether the field itself was hidden. isVisible would be false for both kinds
    // of field here, since their page is not the one in front.
    QCOMPARE(f.Text1->isHidden(), first);
    QCOMPARE(f.Label1->isHidden(), first);
    QCOMPARE(f.Label3->isHidden(), !first);
    QCOMPARE(f.Command3->isHidden(), !first);
    QCOMPARE(f.Command2->isHidden(), first);
    // The raw key value is shown unchanged, even where it is empty.
    QCOMPARE(f.Text5->text(), password3);
}

void tst_Settings::everyCaptionShowsWhole_data()
{
    QTest::addColumn<QString>("password3");
    QTest::newRow("first password") << "0";
    QTest::newRow("change password") << "1";
}

void tst_Settings::everyControlFitsAndNoneOverlaps_data()
{
    // Both layout tests need the same two password states, so the rows are written once and called
    // from here.
    everyCaptionShowsWhole_data();
}

void tst_Settings::everyControlFitsAndNoneOverlaps()
{
    QFETCH(QString, password3);
    set("password", "password3", password3);
    // Comes before the form is built, so that its texts are measured in the faces the program
    // really uses.
    vex::InstallFontSubstitutions();
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // An empty list means a sound layout; the faults are joined into the failure message so that
    // one run shows them together.
    const QStringList faults = vex::test::layoutFaults(&f, {});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_Settings::everyCaptionShowsWhole()
{
    QFETCH(QString, password3);
    set("password", "password3", password3);
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QStringList checked;
    for (int tab = 0; tab < f.SSTab1->count(); ++tab) {
        // Each page is brought to the front in turn, because the widgets of the other pages count
        // as invisible and would be skipped below.
        f.SSTab1->setCurrentIndex(tab);
        for (QWidget *w : f.SSTab1->widget(tab)->findChildren<QWidget *>()) {
            // Leaves out the password fields of the other state, which may lie in the same place
            // as those shown.
            if (!w->isVisible())
                continue;
            QString caption;
            // The full width serves for a label; options, buttons and group boxes get a smaller
            // value below.
            int room = w->width();
            if (auto *l = qobject_cast<QLabel *>(w)) {
                caption = l->text();
                if (l->wordWrap()) { // a wrapping label needs the height of its lines
                    QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(caption));
                    // The height check replaces the one-line width check, which a wrapped text
                    // would fail; with the caption cleared the loop goes on to the next widget.
                    caption.clear();
                }
            } else if (qobject_cast<QRadioButton *>(w) || qobject_cast<QPushButton *>(w)) {
                caption = static_cast<QAbstractButton *>(w)->text();
                QStyleOptionButton opt;
                opt.initFrom(w);
                opt.text = caption;
                const bool radio = qobject_cast<QRadioButton *>(w);
                // The style knows how much an option's round mark or a button's frame takes away,
                // so the width of the contents is asked for instead of being estimated.
                room = w->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents,
                                                  &opt, w).width();
            } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
                caption = g->title();
                room = w->width() - 16;
            }
            // Edits and lists end here, since they have no caption that could be cut off.
            if (caption.isEmpty())
                continue;
            checked << caption;
            QVERIFY2(w->fontMetrics().horizontalAdvance(caption) <= room, qPrintable(caption));
            // A widget reaching over its parent's edge would be clipped even if its caption fits
            // its own width.
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(caption));
            // A group box is not compared with its neighbours from this side; a captioned
            // neighbour still meets it as the other widget in its own turn.
            if (qobject_cast<QGroupBox *>(w))
                continue;
            // Siblings share their parent's coordinates, so their geometries can be compared
            // directly.
            for (QObject *o : w->parentWidget()->children()) {
                auto *other = qobject_cast<QWidget *>(o);
                if (other && other != w && other->isVisible())
                    QVERIFY2(!other->geometry().intersects(w->geometry()),
                             qPrintable(caption + QStringLiteral(" / ") + other->objectName()));
            }
        }
    }
    // Guards the loop itself: if the pages did not come up, nearly everything would be skipped and
    // the test would pass without having checked anything.
    QVERIFY(checked.size() >= 40);
    // The label for a first password must be among the captions seen in that state and absent in
    // the other.
    QCOMPARE(checked.contains(f.Label3->text()), password3 == QLatin1String("0"));
}

void tst_Settings::showModalLoadsTheMainWindowAndOpensOnTheStyleTab()
{
    set("password", "password3", QStringLiteral("0"));
    // Makes sure that the window found open at the end was opened by the call below.
    QVERIFY(!m.windowOpen());
    QString seen;
    std::optional<vex::test::ModalRunner> runner;
    // Must exist before the call, which blocks in the dialog's own loop. The callback gathers its
    // findings in a string, because a check macro inside it would leave the callback alone.
    runner.emplace([&](QDialog *d) {
        auto *f = qobject_cast<Form2 *>(d);
        seen = QStringLiteral("%1 %2 %3 %4").arg(d->objectName(), d->windowTitle())
                   .arg(f->SSTab1->currentIndex()).arg(f->firstPasswordState());
        // Ends the dialog's loop; without it the call below would not come back.
        d->close();
    });
    OpenSettingsCentreForFirstPassword();
    runner.reset();
    // The 4 is the page in front and the 1 is the first-password state, as a bool turned into
    // text.
    QCOMPARE(seen, QStringLiteral("Form2 设置 4 1"));
    QVERIFY(m.windowOpen());
    QVERIFY(m.window()->isVisible());
}

// ---- Password

void tst_Settings::firstPasswordIsStoredAsDigest()
{
    set("password", "password3", QStringLiteral("0"));
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    f.Text2->setText(QStringLiteral("geheim"));
    f.Text3->setText(QStringLiteral("geheim"));
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    const QString stored = get("password", "password2");
    QVERIFY(!stored.contains(QStringLiteral("geheim")));
    // The stored text begins with the name of its method, so a plain password can be told from a
    // digest.
    QVERIFY(stored.startsWith(QStringLiteral("PBKDF2-SHA256$")));
    QVERIFY(PasswordMatches(QStringLiteral("geheim"), stored));
    // Upper and lower case count as different.
    QVERIFY(!PasswordMatches(QStringLiteral("Geheim"), stored));
    QCOMPARE(get("password", "password3"), QStringLiteral("1"));
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("密码设置成功!")});
    QCOMPARE(boxes.boxes().last().icon, int(vex::vbInformation));
    QCOMPARE(boxes.boxes().last().title, QStringLiteral("修改密码"));
    QVERIFY(f.Text2->text().isEmpty() && f.Text3->text().isEmpty());

    // The window stays in its first-password state and sets another one.
    QVERIFY(f.firstPasswordState());
    f.Text2->setText(QStringLiteral("zwei"));
    f.Text3->setText(QStringLiteral("zwei"));
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    const QString second = get("password", "password2");
    QVERIFY(PasswordMatches(QStringLiteral("zwei"), second));
    // The first digest must have been replaced, not kept.
    QVERIFY(second != stored);
}

void tst_Settings::firstPasswordMismatchStoresNothing()
{
    set("password", "password3", QStringLiteral("0"));
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    f.Text2->setText(QStringLiteral("a"));
    f.Text3->setText(QStringLiteral("b"));
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("新密码两次输入不一致，请重试!")});
    // The restored settings hold no digest, so an empty value means that nothing was written.
    QCOMPARE(get("password", "password2"), QString());
    QCOMPARE(get("password", "password3"), QStringLiteral("0"));
}

void tst_Settings::emptyPasswordIsAPassword()
{
    set("password", "password2", PasswordDigest(QStringLiteral("old")));
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    // Text2 and Text3 stay empty. They match each other, so the change goes through with an empty
    // new password.
    f.Text1->setText(QStringLiteral("old"));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    const QString stored = get("password", "password2");
    // The digest of an empty password is itself not empty, so it cannot be confused with a key
    // that was never set.
    QVERIFY(!stored.isEmpty());
    QVERIFY(PasswordMatches(QString(), stored));
    QVERIFY(!PasswordMatches(QStringLiteral("old"), stored));
}

void tst_Settings::changingNeedsTheOldPassword()
{
    const QString old = PasswordDigest(QStringLiteral("old"));
    set("password", "password2", old);
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.Text1->setText(QStringLiteral("wrong"));
    f.Text2->setText(QStringLiteral("new"));
    f.Text3->setText(QStringLiteral("new"));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("旧密码不正确，请重试！！！！！")});
    QCOMPARE(boxes.boxes().last().icon, int(vex::vbExclamation));
    QCOMPARE(boxes.boxes().last().title, QStringLiteral("修改密码"));
    QCOMPARE(get("password", "password2"), old);
    // Asks the form for its focus widget, which works even if the test window is not the active
    // one.
    QCOMPARE(f.focusWidget(), f.Text1);
    // The wrong entry is selected, so that typing replaces it.
    QCOMPARE(f.Text1->selectedText(), QStringLiteral("wrong"));
}

void tst_Settings::passwordChangeNeedsMatchingEntriesAndStoresADigest()
{
    set("password", "password2", PasswordDigest(QStringLiteral("old")));
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    f.Text1->setText(QStringLiteral("old"));
    f.Text2->setText(QStringLiteral("new"));
    f.Text3->setText(QStringLiteral("neu"));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("新密码两次输入不一致，请重试!")});
    // A mismatch is found before anything is stored: the old password still fits.
    QVERIFY(PasswordMatches(QStringLiteral("old"), get("password", "password2")));

    // Correcting one box is enough, because a mismatch leaves the other two entries in place.
    f.Text3->setText(QStringLiteral("new"));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    // The recorder still holds the first report, so the newest one is looked at.
    QCOMPARE(boxes.prompts().last(), QStringLiteral("修改密码成功!"));
    const QString stored = get("password", "password2");
    QVERIFY(PasswordMatches(QStringLiteral("new"), stored));
    QVERIFY(!stored.contains(QStringLiteral("new")));
    QCOMPARE(get("password", "password3"), QStringLiteral("1"));
    QVERIFY(f.Text1->text().isEmpty() && f.Text2->text().isEmpty() && f.Text3->text().isEmpty());
}

void tst_Settings::passwordBoxesShowAStarForEachCharacter_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("old") << "Text1";
    QTest::newRow("new") << "Text2";
    QTest::newRow("again") << "Text3";
}

void tst_Settings::passwordBoxesShowAStarForEachCharacter()
{
    QFETCH(QString, box);
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    f.show();
    // The password fields are on this page and can take a click only when it is in front.
    f.SSTab1->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *edit = f.findChild<QLineEdit *>(box);
    QVERIFY(edit && edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    // The keys below go to whatever has the focus, and focus may arrive after the click, so the
    // test waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("geheim"));
    QCOMPARE(edit->text(), QStringLiteral("geheim"));
    // Six characters give six stars, while text() above still returns what was typed.
    QCOMPARE(edit->displayText(), QStringLiteral("******"));
}

void tst_Settings::passwordThatCannotBeStoredClosesTheWindow_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("changing"); // 修改 rather than 设置 of a first password
    QTest::addRow("read-only settings file") << "readonly" << false;
    QTest::addRow("settings file without the password section") << "noheader" << false;
    QTest::addRow("digest fails while setting") << "digest" << false;
    QTest::addRow("digest fails while checking the old password") << "digest" << true;
}

void tst_Settings::passwordThatCannotBeStoredClosesTheWindow()
{
    QFETCH(QString, fault);
    QFETCH(bool, changing);
    // The digest for the old password is made here, while digests still work; the failure is
    // switched on further down.
    if (changing)
        set("password", "password2", PasswordDigest(QStringLiteral("old")));
    else
        set("password", "password3", QStringLiteral("0"));
    // Kept for the last check: whichever fault is used, the stored password must come out as it
    // was.
    const QString before = get("password", "password2");
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    // The form is loaded and shown before the fault is put in place, since Form_Load stores
    // settings too and would itself stop at a read-only file.
    f.show();
    if (fault == QLatin1String("readonly"))
        makeReadOnly(vex::IniPath());
    // Without its header the password keys no longer belong to a section of that name, so there is
    // none to store into.
    if (fault == QLatin1String("noheader"))
        QVERIFY(replaceInFile(vex::IniPath(), "[password]\r\n", ""));
    // A named object, so the failure lasts through the click below. For the other faults it is
    // created with false and changes nothing.
    const PasswordDigestFailure digestFails(fault == QLatin1String("digest"));
    f.Text1->setText(QStringLiteral("old"));
    f.Text2->setText(QStringLiteral("x"));
    f.Text3->setText(QStringLiteral("x"));
    boxes.clear();
    QTest::mouseClick(changing ? f.Command2 : f.Command3, Qt::LeftButton);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("现在系统正忙，不能进行设置。你可以重启试一下！")});
    QVERIFY(!f.isVisible());
    // The header goes back in front of password1, the section's first key, because get could not
    // find password2 without it.
    if (fault == QLatin1String("noheader"))
        QVERIFY(replaceInFile(vex::IniPath(), "password1=", "[password]\r\npassword1="));
    QCOMPARE(get("password", "password2"), before);
}

void tst_Settings::digestFailureInTheOpenSettingsCentreIsReportedAndTheProgramGoesOn()
{
    set("password", "password3", QStringLiteral("0"));
    frmTest *w = m.loadWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Comes after the window is loaded, so that the failure meets the settings centre and not the
    // start-up.
    const PasswordDigestFailure digestFails(true);
    // The user, inside the settings centre's own loop: sets a password,
    // reads the report in a real box and clicks it away.
    QStringList seen;
    // The timer's handler acts as a small state machine: it waits for the centre, fills it in,
    // waits for the report, and is then done. Each step runs only when the expected window is the
    // active modal one.
    enum { AwaitCentre, AwaitReport, Done } state = AwaitCentre;
    QTimer user;
    QElapsedTimer sinceStart;
    sinceStart.start();
    connect(&user, &QTimer::timeout, this, [&] {
        // A way out of a hang: trigger() below blocks until the centre closes, so after 30 seconds
        // the handler closes the windows itself and leaves a note that makes the comparison fail.
        if (sinceStart.elapsed() > 30000) {
            seen << QStringLiteral("gave up waiting in state %1").arg(int(state));
            user.stop();
            // Modal windows can be nested, here a report above the centre; closing one brings up
            // the next.
            while (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (state == AwaitCentre) {
            auto *centre = qobject_cast<Form2 *>(modal);
            // Not open yet, or another window is in front; the next tick tries again.
            if (!centre || !centre->isVisible())
                return;
            centre->Text2->setText(QStringLiteral("geheim"));
            centre->Text3->setText(QStringLiteral("geheim"));
            // Set before the click is scheduled, so that the next tick looks for the report and
            // does not fill in the fields twice.
            state = AwaitReport;
            // The report's loop runs inside the click; a timer does not fire
            // again while its own handler runs, so the click comes after it.
            QTimer::singleShot(0, centre, [&seen, centre] {
                // Returns only after the report has been clicked away, which is why the note about
                // the centre comes after the report's text in seen.
                QTest::mouseClick(centre->Command3, Qt::LeftButton);
                seen << QStringLiteral("centre open after the report: %1").arg(centre->isVisible());
            });
            return;
        }
        if (state == AwaitReport) {
            auto *report = qobject_cast<QMessageBox *>(modal);
            if (!report || !report->isVisible())
                return;
            seen << report->text();
            state = Done;
            // Stopped before the click, so that no further tick runs while the boxes close.
            user.stop();
            QTest::mouseClick(report->buttons().constFirst(), Qt::LeftButton);
        }
    });
    user.start(10);
    // Blocks in the centre's loop until it closes; everything the handler does happens inside this
    // call.
    frm::menuSet(w)->trigger();
    // The order shows the course of events: first the report, then the centre, already closed when
    // the click returns.
    QCOMPARE(seen, QStringList({QStringLiteral("现在系统正忙，不能进行设置。你可以重启试一下！"),
                                QStringLiteral("centre open after the report: 0")}));
    QCOMPARE(get("password", "password3"), QStringLiteral("0"));
    // The program goes on: its window still answers.
    QVERIFY(w->isVisible());
    frm::text1(w)->setText(QStringLiteral("still here"));
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("still here"));
}

// ---- Window styles

void tst_Settings::presetStoresAndApplies_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qint32>("textColor");
    QTest::addColumn<qint32>("controlColor");
    QTest::addColumn<qint32>("buttonColor");
    QTest::addColumn<QString>("buttonPicture");
    QTest::addColumn<QString>("panelPicture");
    struct Row { const char *option, *caption; qint32 text, control, button; const char *buttonPicture, *panelPicture; };
    // Written out here instead of being read from ColorSchemePresets, so that a changed number or
    // file name in the table is noticed. Where a preset has separate control and button values, as
    // 浪漫 does, mixing up the two keys shows as well.
    const Row rows[] = {
        {"Option12", "系统", 14872060, 12768753, 12768753, "123.jpg", "123.jpg"},
        {"Option13", "青春", 16710110, 16313282, 16710110, "qingchun111.jpg", "qingchun.jpg"},
        {"Option14", "古典", 9547989, 6523072, 6523072, "gudian.jpg", "gudian.jpg"},
        {"Option15", "浪漫", 15399419, 14740216, 12634842, "BCG_009.JPG", "langmang.jpg"},
        {"Option16", "淡雅", 15269880, 13106416, 15269880, "danya.jpg", "danya.jpg"},
        {"Option17", "温馨", 11263727, 10079470, 11263727, "wenxin111.jpg", "wenxin.jpg"},
        {"Option18", "热情", 13159935, 10455000, 13159935, "reqing.jpg", "reqing.jpg"},
        {"Option19", "文静", 15394027, 14735586, 15394027, "wenjing.jpg", "wenjing.jpg"},
        {"Option20", "纯洁", 14351610, 11988981, 11988981, "dianya.jpg", "dianya.jpg"},
        {"Option21", "典雅", 15455975, 14200782, 14200782, "xxx1.jpg", "xxx1.jpg"},
        {"Option22", "NET式", 12497315, 10191471, 10191471, "congyu.jpg", "congyu.jpg"},
        {"Option23", "冰石", 14408368, 14537122, 14537122, "bingshi.jpg", "bingshi.jpg"},
        {"Option24", "瀑布", 14018272, 12373963, 12373963, "pubu.jpg", "pubu.jpg"},
        {"Option25", "XP式", 14267293, 13671291, 13671291, "nvhai.jpg", "nvhai.jpg"},
        {"Option26", "ME式", 14598816, 13607540, 13607540, "me.jpg", "me.jpg"},
        {"Option37", "草绿", 12712408, 8840121, 8840121, "cl.jpg", "cl.jpg"},
        {"Option38", "银色", 15196895, 15196896, 15196896, "xxx2.jpg", "xxx2.jpg"},
    };
    for (const Row &r : rows)
        QTest::addRow("%s", r.caption) << QString::fromUtf8(r.option) << QString::fromUtf8(r.caption) << r.text
                                       << r.control << r.button << QString::fromUtf8(r.buttonPicture)
                                       << QString::fromUtf8(r.panelPicture);
}

void tst_Settings::presetStoresAndApplies()
{
    QFETCH(QString, option);
    QFETCH(QString, caption);
    QFETCH(qint32, textColor);
    QFETCH(qint32, controlColor);
    QFETCH(qint32, buttonColor);
    QFETCH(QString, buttonPicture);
    QFETCH(QString, panelPicture);
    vex::ScriptedBoxes boxes;
    frmTest *w = m.loadWindow();
    Form2 f;
    // Connected before the load, so that the changes made in the form reach the main window.
    w->connectSettingsCentre(&f);
    f.Form_Load();
    QRadioButton *o = f.findChild<QRadioButton *>(option);
    QVERIFY2(o, qPrintable(option));
    QCOMPARE(o->text(), caption);
    // The change of state runs the preset's handler, which stores three keys and recolours the
    // window within this call.
    o->setChecked(true);
    QCOMPARE(get("文本背景颜色", "文本背景颜色"), QString::number(textColor));
    QCOMPARE(get("文本背景颜色", "控件背景颜色"), QString::number(controlColor));
    QCOMPARE(get("文本背景颜色", "按钮背景颜色"), QString::number(buttonColor));
    // Each key goes to its own kind of control: the text colour to the editor, the control colour
    // to the frames, the button colour to the buttons.
    QCOMPARE(base(frm::text1(w)), colour(textColor));
    QCOMPARE(window(frm::Frame1(w)), colour(controlColor));
    QCOMPARE(buttonFace(frm::Command1(w)), colour(buttonColor));
    QCOMPARE(frm::Command11(w)->property("Picture").toString(), buttonPicture);
    QCOMPARE(frm::Image2(w)->property("Picture").toString(), panelPicture);
    // AppFile takes forward slashes here and backslashes elsewhere, and both must lead to the same
    // folder.
    QVERIFY(QFile::exists(vex::AppFile(QStringLiteral("动画图片/ico/") + buttonPicture)));
    QVERIFY(QFile::exists(vex::AppFile(QStringLiteral("动画图片/ico/") + panelPicture)));
    QVERIFY(boxes.boxes().isEmpty());
}

void tst_Settings::reopeningSelectsThePresetAgain()
{
    vex::ScriptedBoxes boxes;
    vex::ScriptedDialogs dialogs;
    frmTest *w = m.loadWindow();
    {
        Form2 f;
        w->connectSettingsCentre(&f);
        f.Form_Load();
        f.Option15->setChecked(true); // 浪漫
        // Queued before the click on Command5, which opens the colour dialog and takes the answer
        // at once.
        dialogs.queueColor(QColor(1, 2, 3));
        QTest::mouseClick(f.Command5, Qt::LeftButton);
        // Command5 only puts the colour into the Colour box; Command7 stores it as the text colour
        // and applies it.
        QTest::mouseClick(f.Command7, Qt::LeftButton);
        QCOMPARE(base(frm::text1(w)), QColor(1, 2, 3));
        // The number is 1 + 2 * 256 + 3 * 65536 = 197121.
        QCOMPARE(get("文本背景颜色", "文本背景颜色"), QString::number(ColorValue(QColor(1, 2, 3))));
        // The control colour is untouched, and it is what the next opening recognises the preset
        // by.
        QCOMPARE(get("文本背景颜色", "控件背景颜色"), QStringLiteral("14740216"));
    }
    Form2 again;
    w->connectSettingsCentre(&again);
    again.Form_Load();
    QCOMPARE(checkedPresets(again), QStringList{QStringLiteral("浪漫")});
    // Marking the preset during the load runs its handler, so the preset's own text colour
    // replaces the custom 197121.
    QCOMPARE(get("文本背景颜色", "文本背景颜色"), QStringLiteral("15399419"));
    QCOMPARE(again.Colour->text(), QString::number(ColorValue(QColor(1, 2, 3)))); // as read before the preset ran
    QCOMPARE(again.Colourpreview->palette().color(QPalette::Window), QColor(1, 2, 3));
}

void tst_Settings::theOpenedCentreShowsTheEditorColourAndRecoloursTheWindow_data()
{
    QTest::addColumn<bool>("firstPassword"); // opened by the start-up chain, or by 设置选项
    QTest::newRow("设置选项") << false;
    QTest::newRow("first password") << true;
}

void tst_Settings::theOpenedCentreShowsTheEditorColourAndRecoloursTheWindow()
{
    QFETCH(bool, firstPassword);
    set("password", "password3", firstPassword ? QStringLiteral("0") : QStringLiteral("1"));
    vex::ScriptedBoxes boxes;
    vex::ScriptedDialogs dialogs;
    frmTest *w = m.loadWindow();
    // The colour is put straight into the editor's palette and not into the settings file, so the
    // swatch can match only if the centre reads it from the editor.
    QPalette editor = frm::text1(w)->palette();
    editor.setColor(QPalette::Base, QColor(10, 20, 30));
    frm::text1(w)->setPalette(editor);
    QColor swatch;
    std::optional<vex::test::ModalRunner> runner;
    runner.emplace([&](QDialog *d) {
        auto *f = qobject_cast<Form2 *>(d);
        // Read first, because the preset chosen next recolours the editor.
        swatch = f->Colourpreview->palette().color(QPalette::Window);
        f->Option14->setChecked(true); // 古典
        dialogs.queueColor(QColor(1, 2, 3));
        QTest::mouseClick(f->Command5, Qt::LeftButton);
        QTest::mouseClick(f->Command7, Qt::LeftButton);
        d->close();
    });
    // The two ways of opening the centre must connect it to the window alike; both calls block
    // until the callback closes the dialog.
    if (firstPassword)
        OpenSettingsCentreForFirstPassword();
    else
        frm::menuSet(w)->trigger();
    runner.reset();
    QCOMPARE(swatch, QColor(10, 20, 30));
    // The control colour of 古典, chosen inside the dialog, has reached the window.
    QCOMPARE(window(frm::Frame1(w)), colour(6523072));
    QCOMPARE(frm::Command11(w)->property("Picture").toString(), QStringLiteral("gudian.jpg"));
    QCOMPARE(base(frm::File2(w)), colour(9547989));
    QCOMPARE(base(frm::text1(w)), QColor(1, 2, 3)); // only the editor takes the custom text colour at once
    QVERIFY2(boxes.boxes().isEmpty(), qPrintable(boxes.prompts().join(QLatin1Char('|'))));
}

void tst_Settings::customColoursClearOnlyTheFirstFourMarks()
{
    vex::ScriptedBoxes boxes;
    frmTest *w = m.loadWindow();
    Form2 f;
    w->connectSettingsCentre(&f);
    f.Form_Load();
    // The fifth preset, so it is not among the first four (系统, 青春, 古典, 浪漫) whose marks a custom
    // colour clears.
    f.Option16->setChecked(true); // 淡雅
    f.Colour->setText(QStringLiteral("255"));
    QTest::mouseClick(f.Command6, Qt::LeftButton);
    // The mark stays although the stored control colour no longer belongs to this preset.
    QCOMPARE(checkedPresets(f), QStringList{QStringLiteral("淡雅")});
    QCOMPARE(get("文本背景颜色", "控件背景颜色"), QStringLiteral("255"));
    QCOMPARE(window(frm::Frame4(w)), QColor(255, 0, 0));

    // The fourth preset, the last one whose mark is cleared.
    f.Option15->setChecked(true); // 浪漫
    f.Colour->setText(QStringLiteral("65280"));
    // Command8 stores the button colour, as Command6 above stores the control colour.
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    QCOMPARE(checkedPresets(f), QStringList());
    QCOMPARE(get("文本背景颜色", "按钮背景颜色"), QStringLiteral("65280"));
    QCOMPARE(buttonFace(frm::Command31(w)), QColor(0, 255, 0));
    // A custom button colour keeps the pictures of the last preset.
    QCOMPARE(frm::Command31(w)->property("Picture").toString(), QStringLiteral("BCG_009.JPG"));

    // The preset's control colour is still stored: reopening marks it again,
    // until a custom control colour replaces it.
    {
        Form2 again;
        w->connectSettingsCentre(&again);
        again.Form_Load();
        QCOMPARE(checkedPresets(again), QStringList{QStringLiteral("浪漫")});
        // 255 is no preset's control colour, so the opening below finds nothing to mark.
        again.Colour->setText(QStringLiteral("255"));
        QTest::mouseClick(again.Command6, Qt::LeftButton);
    }
    Form2 custom;
    w->connectSettingsCentre(&custom);
    custom.Form_Load();
    QCOMPARE(checkedPresets(custom), QStringList());
}

void tst_Settings::chosenColourShowsAndConvertsToWebColour()
{
    vex::ScriptedBoxes boxes;
    vex::ScriptedDialogs dialogs;
    Form2 f;
    f.Form_Load();
    dialogs.queueColor(QColor(255, 0, 0));
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    QCOMPARE(dialogs.colorRequests(), 1);
    // Pure red as a number is 255, since red is the lowest byte.
    QCOMPARE(f.Colour->text(), QStringLiteral("255"));
    QCOMPARE(f.Colourpreview->palette().color(QPalette::Window), QColor(255, 0, 0));
    QTest::mouseClick(f.Command9, Qt::LeftButton);
    // Web colours put red first, so the bytes come out in reverse: 255 becomes FF, 00, 00.
    QCOMPARE(f.Text7->text(), QStringLiteral("#FF0000"));
}

void tst_Settings::cancelledColourDialogChangesNothing()
{
    vex::ScriptedDialogs dialogs; // nothing queued: cancel
    Form2 f;
    f.Form_Load();
    // Noted after the load, which fills the box and the swatch itself.
    const QString before = f.Colour->text();
    const QColor swatch = f.Colourpreview->palette().color(QPalette::Window);
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    QCOMPARE(f.Colour->text(), before);
    QCOMPARE(f.Colourpreview->palette().color(QPalette::Window), swatch);
}

void tst_Settings::typedTextIsStoredAndResetByTheScheme()
{
    vex::ScriptedBoxes boxes;
    frmTest *w = m.loadWindow();
    Form2 f;
    w->connectSettingsCentre(&f);
    f.Form_Load();
    f.Colour->setText(QStringLiteral("abc"));
    // Runs while the box is up, the one moment at which the bad text is in the file; once the box
    // is answered, the reset overwrites it.
    boxes.onBox = [](const vex::RecordedBox &) {
        // The scheme reports before it resets: the typed text was stored.
        QCOMPARE(Fx::get("文本背景颜色", "控件背景颜色"), QStringLiteral("abc"));
    };
    // Stores the text as the control colour without looking at it; the scheme, which runs next, is
    // what finds that it is no number.
    QTest::mouseClick(f.Command6, Qt::LeftButton);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("你设置的背景颜色不合法，系统无法调用。现在将恢复最初设置！")});
    QCOMPARE(get("文本背景颜色", "文本背景颜色"), QStringLiteral("&H80000005"));
    // All three colour keys go back to system colours, although only this one was bad.
    QCOMPARE(get("文本背景颜色", "控件背景颜色"), QStringLiteral("&H8000000F"));
    QCOMPARE(get("文本背景颜色", "按钮背景颜色"), QStringLiteral("&H8000000F"));
}

void tst_Settings::typedTextTheFileCannotHoldIsRefused()
{
    vex::ScriptedBoxes boxes;
    Form2 f;
    f.Form_Load();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QString before = get("文本背景颜色", "文本背景颜色");
    QTest::mouseClick(f.Colour, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), f.Colour);
    // The character lies outside GBK, so the settings file cannot hold it. It is sent as a key
    // event with its text, because it takes two QChars and no single key stands for it.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\U0001F600"));
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QTest::mouseClick(f.Command7, Qt::LeftButton);
    // The report names the field by its caption, and the key keeps its old value, so nothing is
    // stored in a damaged form.
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("设置没有能保存！“颜色数值”里有设置文件不能保存的字符。")});
    QCOMPARE(get("文本背景颜色", "文本背景颜色"), before);
}

// ---- Colour scheme on the main window

void tst_Settings::systemPresetColoursControlsAndPutsPicturesOnButtons()
{
    vex::ScriptedBoxes boxes;
    frmTest *w = m.loadWindow();
    // Noted before the scheme runs, for the check that this button keeps its own colour.
    const QColor designedFace = buttonFace(frm::Command5(w));
    set("文本背景颜色", "文本背景颜色", QStringLiteral("14872060"));
    set("文本背景颜色", "控件背景颜色", QStringLiteral("12768753"));
    set("文本背景颜色", "按钮背景颜色", QStringLiteral("12768753"));
    // Applies the stored keys directly, without a settings centre in between.
    ApplyColorScheme(w->colorSchemeTargets());
    for (QWidget *c : std::initializer_list<QWidget *>{frm::text1(w), frm::File1(w), frm::File2(w), frm::Combo1(w), frm::Combo3(w), frm::File3(w), frm::Combo2(w)})
        QCOMPARE(base(c), colour(14872060));
    for (QWidget *c : std::initializer_list<QWidget *>{frm::Frame1(w), frm::Frame6(w), frm::SSTab1(w), frm::Toolbar1(w), frm::Label1(w), frm::Picture9(w), frm::asPopup11(w)})
        QCOMPARE(window(c), colour(12768753));
    // Text5 is an edit, yet its background takes the control colour, unlike the edits and lists
    // above.
    QCOMPARE(base(frm::Text5(w)), colour(12768753));
    int pictured = 0;
    for (int i = 1; i <= 31; ++i) {
        auto *b = w->findChild<QPushButton *>(QStringLiteral("Command%1").arg(i));
        QVERIFY(b);
        // The picture is the button's face, not an icon beside its caption.
        auto *g = qobject_cast<GraphicalButton *>(b);
        // Adds 1 when everything holds: the picture's name is recorded, the button really has a
        // picture, and no icon is set in its place.
        pictured += b->property("Picture").toString() == QLatin1String("123.jpg") && g && !g->picture().isNull()
                    && b->icon().isNull();
    }
    QCOMPARE(pictured, 31);
    for (QLabel *image : {frm::Image1(w), frm::Image2(w), frm::Image3(w), frm::Image4(w)})
        QCOMPARE(image->property("Picture").toString(), QStringLiteral("123.jpg"));
    QCOMPARE(buttonFace(frm::Command26(w)), colour(12768753));
    QCOMPARE(buttonFace(frm::Command5(w)), designedFace); // a picture, but its own colour
    QVERIFY(boxes.boxes().isEmpty());
}

void tst_Settings::schemeCustomButtonColourKeepsPictures()
{
    vex::ScriptedBoxes boxes;
    frmTest *w = m.loadWindow();
    set("文本背景颜色", "按钮背景颜色", QStringLiteral("6523072")); // 古典
    set("文本背景颜色", "控件背景颜色", QStringLiteral("6523072"));
    set("文本背景颜色", "文本背景颜色", QStringLiteral("9547989"));
    // This first run puts the pictures on the buttons; without it there would be none to keep.
    ApplyColorScheme(w->colorSchemeTargets());
    set("文本背景颜色", "按钮背景颜色", QStringLiteral("255"));
    ApplyColorScheme(w->colorSchemeTargets());
    QCOMPARE(buttonFace(frm::Command1(w)), QColor(255, 0, 0));
    // 255 belongs to no preset, so there is no picture to go with it and the last one stays.
    QCOMPARE(frm::Command1(w)->property("Picture").toString(), QStringLiteral("gudian.jpg"));
    QCOMPARE(frm::Image4(w)->property("Picture").toString(), QStringLiteral("gudian.jpg"));
    QVERIFY(boxes.boxes().isEmpty());
}

void tst_Settings::schemeResetValuesUseSystemColours()
{
    vex::ScriptedBoxes boxes;
    frmTest *w = m.loadWindow(); // the shipped file holds the reset values
    ApplyColorScheme(w->colorSchemeTargets());
    const QPalette pal = QGuiApplication::palette();
    QCOMPARE(base(frm::text1(w)), pal.color(QPalette::Base));
    QCOMPARE(window(frm::Frame2(w)), pal.color(QPalette::Button));
    QCOMPARE(buttonFace(frm::Command2(w)), pal.color(QPalette::Button));
    // The property was never set, which shows that system colours bring no picture with them.
    QVERIFY(!frm::Command2(w)->property("Picture").isValid());
    QVERIFY(boxes.boxes().isEmpty());
}

void tst_Settings::schemeMissingPictureStopsAndResets()
{
    vex::ScriptedBoxes boxes;
    frmTest *w = m.loadWindow();
    // Removed after the window is loaded, so that the missing file is met by the scheme run below.
    QVERIFY(QFile::remove(vex::AppFile(QStringLiteral("动画图片\\ico\\gudian.jpg"))));
    set("文本背景颜色", "文本背景颜色", QStringLiteral("9547989"));
    set("文本背景颜色", "控件背景颜色", QStringLiteral("6523072"));
    set("文本背景颜色", "按钮背景颜色", QStringLiteral("6523072"));
    ApplyColorScheme(w->colorSchemeTargets());
    // Text and control colours are applied before the pictures, so both are in place when the
    // missing file stops the run.
    QCOMPARE(base(frm::File2(w)), colour(9547989));
    QCOMPARE(window(frm::Frame5(w)), colour(6523072));
    // The run stopped at the picture, so no button got one.
    QVERIFY(!frm::Command11(w)->property("Picture").isValid());
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("你设置的背景颜色不合法，系统无法调用。现在将恢复最初设置！")});
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbCritical));
    QCOMPARE(boxes.boxes().first().buttons, int(vex::vbOKCancel));
    QCOMPARE(get("文本背景颜色", "文本背景颜色"), QStringLiteral("&H80000005"));
    QCOMPARE(get("文本背景颜色", "控件背景颜色"), QStringLiteral("&H8000000F"));
    QCOMPARE(get("文本背景颜色", "按钮背景颜色"), QStringLiteral("&H8000000F"));
    QCOMPARE(base(frm::File2(w)), colour(9547989)); // the reset is applied next time
    // Other tests need a picture of this name. A copy of another one will do, since they compare
    // with whatever the file holds.
    QVERIFY(QFile::copy(vex::AppFile(QStringLiteral("动画图片\\ico\\cl.jpg")), vex::AppFile(QStringLiteral("动画图片\\ico\\gudian.jpg"))));
}

void tst_Settings::controlColourThatIsNoNumberIsReportedAndReset()
{
    vex::ScriptedBoxes boxes;
    frmTest *w = m.loadWindow();
    set("文本背景颜色", "文本背景颜色", QStringLiteral("255"));
    set("文本背景颜色", "控件背景颜色", QStringLiteral("abc"));
    ApplyColorScheme(w->colorSchemeTargets());
    // The text colour is applied before the control colour is read, so it takes effect despite the
    // bad value.
    QCOMPARE(base(frm::text1(w)), QColor(255, 0, 0));
    QCOMPARE(boxes.prompts().size(), 1);
    QCOMPARE(get("文本背景颜色", "控件背景颜色"), QStringLiteral("&H8000000F"));
}

void tst_Settings::schemePaintsListsAndButtons_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("atStart"); // stored before the window loads, or chosen in the settings centre
    QTest::newRow("古典 chosen") << "古典" << false;
    QTest::newRow("青春 chosen") << "青春" << false; // a button picture of its own, smaller than the buttons
    QTest::newRow("草绿 chosen") << "草绿" << false;
    QTest::newRow("古典 at start") << "古典" << true;
}

void tst_Settings::schemePaintsListsAndButtons()
{
    QFETCH(QString, preset);
    QFETCH(bool, atStart);
    // Points into the preset table, which outlives the test.
    const ColorSchemePreset *p = nullptr;
    for (const ColorSchemePreset &c : ColorSchemePresets())
        if (c.caption == preset)
            p = &c;
    QVERIFY(p);
    vex::ScriptedBoxes boxes;
    // Stored before the window is loaded, so that the window's own start applies the colours and
    // no settings centre is involved.
    if (atStart) {
        set("文本背景颜色", "文本背景颜色", QString::number(p->textColor));
        set("文本背景颜色", "控件背景颜色", QString::number(p->controlColor));
        set("文本背景颜色", "按钮背景颜色", QString::number(p->buttonColor));
    }
    frmTest *w = m.loadWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (!atStart) {
        Form2 f;
        w->connectSettingsCentre(&f);
        f.Form_Load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QRadioButton *o = f.presetOption(*p);
        // A real click on the round mark, where the other tests set the state directly.
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
        QVERIFY(o->isChecked());
    }
    QVERIFY2(boxes.boxes().isEmpty(), qPrintable(boxes.prompts().join(QLatin1Char('|'))));

    const QColor text = colour(p->textColor);
    // Loaded from the same file the buttons use, so that the pixels can be compared one by one.
    const QImage picture(vex::AppFile(QStringLiteral("动画图片\\ico\\") + p->buttonPicture));
    QVERIFY(!picture.isNull());
    // One page of the effect bar: its index, the list on it and the buttons beside the list.
    struct Tab { int index; QListWidget *list; QList<QPushButton *> buttons; };
    const Tab tabs[] = {
        {0, frm::File3(w), {frm::Command5(w), frm::Command6(w), frm::Command7(w), frm::Command8(w), frm::Command9(w), frm::Command10(w)}},
        {2, frm::File1(w), {frm::Command15(w), frm::Command16(w), frm::Command17(w), frm::Command18(w), frm::Command19(w), frm::Command20(w)}},
        {1, frm::File2(w), {frm::Command25(w), frm::Command12(w), frm::Command24(w), frm::Command23(w), frm::Command26(w), frm::Command22(w)}},
    };
    for (const Tab &t : tabs) {
        clickTab(w, t.index);
        checkListPaintedIn(t.list, text);
        // Covers clickTab as well. A failed macro there returned from that helper alone, and later
        // checks on the wrong page would only add misleading failures.
        if (QTest::currentTestFailed())
            return;
        checkButtonFaces(t.buttons, picture);
        if (QTest::currentTestFailed())
            return;
    }
    // The buttons outside the effect bar's pages. With the eighteen above and the six below, these
    // seven make up all 31.
    checkButtonFaces({frm::Command31(w), frm::Command2(w), frm::Command4(w), frm::Command1(w), frm::Command21(w), frm::Command3(w), frm::Command30(w)}, picture);
    if (QTest::currentTestFailed())
        return;
    // The browser bar's buttons, as they show during a preview.
    frm::Frame8(w)->show();
    // Frame8 is shown by hand, as no preview runs here, and hidden again afterwards.
    checkButtonFaces({frm::Command14(w), frm::Command11(w), frm::Command13(w), frm::Command27(w), frm::Command29(w), frm::Command28(w)}, picture);
    frm::Frame8(w)->hide();
}

// ---- Launcher entries

void tst_Settings::eachButtonGetsItsDesktopEntry()
{
    QTemporaryDir dir;
    // Uses a folder of its own and a made-up program path, so the expected lines can be written
    // out in full.
    RegisterBrowserButtons(dir.path(), QStringLiteral("/opt/vexaly"));
    const QString main = readAll(dir.filePath(QStringLiteral("vexaly-brolvex.desktop")));
    QVERIFY(main.startsWith(QStringLiteral("[Desktop Entry]\n")));
    // The line breaks on both sides make this match a whole line and not part of a longer one.
    QVERIFY(main.contains(QStringLiteral("\nType=Application\n")));
    QVERIFY(main.contains(QStringLiteral("\nName=Vexaly\n")));
    QVERIFY(main.contains(QStringLiteral("\nExec=\"/opt/vexaly/brolvex\"\n")));
    QVERIFY(main.contains(QStringLiteral("\nPath=/opt/vexaly\n")));
    QVERIFY(main.contains(QStringLiteral("\nIcon=/opt/vexaly/system/1.png\n")));
    const QString color = readAll(dir.filePath(QStringLiteral("vexaly-color.desktop")));
    QVERIFY(color.contains(QStringLiteral("\nName=屏幕取色\n")));
    QVERIFY(color.contains(QStringLiteral("\nExec=\"/opt/vexaly/color\"\n")));
    QVERIFY(color.contains(QStringLiteral("\nIcon=/opt/vexaly/system/4.png\n")));
    const QString home = readAll(dir.filePath(QStringLiteral("vexaly-ostrel.desktop")));
    QVERIFY(home.contains(QStringLiteral("\nName=Orrisway主页\n")));
    // This program lies in the system subfolder, unlike the other two, and the quoted path must
    // include it.
    QVERIFY(home.contains(QStringLiteral("\nExec=\"/opt/vexaly/system/ostrel\"\n")));
    QVERIFY(home.contains(QStringLiteral("\nIcon=/opt/vexaly/system/2.png\n")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

void tst_Settings::entryIconsArePicturesTheDesktopShows()
{
    QTemporaryDir dir;
    // The real program folder this time, because the icon files named in the entries are opened
    // below.
    RegisterBrowserButtons(dir.path(), vex::AppPath());
    const QStringList entries = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(entries.size(), 3);
    for (const QString &entry : entries) {
        const QStringList lines = readAll(dir.filePath(entry)).split(QLatin1Char('\n'));
        // Each entry names a normal and a hot icon. The X- prefix marks a key as an extension in
        // the desktop entry format.
        for (const QString &key : {QStringLiteral("Icon="), QStringLiteral("X-Vexaly-HotIcon=")}) {
            const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.startsWith(key); });
            // Checked before the iterator is used; a missing key would otherwise be read past the
            // end of the list.
            QVERIFY2(line != lines.cend(), qPrintable(entry + key));
            const QString icon = line->mid(key.size());
            // The freedesktop icon formats, by name and by content.
            QVERIFY2(icon.endsWith(QLatin1String(".png")), qPrintable(icon));
            QImageReader reader(icon);
            // Without this the reader goes by the file's ending first, and a picture of another
            // kind renamed to .png might not be noticed.
            reader.setDecideFormatFromContent(true);
            QCOMPARE(reader.format(), QByteArray("png"));
            const QImage picture = reader.read();
            QVERIFY2(!picture.isNull(), qPrintable(icon));
            QVERIFY(picture.width() >= 16 && picture.width() == picture.height());
        }
    }
}

// Two levels of escaping apply to a quoted path: the quoting puts a backslash before a quote,
// backtick, dollar or backslash, and the entry's string rule then doubles each backslash. A dollar
// sign thus becomes two backslashes and the dollar.
void tst_Settings::execLineQuotesAnyPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("exec");
    QTest::newRow("chinese and blanks") << "/home/u/我的 程序" << "Exec=\"/home/u/我的 程序/color\"";
    QTest::newRow("shell characters") << "/x/a\"b$c`d" << "Exec=\"/x/a\\\\\"b\\\\$c\\\\`d/color\"";
    // One backslash becomes two by quoting and four by the string rule; the C++ literal doubles
    // them once more.
    QTest::newRow("backslash") << "/x/a\\b" << "Exec=\"/x/a\\\\\\\\b/color\"";
    // A single percent sign would start a field code, so it is written twice.
    QTest::newRow("percent") << "/x/100%" << "Exec=\"/x/100%%/color\"";
}

void tst_Settings::execLineQuotesAnyPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, exec);
    // The second entry, the one for the color program, which explains the end of the expected
    // paths.
    const QString text = DesktopEntryText(BrowserToolbarButtons().at(1), folder);
    // Compared as a whole line, so that stray characters before or after the quotes fail too.
    QVERIFY2(text.split(QLatin1Char('\n')).contains(exec), qPrintable(text));
}

void tst_Settings::unwritableFolderWritesNothing()
{
    QTemporaryDir dir;
    // An ordinary file stands where a folder is needed, so file/applications cannot be created
    // whatever permissions the user has.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    vex::ScriptedBoxes boxes;
    RegisterBrowserButtons(dir.filePath(QStringLiteral("file/applications")), QStringLiteral("/opt/vexaly"));
    // Neither a folder nor an entry was left behind, and the failure is not reported to the user.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("file")});
    QVERIFY(boxes.boxes().isEmpty());

    // The settings centre opens as usual.
    setBrowserButtonsFolder(dir.filePath(QStringLiteral("file/applications")));
    Form2 f;
    f.Form_Load();
    // Set back right after the load, because later tests expect the entries in the shared folder.
    setBrowserButtonsFolder(m_entries.path());
    QVERIFY(boxes.boxes().isEmpty());
}

void tst_Settings::openingWritesTheEntriesEveryTime()
{
    // Removes the folder itself and not just its files, so the load has to create it again.
    QDir(m_entries.path()).removeRecursively();
    {
        Form2 f;
        f.Form_Load();
    }
    const QString path = QDir(m_entries.path()).filePath(QStringLiteral("vexaly-ostrel.desktop"));
    const QString first = readAll(path);
    QVERIFY(first.contains(QStringLiteral("Exec=\"") + vex::AppPath() + QStringLiteral("/system/ostrel\"")));
    // Deleted between two loads, so the file read at the end can only come from the second one.
    QFile::remove(path);
    Form2 again;
    again.Form_Load();
    QCOMPARE(readAll(path), first);
}

int main(int argc, char **argv)
{
    // Has to run before the application object exists, since web engine preparation comes too late
    // afterwards.
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    // A fixed style keeps the pixel and layout checks independent of the desktop the tests run on.
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_Settings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
