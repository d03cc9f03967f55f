/*
 * Tests the board that collects clipboard texts in six slots and inserts them into an editor.
 * init() puts a fake clipboard, a recording launcher and scripted message boxes in place, then
 * builds an editor and a board that works on it. Most tests set the fake clipboard's text, call
 * Timer1_Timer() by hand in place of a one-second tick, and compare the slots as one string from
 * slotsOf(). Others click or hover over slots, resize the board, or go through ShowBoard() to
 * check how long a board lives.
 */
#include "main/tools/form1clipboard.h"
#include "platform/clipboard.h"
#include "platform/launcher.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "tests/support/programfoldercopy.h"
#include "tests/support/desktopdoubles.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {

// Works for a move with no button held. The default point lies just inside the widget; a test
// passes its own point when it has to hit a particular free area.
void moveOver(QWidget *w, const QPoint &at = QPoint(2, 2))
{
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The six slots as one line of text, empty slots as "-".
QString slotsOf(const Form1 &b)
{
    // Slots are read in order 1 to 6, so a board holding A and B gives "A|B|-|-|-|-". A slot
    // holding a real "-" would look empty, so tests avoid that text.
    QStringList s;
    for (int n = 1; n <= 6; ++n) {
        const QString t = b.slot(n)->toPlainText();
        s << (t.isEmpty() ? QStringLiteral("-") : t);
    }
    return s.join(QLatin1Char('|'));
}

} // namespace

namespace {

// White pixels (the clipboard view's face) that the board paints below its
// row of buttons.
int whitePixelsBelowTheButtons(Form1 &b)
{
    // grab() renders the board at its current size, so anything beyond the window's lower edge is
    // not in the image. bottom() is the last row of the button, hence the + 1 to start below it.
    const QImage image = b.grab().toImage();
    int n = 0;
    for (int y = b.Command1->geometry().bottom() + 1; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == QColor(255, 255, 255);
    return n;
}

} // namespace

class tst_ClipboardBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensTopmostAndShortWithPollRunning();
    void pollFillsSlotsCyclically_data();
    void pollFillsSlotsCyclically();
    void pollShowsClipboardInView();
    void emptiedFirstSlotTakesCurrentTextAgain();
    void clearingEmptiesSlotsAndClipboard();
    void tooLargeTextIsReportedOnceAndTakesNothing();
    void realTimerPollsEverySecond();
    void slotClickInsertsAtCaret_data();
    void slotClickInsertsAtCaret();
    void hoverPaintsSlotAndPreviewsIt();
    void clipboardViewShowsAndHides();
    void helpOpensItsPageAndBothButtonsMinimise();
    void showBoardReusesOpenBoardAndCloseDiscardsIt();

private:
    // The order matters for destruction: members go in reverse, so the board goes before the
    // editor it points to, and both before the fakes they use.
    std::unique_ptr<vex::test::ProgramFolderCopy> m_folder;
    std::unique_ptr<vex::FakeClipboard> m_clipboard;
    std::unique_ptr<vex::RecordingLauncher> m_launcher;
    std::unique_ptr<vex::ScriptedBoxes> m_boxes;
    std::unique_ptr<vex::RichTextBox> m_editor;
    std::unique_ptr<Form1> m_board;
};

void tst_ClipboardBoard::initTestCase()
{
    // Static, so it outlives this function and lasts for all tests; a plain local would be gone
    // before the first one.
    static const vex::test::MutedPlayers muted;
    m_folder = std::make_unique<vex::test::ProgramFolderCopy>();
    QVERIFY(m_folder->isValid());
    vex::setAppPath(m_folder->path());
}

void tst_ClipboardBoard::init()
{
    m_clipboard = std::make_unique<vex::FakeClipboard>();
    m_launcher = std::make_unique<vex::RecordingLauncher>();
    m_boxes = std::make_unique<vex::ScriptedBoxes>();
    m_editor = std::make_unique<vex::RichTextBox>();
    // The board gets a bare pointer and does not own the editor, so m_editor must outlive it.
    // cleanup() resets the board first for that reason.
    m_board = std::make_unique<Form1>(m_editor.get());
    m_board->show();
}

void tst_ClipboardBoard::cleanup()
{
    m_board.reset();
    m_editor.reset();
    m_boxes.reset();
    m_launcher.reset();
    m_clipboard.reset();
}

void tst_ClipboardBoard::opensTopmostAndShortWithPollRunning()
{
    Form1 &b = *m_board;
    QCOMPARE(b.windowTitle(), QStringLiteral("剪贴控制板（文本）"));
    QVERIFY(b.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(b.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(b.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(b.size(), vex::clientSizeOfWindow(5430, 1590));
    QVERIFY(b.Timer1->isActive());
    QCOMPARE(b.Timer1->interval(), 1000);
    QVERIFY(b.Text8->text().isEmpty());
    QVERIFY(!b.Text8->isVisible());
    for (int n = 1; n <= 6; ++n) {
        QTextEdit *slot = b.slot(n);
        // Slots stand 840 twips apart, starting at 240, so slot 6 is at 240 + 840 * 5 = 4440. With
        // a width of 735 that leaves a gap of 105. mapTo() measures from the board whatever the
        // slot's direct parent is.
        QCOMPARE(slot->mapTo(&b, QPoint(0, 0)), vex::twipsPoint(240 + 840 * (n - 1), 240));
        QCOMPARE(slot->size(), vex::twipsSize(735, 375));
        QCOMPARE(slot->toolTip(), QStringLiteral("单击将本文本框的的内容插入到主窗体"));
    }
    // The object names differ in case, "text1" against "Text6", and findChild() compares them
    // exactly.
    QCOMPARE(b.findChild<QTextEdit *>(QStringLiteral("text1")), b.text1);
    QCOMPARE(b.findChild<QTextEdit *>(QStringLiteral("Text6")), b.Text6);
    QCOMPARE(b.Command1->text(), QStringLiteral("显示Windows粘贴板"));
    QCOMPARE(b.Command3->text(), QStringLiteral("清空剪贴控制板"));
    QCOMPARE(b.Command2->text(), QStringLiteral("使用说明"));
    QCOMPARE(b.Command4->text(), QStringLiteral("-"));
}

void tst_ClipboardBoard::pollFillsSlotsCyclically_data()
{
    QTest::addColumn<QStringList>("copies"); // the clipboard at each tick
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("last");
    // A returns in slot 3 although slot 1 already holds it: a text is skipped for being the latest
    // one taken, not for being somewhere on the board.
    QTest::newRow("A B A") << QStringList{"A", "B", "A"} << "A|B|A|-|-|-" << "3";
    QTest::newRow("same text twice") << QStringList{"A", "A"} << "A|-|-|-|-|-" << "1";
    QTest::newRow("empty clipboard") << QStringList{"", ""} << "-|-|-|-|-|-" << "";
    // The empty tick neither uses up a slot nor moves the counter, so B lands directly after A.
    QTest::newRow("empty between texts") << QStringList{"A", "", "B"} << "A|B|-|-|-|-" << "2";
    QTest::newRow("no text over a full board") << QStringList{"1", "2", "3", "4", "5", "6", ""} << "1|2|3|4|5|6"
                                               << "6";
    QTest::newRow("seventh wraps to slot 1") << QStringList{"1", "2", "3", "4", "5", "6", "7"} << "7|2|3|4|5|6"
                                             << "1";
    // The slot gives its text back with plain line feeds. Comparing that with the raw clipboard
    // text would find a difference at every tick and fill three slots instead of one.
    QTest::newRow("CR LF text taken once") << QStringList{"a\r\nb", "a\r\nb", "a\r\nb"} << "a\nb|-|-|-|-|-" << "1";
}

void tst_ClipboardBoard::pollFillsSlotsCyclically()
{
    QFETCH(QStringList, copies);
    QFETCH(QString, expected);
    QFETCH(QString, last);
    for (const QString &c : copies) {
        m_clipboard->text = c;
        // Called directly, so each entry in copies is exactly one tick. The real timer cannot add
        // another, as this loop never returns to the event loop.
        m_board->Timer1_Timer();
    }
    QCOMPARE(slotsOf(*m_board), expected);
    QCOMPARE(m_board->Text8->text(), last);
}

void tst_ClipboardBoard::pollShowsClipboardInView()
{
    m_clipboard->text = QStringLiteral("看得见");
    m_board->Timer1_Timer();
    QCOMPARE(m_board->Text7->toPlainText(), QStringLiteral("看得见"));
    // The view follows the clipboard even when it becomes empty, unlike the slots, which keep what
    // they took.
    m_clipboard->text.clear();
    m_board->Timer1_Timer();
    QVERIFY(m_board->Text7->toPlainText().isEmpty());
}

void tst_ClipboardBoard::emptiedFirstSlotTakesCurrentTextAgain()
{
    for (const char *c : {"A", "B"}) {
        m_clipboard->text = QString::fromLatin1(c);
        m_board->Timer1_Timer();
    }
    // An empty first slot makes the board start again there, even though the clipboard has not
    // changed since the last tick. B therefore ends up in slots 1 and 2, and the counter goes back
    // to 1.
    m_board->text1->clear();
    m_board->Timer1_Timer(); // B is still on the clipboard and in slot 2
    QCOMPARE(slotsOf(*m_board), QStringLiteral("B|B|-|-|-|-"));
    QCOMPARE(m_board->Text8->text(), QStringLiteral("1"));
}

void tst_ClipboardBoard::clearingEmptiesSlotsAndClipboard()
{
    for (const char *c : {"A", "B", "C"}) {
        m_clipboard->text = QString::fromLatin1(c);
        m_board->Timer1_Timer();
    }
    m_board->Command3->click();
    QCOMPARE(slotsOf(*m_board), QStringLiteral("-|-|-|-|-|-"));
    // The clipboard has to be emptied as well, or the next tick would put the old text straight
    // back into slot 1.
    QVERIFY(m_clipboard->text.isEmpty());
    // Clearing leaves the counter at 3. The next text still goes to slot 1 rather than slot 4,
    // because the first slot is empty.
    QCOMPARE(m_board->Text8->text(), QStringLiteral("3"));
    m_clipboard->text = QStringLiteral("D");
    m_board->Timer1_Timer();
    QCOMPARE(slotsOf(*m_board), QStringLiteral("D|-|-|-|-|-"));
}

void tst_ClipboardBoard::tooLargeTextIsReportedOnceAndTakesNothing()
{
    m_clipboard->text = QStringLiteral("small");
    m_board->Timer1_Timer();
    // One character over the limit, the smallest text that must be refused.
    m_clipboard->text = QString(Form1::kLargestText + 1, QLatin1Char('x'));
    for (int i = 0; i < 3; ++i)
        m_board->Timer1_Timer();
    // Three ticks see the same oversized text but only one box appears; otherwise the user would
    // get a new one every second.
    QCOMPARE(m_boxes->prompts(), QStringList{QStringLiteral("文本太大无法导入！")});
    QCOMPARE(m_boxes->boxes().first().buttons, int(vex::vbOKOnly));
    QCOMPARE(m_boxes->boxes().first().icon, int(vex::vbExclamation));
    QCOMPARE(slotsOf(*m_board), QStringLiteral("small|-|-|-|-|-"));
    // The view is left alone too and still shows the last text that was accepted.
    QCOMPARE(m_board->Text7->toPlainText(), QStringLiteral("small"));

    m_clipboard->text = QStringLiteral("next");
    m_board->Timer1_Timer();
    QCOMPARE(slotsOf(*m_board), QStringLiteral("small|next|-|-|-|-"));
    QCOMPARE(m_boxes->boxes().size(), 1);
}

void tst_ClipboardBoard::realTimerPollsEverySecond()
{
    m_clipboard->text = QStringLiteral("从别的程序复制");
    // The only test that waits for the real timer. The macro keeps the event loop running, and 15
    // seconds leaves ample room for a slow machine when the interval is one second.
    QTRY_COMPARE_WITH_TIMEOUT(m_board->text1->toPlainText(), QStringLiteral("从别的程序复制"), 15000);
    m_board->close();
    QVERIFY(!m_board->Timer1->isActive());
}

void tst_ClipboardBoard::slotClickInsertsAtCaret_data()
{
    QTest::addColumn<QString>("slotText");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("result");
    // "<br>" must arrive as those four characters, not as a line break. In the next row, start 1
    // and length 4 select "bcde" of "abcdef", which leaves "aXf".
    QTest::newRow("insert at caret") << "<br>" << 3 << 0 << "abc<br>def";
    QTest::newRow("replace selection") << "X" << 1 << 4 << "aXf";
    // An empty slot still replaces the selection, so "abc" is removed and "def" remains.
    QTest::newRow("empty slot deletes selection") << "" << 0 << 3 << "def";
}

void tst_ClipboardBoard::slotClickInsertsAtCaret()
{
    QFETCH(QString, slotText);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, result);
    m_editor->setText(QStringLiteral("abcdef"));
    m_editor->setSelStart(selStart);
    m_editor->setSelLength(selLength);
    int changes = 0;
    // Connected after the text and selection are set, so only the slot click is counted.
    connect(m_editor.get(), &vex::RichTextBox::textChanged, this, [&] { ++changes; });
    m_board->Text4->setPlainText(slotText);
    // A text edit receives its mouse events on its viewport, so the click is sent there and not to
    // the widget itself.
    QTest::mouseClick(m_board->Text4->viewport(), Qt::LeftButton);
    QCOMPARE(m_editor->Text(), result);
    QCOMPARE(changes, 1); // one change for the editor's undo
    QTest::mouseClick(m_board->Text5->viewport(), Qt::RightButton);
    QCOMPARE(m_editor->Text(), result);
}

void tst_ClipboardBoard::hoverPaintsSlotAndPreviewsIt()
{
    Form1 &b = *m_board;
    b.Text2->setPlainText(QStringLiteral("短文本"));
    b.Text3->setPlainText(QStringLiteral("一二三四五六七八九十abcdefghijKLMN"));
    moveOver(b.Text2->viewport());
    QCOMPARE(b.Text2->palette().color(QPalette::Base), QColor(0, 255, 0));
    QCOMPARE(b.Frame1->title(), QStringLiteral("短文本……"));
    moveOver(b.Text3->viewport());
    QCOMPARE(b.Text2->palette().color(QPalette::Base), QColor(255, 255, 255));
    QCOMPARE(b.Text3->palette().color(QPalette::Base), QColor(0, 255, 0));
    // The preview is cut after 20 characters: ten Chinese ones and "abcdefghij", with "KLMN"
    // dropped. The dots are added to short texts as well, as the title for slot 2 shows.
    QCOMPARE(b.Frame1->title(), QStringLiteral("一二三四五六七八九十abcdefghij……"));
    moveOver(&b, vex::twipsPoint(3000, 1180)); // free area below the buttons
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(b.slot(n)->palette().color(QPalette::Base), QColor(255, 255, 255));
}

void tst_ClipboardBoard::clipboardViewShowsAndHides()
{
    Form1 &b = *m_board;
    QCOMPARE(whitePixelsBelowTheButtons(b), 0); // Text7 is cut off whole
    b.Command1->click();
    QCOMPARE(b.size(), vex::clientSizeOfWindow(Form1::kWidth, 3645));
    QCOMPARE(b.Command1->text(), QStringLiteral("关闭Windows粘贴板"));
    QVERIFY(b.Text7->geometry().bottom() < b.height());
    // Checks the painted result as well as the geometry: the view's white face must really appear
    // once the window has grown.
    QVERIFY(whitePixelsBelowTheButtons(b) > 0);
    b.Command1->click();
    QCOMPARE(b.size(), vex::clientSizeOfWindow(Form1::kWidth, 1590));
    QCOMPARE(b.Command1->text(), QStringLiteral("显示Windows粘贴板"));
    QCOMPARE(whitePixelsBelowTheButtons(b), 0);
    // The short board ends just below its buttons.
    QVERIFY(b.height() - b.Command1->geometry().bottom() <= vex::twips(150));
}

void tst_ClipboardBoard::helpOpensItsPageAndBothButtonsMinimise()
{
    m_board->Command2->click();
    QCOMPARE(m_launcher->launches().size(), 1);
    QCOMPARE(m_launcher->launches().first().kind, vex::LaunchRecord::Shell);
    QCOMPARE(m_launcher->launches().first().program, m_folder->file(QStringLiteral("help/粘贴板.htm")));
    QVERIFY(QFile::exists(m_launcher->launches().first().program));
    QVERIFY(m_board->isMinimized());
    m_board->showNormal();
    m_board->Command4->click();
    QVERIFY(m_board->isMinimized());
    QVERIFY(m_board->Timer1->isActive()); // still polls
    // Command4 only minimises. The count is still the one launch made by Command2, which opens the
    // page and minimises as well.
    QCOMPARE(m_launcher->launches().size(), 1);
    QVERIFY(m_boxes->boxes().isEmpty());

    m_board->showNormal();
    m_launcher->shellSucceeds = false;
    m_board->Command2->click();
    // When the shell cannot open the page, the message names the full path of the file.
    QCOMPARE(m_boxes->prompts(), QStringList{vex::NoOpenerMessage(m_folder->file(QStringLiteral("help/粘贴板.htm")))});
}

void tst_ClipboardBoard::showBoardReusesOpenBoardAndCloseDiscardsIt()
{
    QWidget owner;
    // A QPointer turns null when the board is destroyed, which is how the test notices it below
    // without touching a dead object.
    QPointer<Form1> first = Form1::ShowBoard(m_editor.get(), &owner);
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("Form1"));
    m_clipboard->text = QStringLiteral("kept while open");
    first->Timer1_Timer();
    // The second call must return the same board with its slots intact, not build a new one over
    // it.
    QCOMPARE(Form1::ShowBoard(m_editor.get(), &owner), first.data());
    QCOMPARE(first->text1->toPlainText(), QStringLiteral("kept while open"));
    first->close();
    // Waits with the event loop running, since the board may be deleted only after close() has
    // returned.
    QTRY_VERIFY(first.isNull());
    Form1 *second = Form1::ShowBoard(m_editor.get(), &owner);
    QVERIFY(second->text1->toPlainText().isEmpty());
    QVERIFY(second->Text8->text().isEmpty());
    // Closed before owner, a local, goes out of scope.
    second->close();
}

QTEST_MAIN(tst_ClipboardBoard)
#include "tst_clipboardboard.moc"
