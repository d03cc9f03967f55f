// The search window: searching a fixture category, picking, previewing in
// the real web view, copying, and ending while a search runs.

#include "tests/support/threads.h"
#include "tassomyfixture.h"
#include "tests/support/testfiles.h"
#include "tests/support/desktopdoubles.h"

#include "search/Tassomy/browser.h"
#include "search/Tassomy/form1.h"
#include "search/Tassomy/hitlist.h"
#include "common/previewfile.h"

#include "common/moduleini.h"
#include "platform/clipboard.h"
#include "platform/gbk.h"
#include "platform/msgbox.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QHeaderView>
#include <QTableWidget>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace tassomy;
using tassomy::test::SearchFolder;

namespace {

QStringList hitNames(const Form1 &form)
{
    QStringList names;
    for (int i = 0; i < form.ListView1->rowCount(); ++i)
        names << form.ListView1->item(i, 0)->text();
    return names;
}

using vex::test::readAll;


// 16384 empty effects 00000.htm and up in the category 时间特效: "htm" makes
// a search of 32767 hits that takes many turns of the event loop.
bool makeBigCategory(const SearchFolder &folder)
{
    // The folder already exists, as the fixture makes one for each category; opening the files
    // would fail otherwise. 16384 names found in both passes would make 32768 hits, one more than
    // the list takes.
    const QString root = folder.category(QStringLiteral("时间"));
    for (int i = 0; i < 16384; ++i) {
        // Five digits with leading zeros, 7 giving 00007.htm, so that order by name is order by
        // number.
        QFile f(root + QStringLiteral("/%1.htm").arg(i, 5, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

// The window as the screen has it, that is as it was last painted.
QImage onScreen(QWidget *window)
{
    // Takes the picture from the screen instead of asking the widgets to paint, which could draw
    // rows the user has not been shown yet.
    return window->screen()->grabWindow(window->winId()).toImage();
}

// Whether anything dark (text) is drawn in the part of the window's picture
// that child's rect covers (in child's coordinates).
bool hasInk(const QImage &picture, const QWidget *child, const QRect &rect)
{
    // Moves the rect into window coordinates and cuts it to the picture, since pixel must not be
    // asked outside it. A child lying beyond the edge gives an empty area and so no ink.
    const QRect area = QRect(child->mapTo(child->window(), rect.topLeft()), rect.size()).intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 100)
                return true;
    return false;
}

// Clicks on the viewport, as that is the part of an item view that gets the mouse events. A
// missing row fails the QVERIFY, which returns from this helper but not from the calling test.
void clickHit(Form1 &form, int row)
{
    const auto item = form.ListView1->item(row, 0);
    QVERIFY(item);
    const QPoint at = form.ListView1->visualItemRect(item).center();
    QTest::mouseClick(form.ListView1->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

// init gives each test function a fresh folder, box recorder and set of effects, so a test may
// change or delete files freely. A click on CmdSearch comes back when the search has ended, though
// events are handled meanwhile. The outcome can therefore be checked on the next line, while what
// happens during a search is tested from onFileLooked or from timers.
class tst_TassomyForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithItsDefaults();
    void keywordSearchListsTheMatchingFilesOfEachPass_data();
    void keywordSearchListsTheMatchingFilesOfEachPass();
    void emptyKeywordDoesNothing();
    void keptHitsFollowTheNewOnes();
    void failedSearchSaysSoAndKeepsWhatWasFound_data();
    void failedSearchSaysSoAndKeepsWhatWasFound();
    void hitLimitEndsTheSearch();
    void searchCannotStartWhileOneRuns();
    void closingEndsTheSearch();

    void pickLoadsThePreviewedHit();
    void pickLoadsAHitOfASubfolder();
    void pickOfANonRichTextHitKeepsTheCode();
    void clickOnAnEmptyListPreviewsTheCode();
    void previewWritesGbkAndShowsThePageInItsWindow();
    void copyPutsTheCodeOnTheClipboard();
    void helpAndAboutButtonsShowTheirBoxes();

    void hitsAndCounterShowWhileTheSearchRuns();
    void closingMidSearchEndsTheWalkAtOnce();

private:
    // A category 最新特效 (folder 4.0) of a few effects and other files.
    void makeFixture();
    std::unique_ptr<Form1> loadedForm();
    // Shown, with "htm" over a category of 16384 effects: a search of 32767
    // hits that takes many turns of the event loop. Null on failure.
    std::unique_ptr<Form1> shownFormReadyForTheBigSearch();

    // Declared before the boxes, so it is destroyed after them; cleanup resets the two in the same
    // order.
    std::unique_ptr<SearchFolder> m_folder;
    std::unique_ptr<vex::ScriptedBoxes> m_boxes;
};

void tst_TassomyForm::init()
{
    m_folder = std::make_unique<SearchFolder>();
    QVERIFY(m_folder->isValid());
    m_boxes = std::make_unique<vex::ScriptedBoxes>();
    // pnod is the key of the start permit. It is set here so that the tests do not depend on the
    // number in the shipped settings file.
    WriteIniValue(m_folder->iniPath(), QStringLiteral("自动备份"), QStringLiteral("pnod"), QStringLiteral("1"));
    makeFixture();
}

void tst_TassomyForm::cleanup()
{
    m_boxes.reset();
    m_folder.reset();
}

// Six files that keywords can tell apart: a digit in one name, brackets in another, an upper-case
// extension, a plain text file and a file in a subfolder. Counts in the tests, such as the 12
// looks of a two-pass search, rest on these six.
void tst_TassomyForm::makeFixture()
{
    const QString root = m_folder->category(QStringLiteral("4.0"));
    QVERIFY(SearchFolder::writeEffect(root + QStringLiteral("/a背景.htm"), QStringLiteral("<p>a</p>")));
    QVERIFY(SearchFolder::writeEffect(root + QStringLiteral("/b-file1.htm"), QStringLiteral("<p>b</p>")));
    QVERIFY(SearchFolder::writeEffect(root + QStringLiteral("/c.HTM"), QStringLiteral("<p>c</p>")));
    QVERIFY(SearchFolder::writeBytes(root + QStringLiteral("/d背景.txt"), vex::toGbk(QStringLiteral("纯文本 d"))));
    QVERIFY(SearchFolder::writeEffect(root + QStringLiteral("/e[x].htm"), QStringLiteral("<p>e</p>")));
    QVERIFY(SearchFolder::writeEffect(root + QStringLiteral("/sub/f背景.htm"), QStringLiteral("<p>f</p>")));
}

std::unique_ptr<Form1> tst_TassomyForm::shownFormReadyForTheBigSearch()
{
    if (!makeBigCategory(*m_folder))
        return nullptr;
    auto form = loadedForm();
    if (!form)
        return nullptr;
    form->show();
    // The tests using this form grab the screen, so the window has to be really up before it is
    // handed out.
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    form->Combo1->setCurrentIndex(form->Combo1->findText(QStringLiteral("时间特效")));
    form->Text1->setText(QStringLiteral("htm"));
    return form;
}

std::unique_ptr<Form1> tst_TassomyForm::loadedForm()
{
    // Constructing the form does not load it; a Form_Load that answers false gives null here.
    auto form = std::make_unique<Form1>();
    if (!form->Form_Load())
        return nullptr;
    return form;
}

void tst_TassomyForm::startsWithItsDefaults()
{
    auto form = loadedForm();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Vexaly---Tassomy"));
    QCOMPARE(form->Combo1->currentText(), QStringLiteral("最新特效"));
    QStringList names;
    for (int i = 0; i < form->Combo1->count(); ++i)
        names << form->Combo1->itemText(i);
    QCOMPARE(names.size(), 11);
    QVERIFY(!names.contains(QStringLiteral("娱乐特效")));
    QCOMPARE(names.last(), QStringLiteral("其它特效"));
    QVERIFY(form->Check2->isChecked());
    QCOMPARE(form->ListView1->horizontalHeaderItem(0)->text(), QStringLiteral("文件名称"));
    QCOMPARE(form->hitIndex(), 1);
    form->show();
    QCOMPARE(form->Panels(1)->width(), vex::twips(1500));
    QCOMPARE(form->Panels(2)->width(), form->width() - vex::twips(3000));
    // The web view waits for the first preview.
    QVERIFY(!form->previewWindow());
}

void tst_TassomyForm::keywordSearchListsTheMatchingFilesOfEachPass_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("hits");

    const QString a = QStringLiteral("a背景.htm"), b = QStringLiteral("b-file1.htm"), c = QStringLiteral("c.HTM"),
                  d = QStringLiteral("d背景.txt"), e = QStringLiteral("e[x].htm"), f = QStringLiteral("f背景.htm");
    QTest::newRow("name") << "背景" << QStringList{a, d, f};
    // Each pass lists every file that matches it; the second one lists again.
    QTest::newRow("extension, both passes") << "htm" << QStringList{a, b, c, e, f, a, b, c, e, f};
    // A keyword that fits the extension hits in both passes whatever its case, so the one .txt
    // file is listed twice.
    QTest::newRow("extension in another case") << "TXT" << QStringList{d, d};
    // # stands for a digit, and b-file1.htm is the one name that has one. The second pass does not
    // find it, so it is listed once.
    QTest::newRow("digit") << "#" << QStringList{b};
    QTest::newRow("one character") << "?背景.htm" << QStringList{a, f};
    // Case is put aside inside a list too: a背景.htm and b-file1.htm hold one of the two letters,
    // the other names neither.
    QTest::newRow("list, upper-cased") << "[ab]" << QStringList{a, b};
    QTest::newRow("bracketed bracket") << "[[]" << QStringList{e};
    // The keyword is not trimmed, and no name has a blank before 背景.
    QTest::newRow("blank kept") << " 背景" << QStringList{};
    QTest::newRow("nothing") << "zzz" << QStringList{};
}

void tst_TassomyForm::keywordSearchListsTheMatchingFilesOfEachPass()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, hits);
    auto form = loadedForm();
    QVERIFY(form);
    form->Text1->setText(keyword);
    form->CmdSearch->click();
    QCOMPARE(hitNames(*form), hits);
    QCOMPARE(form->Text2->text(), m_folder->category(QStringLiteral("4.0")));
    QCOMPARE(form->Panels(1)->text(), QStringLiteral("就绪"));
    QCOMPARE(form->Panels(2)->text(), QStringLiteral("已经搜索完毕！"));
    // Counts rows, not files: htm finds five files in each of two passes and reports 10.
    QCOMPARE(form->Panels(3)->text(), QStringLiteral("已搜索到%1个文件").arg(hits.size()));
    QCOMPARE(m_boxes->boxes().size(), 0);
}

void tst_TassomyForm::emptyKeywordDoesNothing()
{
    auto form = loadedForm();
    form->Text1->setText(QStringLiteral("背景"));
    form->CmdSearch->click();
    form->Text1->clear();
    form->Combo1->setCurrentIndex(3);
    form->CmdSearch->click();
    QCOMPARE(hitNames(*form).size(), 3);
    // The folder shown is still that of the first search although the category has changed. An
    // empty keyword must be turned away before the folder, the list or the counter is touched.
    QCOMPARE(form->Text2->text(), m_folder->category(QStringLiteral("4.0")));
    QCOMPARE(form->Panels(3)->text(), QStringLiteral("已搜索到3个文件"));
}

void tst_TassomyForm::keptHitsFollowTheNewOnes()
{
    auto form = loadedForm();
    form->Check2->setChecked(false);
    form->Text1->setText(QStringLiteral("背景"));
    form->CmdSearch->click();
    form->Text1->setText(QStringLiteral("txt"));
    form->CmdSearch->click();
    // With Check2 off, new hits go in above the old ones: two rows for the txt search, then the
    // three of the first search, 5 together.
    QCOMPARE(hitNames(*form), (QStringList{QStringLiteral("d背景.txt"), QStringLiteral("d背景.txt"),
                                            QStringLiteral("a背景.htm"), QStringLiteral("d背景.txt"),
                                            QStringLiteral("f背景.htm")}));
    QCOMPARE(form->Panels(3)->text(), QStringLiteral("已搜索到5个文件"));

    // Ticked again: the list starts afresh.
    form->Check2->setChecked(true);
    form->CmdSearch->click();
    QCOMPARE(hitNames(*form).size(), 2);
}

void tst_TassomyForm::failedSearchSaysSoAndKeepsWhatWasFound_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("panel1");
    QTest::addColumn<QString>("panel2");

    // Panel 2 holds the name of the first file, because a file is shown before it is compared, and
    // the compare is what fails.
    QTest::newRow("unclosed bracket") << "[" << 0 << "请稍候,正在搜索..." << "a背景.htm";
    // Here the search fails before its first panel text is set, so both panels stay as the test
    // cleared them.
    QTest::newRow("no category folder") << "背景" << 1 << "" << "";
}

void tst_TassomyForm::failedSearchSaysSoAndKeepsWhatWasFound()
{
    QFETCH(QString, keyword);
    QFETCH(int, category);
    QFETCH(QString, panel1);
    QFETCH(QString, panel2);
    // The fixture made this folder; with it gone, category 1 has nothing to walk.
    QVERIFY(QDir(m_folder->category(QStringLiteral("1.0"))).removeRecursively());
    auto form = loadedForm();
    // Off, so that the two hits of the txt search have to survive the failure below.
    form->Check2->setChecked(false);
    form->Text1->setText(QStringLiteral("txt"));
    form->CmdSearch->click();
    form->Panels(1)->clear();
    form->Panels(2)->clear();

    form->Combo1->setCurrentIndex(category);
    form->Text1->setText(keyword);
    form->CmdSearch->click();
    QCOMPARE(m_boxes->prompts(), QStringList{QStringLiteral("无法搜索！")});
    QCOMPARE(m_boxes->boxes().first().title, QStringLiteral("Tassomy"));
    QCOMPARE(m_boxes->boxes().first().buttons, int(vex::vbOKOnly));
    // What was found stays, the folder is the new one, the panels keep their texts.
    QCOMPARE(hitNames(*form).size(), 2);
    QCOMPARE(form->Text2->text(), m_folder->category(form->Combo1->currentData().toString()));
    QCOMPARE(form->Panels(1)->text(), panel1);
    QCOMPARE(form->Panels(2)->text(), panel2);
    QVERIFY(!form->isSearching());
    QVERIFY(form->CmdSearch->isEnabled());
    // A failure must not leave painting switched off, or the list and the status bar would no
    // longer follow their contents on screen.
    QVERIFY(form->ListView1->updatesEnabled());
    QVERIFY(form->StatusBar1->updatesEnabled());
}

void tst_TassomyForm::hitLimitEndsTheSearch()
{
    // 16384 names match both passes: the list holds 32767 and the search fails.
    const QString root = m_folder->category(QStringLiteral("时间"));
    for (int i = 0; i < 16384; ++i) {
        QFile f(root + QStringLiteral("/%1.htm").arg(i, 5, 10, QLatin1Char('0')));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    auto form = loadedForm();
    form->Combo1->setCurrentIndex(form->Combo1->findText(QStringLiteral("时间特效")));
    form->Text1->setText(QStringLiteral("htm"));
    form->CmdSearch->click();
    QCOMPARE(m_boxes->prompts(), QStringList{QStringLiteral("无法搜索！")});
    // Pass one gives 16384 rows, so pass two has room for 16383 more, 00000.htm to 16382.htm:
    // 16384 + 16383 = 32767. The search ends with that hit, before 16383.htm is shown in panel 2.
    QCOMPARE(form->ListView1->rowCount(), 32767);
    QCOMPARE(form->Panels(3)->text(), QStringLiteral("搜索到32767个文件"));
    // The second pass had reached the file before the last.
    QCOMPARE(form->Panels(2)->text(), QStringLiteral("16382.htm"));
}

void tst_TassomyForm::searchCannotStartWhileOneRuns()
{
    auto form = loadedForm();
    form->show();
    form->Text1->setText(QStringLiteral("背景"));
    int looked = 0;
    bool enabledDuring = true;
    form->onFileLooked = [&] {
        // Both clicks come from inside the running search, during its first file. A second search
        // started here would raise the number of looks beyond 12.
        if (++looked == 1) {
            enabledDuring = form->CmdSearch->isEnabled();
            QTest::mouseClick(form->CmdSearch, Qt::LeftButton);
            form->CmdSearch->click();
        }
    };
    form->CmdSearch->click();
    QVERIFY(!enabledDuring);
    QCOMPARE(looked, 12); // six files, two passes, once
    QCOMPARE(hitNames(*form).size(), 3);
    QVERIFY(form->CmdSearch->isEnabled());
}

void tst_TassomyForm::closingEndsTheSearch()
{
    auto form = loadedForm();
    form->show();
    form->Text1->setText(QStringLiteral("htm"));
    int looked = 0;
    form->onFileLooked = [&] {
        // Closes in the middle of the second file. The hit of that file is still listed, which
        // gives two rows, but no third file may be looked at.
        if (++looked == 2)
            form->close();
    };
    QSignalSpy unloaded(form.get(), &Form1::Unloaded);
    form->CmdSearch->click();
    // form can still be asked here, as the test owns it; the close unloads the window without
    // deleting the object.
    QCOMPARE(unloaded.count(), 1);
    QCOMPARE(looked, 2);
    QCOMPARE(hitNames(*form).size(), 2);
    QVERIFY(!form->isSearching());
    QVERIFY(!form->isVisible());
    QVERIFY(form->ListView1->updatesEnabled());
    QVERIFY(form->StatusBar1->updatesEnabled());
    QCOMPARE(m_boxes->boxes().size(), 0);
}

void tst_TassomyForm::pickLoadsThePreviewedHit()
{
    auto form = loadedForm();
    form->show();
    form->Text1->setText(QStringLiteral("背景"));
    form->CmdSearch->click();
    clickHit(*form, 0);
    QCOMPARE(form->Text->Text(), QStringLiteral("<p>a</p>"));
    QCOMPARE(readAll(PreviewFilePath()), QByteArray("<p>a</p>\r\n"));
    Browser *browser = form->previewWindow();
    QVERIFY(browser && browser->isVisible());
    QCOMPARE(browser->objectName(), QStringLiteral("Browser"));
    // The address may come percent-encoded or as plain characters; %E5%BF%83%E6%83%85 is 心情 in
    // UTF-8. The page loads in its own time, so the check is repeated for up to 15 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(browser->Web->LocationURL().endsWith(QStringLiteral("/system/%E5%BF%83%E6%83%85.html"))
                                 || browser->Web->LocationURL().endsWith(QStringLiteral("/system/心情.html")),
                             15000);
    QCOMPARE(m_boxes->boxes().size(), 0);
}

void tst_TassomyForm::pickLoadsAHitOfASubfolder()
{
    auto form = loadedForm();
    form->show();
    form->Text1->setText(QStringLiteral("背景"));
    form->CmdSearch->click();
    // hitPaths runs parallel to the rows. The name column shows no folder, so the path is what
    // leads to a file in a subfolder.
    QCOMPARE(form->hitPaths().value(2), m_folder->category(QStringLiteral("4.0")) + QStringLiteral("/sub/f背景.htm"));
    clickHit(*form, 2);
    QCOMPARE(form->Text->Text(), QStringLiteral("<p>f</p>"));
    QCOMPARE(readAll(PreviewFilePath()), QByteArray("<p>f</p>\r\n"));

    // An older hit of another category keeps its own file too.
    QVERIFY(SearchFolder::writeEffect(m_folder->category(QStringLiteral("图片")) + QStringLiteral("/g背景.htm"),
                                      QStringLiteral("<p>g</p>")));
    form->Check2->setChecked(false);
    form->Combo1->setCurrentIndex(form->Combo1->findText(QStringLiteral("图片特效")));
    // The keyword is still 背景, so g背景.htm goes in at the top and a背景.htm moves from row 0 to row
    // 1. The paths must move with the rows, or the click below would load another file.
    form->CmdSearch->click();
    QCOMPARE(hitNames(*form).first(), QStringLiteral("g背景.htm"));
    clickHit(*form, 1);
    QCOMPARE(form->Text->Text(), QStringLiteral("<p>a</p>"));
}

void tst_TassomyForm::pickOfANonRichTextHitKeepsTheCode()
{
    auto form = loadedForm();
    form->show();
    form->Text1->setText(QStringLiteral("背景"));
    form->CmdSearch->click();
    clickHit(*form, 0);
    QCOMPARE(form->Text->Text(), QStringLiteral("<p>a</p>"));
    // The load fails without a box: the code of the earlier pick stays in the editor and is what
    // the preview file holds.
    clickHit(*form, 1); // d背景.txt is plain text
    QCOMPARE(form->Text->Text(), QStringLiteral("<p>a</p>"));
    QCOMPARE(readAll(PreviewFilePath()), QByteArray("<p>a</p>\r\n"));
    QVERIFY(form->previewWindow()->isVisible());
    QCOMPARE(m_boxes->boxes().size(), 0);
}

void tst_TassomyForm::clickOnAnEmptyListPreviewsTheCode()
{
    auto form = loadedForm();
    form->show();
    form->Text->setText(QStringLiteral("<i>kept</i>"));
    // No row lies under the click, so there is nothing to load, yet the preview still runs with
    // the code in the editor.
    QTest::mouseClick(form->ListView1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(form->Text->Text(), QStringLiteral("<i>kept</i>"));
    QCOMPARE(readAll(PreviewFilePath()), QByteArray("<i>kept</i>\r\n"));
    QVERIFY(form->previewWindow() && form->previewWindow()->isVisible());
}

void tst_TassomyForm::previewWritesGbkAndShowsThePageInItsWindow()
{
    auto form = loadedForm();
    form->show();
    const QString code = QStringLiteral("<title>预览标题</title>\r\n<p>中文 \U0001F600</p>");
    form->Text->setText(code);
    form->Command1->click();
    // The file is GBK, which has no code for U+1F600, so that character goes out as a decimal
    // reference: 1F600 hex is 128512. A line end is added after the code.
    QByteArray expected = vex::toGbk(QStringLiteral("<title>预览标题</title>\r\n<p>中文 "));
    expected += "&#128512;</p>\r\n";
    QCOMPARE(readAll(PreviewFilePath()), expected);

    // The real page comes up: its title becomes the window's caption.
    Browser *browser = form->previewWindow();
    QVERIFY(browser);
    QCOMPARE(browser->pos(), vex::twipsPoint(6090, 2805));
    // The title is Chinese, so it comes out right only if the web view reads the file in the
    // encoding it was written in.
    QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QStringLiteral("预览标题"), 20000);

    // 退出 closes it; the next preview shows it again.
    browser->Command2->click();
    // browser is still used after the exit click, so the button must not delete the window on the
    // spot.
    QVERIFY(!browser->isVisible());
    form->Command1->click();
    QVERIFY(form->previewWindow()->isVisible());
    form->close();
    QVERIFY(!form->previewWindow()->isVisible());
}

void tst_TassomyForm::copyPutsTheCodeOnTheClipboard()
{
    vex::FakeClipboard clipboard;
    clipboard.text = QStringLiteral("old");
    auto form = loadedForm();
    form->Text->setText(QStringLiteral("<p>one</p>\r\n<p>二</p>"));
    form->Command2->click();
    QCOMPARE(clipboard.text, QStringLiteral("<p>one</p>\r\n<p>二</p>"));
    QCOMPARE(clipboard.writes, 2); // emptied, then set
}

void tst_TassomyForm::helpAndAboutButtonsShowTheirBoxes()
{
    auto form = loadedForm();
    form->Command3->click();
    form->Command4->click();
    QCOMPARE(m_boxes->boxes().size(), 2);
    QCOMPARE(m_boxes->boxes().at(0).prompt,
             QStringLiteral("本程序使用关键字搜索：即在输入“背景”关键字后，将搜索到所有带有“背景”二字的特效！"));
    QVERIFY(m_boxes->boxes().at(1).prompt.startsWith(QStringLiteral("Vexaly之Tassomy。")));
    for (const vex::RecordedBox &box : m_boxes->boxes()) {
        QCOMPARE(box.title, QStringLiteral("Tassomy"));
        QCOMPARE(box.buttons, int(vex::vbOKOnly));
    }
}

void tst_TassomyForm::hitsAndCounterShowWhileTheSearchRuns()
{
    auto form = shownFormReadyForTheBigSearch();
    QVERIFY(form);
    const QRect firstRow(0, 0, form->ListView1->viewport()->width(),
                         form->ListView1->verticalHeader()->defaultSectionSize());
    // Checked beforehand, because ink found later proves a drawn hit only if the row was blank to
    // begin with.
    QVERIFY2(!hasInk(onScreen(form.get()), form->ListView1->viewport(), firstRow), "the list shows a row at start");

    // What the screen shows at each turn of the event loop while the search
    // runs with hits listed; the last such picture is looked at.
    QImage during;
    QString counterDuring;
    int turns = 0;
    QTimer watch;
    // With interval 0 the timer fires on each turn of the event loop, so it gets its turns inside
    // click() while the search is listing hits.
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, form.get(), [&] {
        if (!form->isSearching() || form->ListView1->rowCount() == 0)
            return;
        ++turns;
        during = onScreen(form.get());
        counterDuring = form->Panels(3)->text();
    });
    watch.start();
    form->CmdSearch->click();
    watch.stop();

    // More than one turn is asked for, as a single picture might have been taken before the first
    // hits were painted.
    QVERIFY2(turns > 1, "the event loop did not run while hits were listed");
    QVERIFY2(hasInk(during, form->ListView1->viewport(), firstRow), "no hit was drawn while the search ran");
    // The running counter begins with 搜索到; the text of a completed search begins with 已搜索到 and
    // would fail here.
    QVERIFY2(counterDuring.startsWith(QStringLiteral("搜索到")), qPrintable(counterDuring));
    QVERIFY2(hasInk(during, form->Panels(3), form->Panels(3)->contentsRect()), "the counter was not drawn");
    QVERIFY2(vex::test::noThreadNamedLeft("tassomy-walk"), "the walking thread outlived the search");
    // The search itself ended as it always does at its limit.
    QCOMPARE(form->ListView1->rowCount(), 32767);
    QCOMPARE(m_boxes->prompts(), QStringList{QStringLiteral("无法搜索！")});
}

void tst_TassomyForm::closingMidSearchEndsTheWalkAtOnce()
{
    auto form = shownFormReadyForTheBigSearch();
    QVERIFY(form);
    QSignalSpy unloaded(form.get(), &Form1::Unloaded);
    QElapsedTimer sinceClose;
    int rowsAtClose = -1;
    // Notes the moment of the unload and the rows listed by then; both are compared once click()
    // has returned.
    connect(form.get(), &Form1::Unloaded, form.get(), [&] {
        sinceClose.start();
        rowsAtClose = form->ListView1->rowCount();
    });
    // As soon as the first hits show, the close is queued for the next turn
    // of the event loop, as the window system would queue it.
    bool queued = false;
    QTimer trigger;
    trigger.setInterval(0);
    connect(&trigger, &QTimer::timeout, form.get(), [&] {
        if (queued || !form->isSearching() || form->ListView1->rowCount() == 0)
            return;
        // The timer goes on firing, so this keeps it from queueing a second close.
        queued = true;
        QMetaObject::invokeMethod(form.get(), &QWidget::close, Qt::QueuedConnection);
    });
    trigger.start();
    form->CmdSearch->click();
    // Read as soon as click() returns, so it spans the time from the unload to the end of the
    // search. If Unloaded never came, the timer is invalid and took is -1.
    const qint64 took = sinceClose.isValid() ? sinceClose.elapsed() : -1;
    trigger.stop();

    QVERIFY2(sinceClose.isValid(), "the window was closed only after the search");
    QVERIFY2(took < 1000, qPrintable(QStringLiteral("%1 ms from the close to the end of the search").arg(took)));
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!form->isVisible());
    QVERIFY(!form->isSearching());
    QVERIFY2(vex::test::noThreadNamedLeft("tassomy-walk"), "the walking thread outlived the search");
    QVERIFY2(form->ListView1->rowCount() < 32767, "the search ran to its end");
    // Nothing may be listed once the window has unloaded, not even hits the walk had already
    // found.
    QCOMPARE(form->ListView1->rowCount(), rowsAtClose);
    // A search ended by a close stays quiet, unlike one that fails, which says so in a box.
    QCOMPARE(m_boxes->boxes().size(), 0);
}

int main(int argc, char **argv)
{
    // Qt WebEngine has to be prepared before the QApplication exists.
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    vex::setProgramTitle(QStringLiteral("Tassomy"));
    tst_TassomyForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tassomyform.moc"
