/*
 * Polls the clipboard once a second and hands new text round six slots, from which one click puts
 * a text into the editor. Timer1_Timer is the intake: it mirrors the clipboard in Text7, fills the
 * next slot and notes that slot's number in the hidden Text8, which is the memory of the rotation.
 * The slots' mouse events come in through eventFilter, which turns them into the click and hover
 * handlers. The constructor builds the widgets first and ends with Form_Load, because the first
 * tick already needs them; closing the window stops the timer.
 */
#include "main/tools/form1clipboard.h"

#include "common/programlayout.h"
#include "main/sounds/module1.h"
#include "platform/clipboard.h"
#include "platform/launcher.h"
#include "platform/msgbox.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "platform/formcontrols.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

using vex::twipsRect;

using vex::named;
using vex::button;

namespace {

const QColor kSlotHover(0, 255, 0);       // 65280
const QColor kSlotNormal(255, 255, 255);  // 16777215

// A text box gives back its text with its own line breaks and spaces; the
// clipboard's text compares equal to it when only those differ, or the poll
// would take the same text again at every tick.
QString asBoxText(QString text)
{
    // The pairs go first: "a\r\nb" becomes "a\nb". With the lone CR replaced before them, it would
    // become "a\n\nb" and no longer equal the box's text.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

// Both sides are normalised, since the clipboard's text arrives raw while the box's has already
// been through the text document.
bool holds(const QTextEdit *box, const QString &text)
{
    return asBoxText(box->toPlainText()) == asBoxText(text);
}

// Base is the palette role a text box paints its background with; the copy keeps the box's other
// colours.
void setBackground(QTextEdit *box, const QColor &color)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, color);
    box->setPalette(p);
}

} // namespace

Form1::Form1(vex::RichTextBox *editor, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("剪贴控制板（文本）"));
    move(vex::twipsPoint(6510, 1350));
    setMouseTracking(true);

    Frame1 = named(new QGroupBox(this), "Frame1");
    Frame1->setGeometry(twipsRect(120, 0, 5175, 735));
    Frame1->setMouseTracking(true);

    // The slots stand at their places on the window; the frame around them
    // starts 120 twips further left.
    const char *names[] = {"text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
    QTextEdit **boxes[] = {&text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    for (int i = 0; i < 6; ++i) {
        auto *box = named(new QTextEdit(Frame1), names[i]);
        // In the frame's own coordinates slot i = 1 starts at 240 + 840 - 120 = 960 twips. The
        // step of 840 against a width of 735 leaves gaps of 105, and the last slot ends at 4320 +
        // 735 = 5055, inside the frame's 5175.
        box->setGeometry(twipsRect(240 + 840 * i - 120, 240, 735, 375));
        box->setAcceptRichText(false);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setToolTip(QStringLiteral("单击将本文本框的的内容插入到主窗体"));
        // A text box gets its mouse events on its viewport. Without tracking there, moves would
        // arrive only while a button is held, and the hover colour would not follow the pointer.
        box->viewport()->setMouseTracking(true);
        setBackground(box, kSlotNormal);
        *boxes[i] = box;
    }
    // Comes after the loop that sets the members, because slot() reads them.
    for (int n = 1; n <= 6; ++n)
        slot(n)->viewport()->installEventFilter(this);

    Command1 = button(this, "Command1", QStringLiteral("显示Windows粘贴板"), 120, 840, 1815, 300);
    Command3 = button(this, "Command3", QStringLiteral("清空剪贴控制板"), 2040, 840, 1575, 300);
    Command2 = button(this, "Command2", QStringLiteral("使用说明"), 3720, 840, 1095, 300);
    // The window flags ask for a title and a close button but no minimise button; this button does
    // that job.
    Command4 = button(this, "Command4", QStringLiteral("-"), 4920, 840, 375, 255);

    Text7 = named(new QTextEdit(this), "Text7");
    Text7->setGeometry(twipsRect(120, 1200, 5175, 1935));
    Text7->setAcceptRichText(false);
    Text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text7->setToolTip(QStringLiteral("这里显示Windows粘贴板中的内容。"));

    Text8 = named(new QLineEdit(this), "Text8");
    // Never shown, this box only carries the rotation's state. It is empty until the first text
    // lands in slot 1.
    Text8->setVisible(false);
    Text8->setEnabled(false);

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(1000);

    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);

    Form_Load();
}

// Keeps one board per owner by looking for an open Form1 whose parent is that owner. The editor
// passed in counts only for a new board; one that is found keeps the editor it was made with.
Form1 *Form1::ShowBoard(vex::RichTextBox *editor, QWidget *owner)
{
    Form1 *board = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<Form1 *>(w); f && f->parentWidget() == owner)
            board = f;
    if (!board) {
        board = new Form1(editor, owner);
        // A closed board is destroyed, so the next call starts with empty slots.
        board->setAttribute(Qt::WA_DeleteOnClose);
    }
    // show() alone would leave a minimised window minimised.
    if (board->isMinimized())
        board->showNormal();
    else
        board->show();
    board->raise();
    board->activateWindow();
    return board;
}

// Numbers outside 1 to 6 give null. The callers that use the result unchecked must stay in that
// range.
QTextEdit *Form1::slot(int number) const
{
    switch (number) {
    case 1: return text1;
    case 2: return Text2;
    case 3: return Text3;
    case 4: return Text4;
    case 5: return Text5;
    case 6: return Text6;
    default: return nullptr;
    }
}

void Form1::Form_Load()
{
    setFixedSize(vex::clientSizeOfWindow(kWidth, kShortHeight));
    Timer1->start();
}

void Form1::Form_Unload()
{
    Timer1->stop();
}

void Form1::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

// Each tick runs through the cases in order: too large, view out of date, slot 1 empty, then the
// next slot in turn.
void Form1::Timer1_Timer()
{
    const QString t = vex::ClipboardText();
    if (t.size() > kLargestText) {
        // The refused text is noted before the message is shown, so a tick that comes while the
        // box is still open finds it already reported.
        if (!m_hasRefused || m_refusedText != t) {
            m_hasRefused = true;
            m_refusedText = t;
            vex::MsgBox(QStringLiteral("文本太大无法导入！"), vex::vbOKOnly | vex::vbExclamation);
        }
        return;
    }
    // Once the clipboard holds something acceptable, or nothing, the refusal is forgotten, and the
    // same large text copied later is reported again.
    m_hasRefused = false;
    m_refusedText.clear();

    if (!holds(Text7, t))
        Text7->setPlainText(t);
    // An empty slot 1 comes before the rotation and restarts it: Text8 becomes 1, so the following
    // text goes to slot 2.
    if (text1->toPlainText().isEmpty() && !t.isEmpty()) {
        text1->setPlainText(t);
        Text8->setText(QStringLiteral("1"));
        return;
    }
    // A clipboard without text (a picture, say) must not wipe the next slot.
    if (t.isEmpty())
        return;
    bool isNumber = false;
    const int k = Text8->text().toInt(&isNumber);
    // Only the last filled slot is compared, so copying A, B and A again fills three slots.
    if (isNumber && k >= 1 && k <= 6 && !holds(slot(k), t)) {
        // Slot 1 leads to 1 % 6 + 1 = 2 and slot 6 to 6 % 6 + 1 = 1, where the older text is
        // overwritten.
        const int next = k % 6 + 1;
        slot(next)->setPlainText(t);
        Text8->setText(QString::number(next));
    }
}

void Form1::gotoxs()
{
    for (int n = 1; n <= 6; ++n)
        setBackground(slot(n), kSlotNormal);
}

void Form1::insertSlot(int number)
{
    // m_editor becomes null by itself when the editor is destroyed; a click then does nothing.
    if (m_editor)
        m_editor->setSelText(slot(number)->toPlainText());
}

void Form1::text1_Click() { insertSlot(1); }
void Form1::Text2_Click() { insertSlot(2); }
void Form1::Text3_Click() { insertSlot(3); }
void Form1::Text4_Click() { insertSlot(4); }
void Form1::Text5_Click() { insertSlot(5); }
void Form1::Text6_Click() { insertSlot(6); }

void Form1::hoverSlot(int number)
{
    // The pointer can go straight from one slot to another, so the previous one has to lose its
    // colour here.
    gotoxs();
    QTextEdit *box = slot(number);
    setBackground(box, kSlotHover);
    // The dots follow short texts too: "abc" shows as "abc……".
    Frame1->setTitle(box->toPlainText().left(20) + QStringLiteral("……"));
}

void Form1::text1_MouseMove() { hoverSlot(1); }
void Form1::Text2_MouseMove() { hoverSlot(2); }
void Form1::Text3_MouseMove() { hoverSlot(3); }
void Form1::Text4_MouseMove() { hoverSlot(4); }
void Form1::Text5_MouseMove() { hoverSlot(5); }
void Form1::Text6_MouseMove() { hoverSlot(6); }

void Form1::Form_MouseMove() { gotoxs(); }

// Gives 0 for an object that is no slot's viewport, which eventFilter passes on to the base class.
int Form1::slotOfViewport(QObject *watched) const
{
    for (int n = 1; n <= 6; ++n)
        if (QTextEdit *box = slot(n); box && box->viewport() == watched)
            return n;
    return 0;
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    const int n = slotOfViewport(watched);
    if (n == 0)
        return QWidget::eventFilter(watched, event);
    using Handler = void (Form1::*)();
    // Both tables are indexed by slot number minus one, so their order must match slot().
    static const Handler clicks[] = {&Form1::text1_Click, &Form1::Text2_Click, &Form1::Text3_Click,
                                     &Form1::Text4_Click, &Form1::Text5_Click, &Form1::Text6_Click};
    static const Handler moves[] = {&Form1::text1_MouseMove, &Form1::Text2_MouseMove, &Form1::Text3_MouseMove,
                                    &Form1::Text4_MouseMove, &Form1::Text5_MouseMove, &Form1::Text6_MouseMove};
    if (event->type() == QEvent::MouseMove) {
        (this->*moves[n - 1])();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto *e = static_cast<QMouseEvent *>(event);
        // A press that is dragged off the slot before the release does not count as a click.
        if (e->button() == Qt::LeftButton && slot(n)->viewport()->rect().contains(e->position().toPoint()))
            (this->*clicks[n - 1])();
    }
    // The event is not consumed, so the text box still does its own work with it, such as placing
    // the caret.
    return false;
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over a slot that the slot left unhandled arrive here too; only
    // the window's own free area counts.
    for (QWidget *w = childAt(event->position().toPoint()); w; w = w->parentWidget())
        for (int n = 1; n <= 6; ++n)
            if (w == slot(n))
                return;
    Form_MouseMove();
}

void Form1::Command1_Click()
{
    PlayButtonSound();
    // The caption is the only record of whether the window is tall. This text must stay the same
    // as the one set below, or the window could not be folded back.
    if (Command1->text() == QStringLiteral("关闭Windows粘贴板")) {
        setFixedSize(vex::clientSizeOfWindow(kWidth, kShortHeight));
        Command1->setText(QStringLiteral("显示Windows粘贴板"));
    } else {
        setFixedSize(vex::clientSizeOfWindow(kWidth, kTallHeight));
        Command1->setText(QStringLiteral("关闭Windows粘贴板"));
    }
}

void Form1::Command3_Click()
{
    PlayButtonSound();
    for (int n = 1; n <= 6; ++n)
        slot(n)->clear();
    // With slot 1 now empty, text left on the clipboard would return to it at the next tick.
    vex::ClearClipboard();
}

void Form1::Command2_Click()
{
    PlayWindowSound();
    // The board stays on top of other windows and would otherwise cover the help.
    showMinimized();
    vex::ShellOpenOrSay(vex::layout::full(vex::layout::ClipboardHelp));
}

void Form1::Command4_Click()
{
    showMinimized();
}
