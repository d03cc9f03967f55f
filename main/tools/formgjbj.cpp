/*
 * Lets the user pick one of five external editors, writes the editor's page to a file and starts
 * the chosen program on it. The rows of ExternalEditors() tie each radio button to its settings
 * key, and handOverTo goes from the checked button through its row to the stored command. The "设置"
 * buttons write new paths to the same keys, with Text1 as the place where a path is shown and
 * passed between methods. The lower part, seen only in the tall window, stores a default editor
 * instead. A successful hand-off or stored default closes the dialog; a failure leaves it open.
 */
#include "main/tools/formgjbj.h"
#include "common/programlayout.h"
#include "common/settingskeys.h"
#include "main/sounds/module1.h"
#include "main/tools/externaleditors.h"
#include "platform/launcher.h"
#include "platform/msgbox.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "platform/formcontrols.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using vex::twipsRect;

using vex::named;
using vex::button;

namespace {

QString cannotSetMessage() { return QStringLiteral("无法设置！"); }

// The lookup's result is dereferenced unchecked, so option must be the name of a row in the table,
// such as "Option1".
const ExternalEditor &row(const char *option) { return *findExternalEditor(QString::fromLatin1(option)); }

// "自定义:" and the name the user gave the own editor.
QString usersOwnCaption(const QString &name) { return row("Option4").caption + name; }

} // namespace

Formgjbj::Formgjbj(vex::RichTextBox *editor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("Formgjbj"));
    setWindowTitle(QStringLiteral("编辑"));

    Frame1 = named(new QGroupBox(QStringLiteral("请选择网页编辑器："), this), "Frame1");
    Frame1->setGeometry(twipsRect(120, 60, 4335, 3240));
    // The name does double duty: it finds the row for the caption and becomes the object name by
    // which handOverTo later finds the button again.
    auto option = [this](const char *name, int top) {
        auto *o = named(new QRadioButton(row(name).caption, Frame1), name);
        o->setGeometry(twipsRect(120, top, 1815, 300));
        return o;
    };
    // The numbers do not follow the places on the screen: Option5 stands third, between Option2
    // and Option3.
    Option1 = option("Option1", 300);
    Option2 = option("Option2", 660);
    Option5 = option("Option5", 1020);
    Option3 = option("Option3", 1380);
    Option4 = option("Option4", 1740);
    auto *options = new QButtonGroup(this);
    for (QRadioButton *o : {Option1, Option2, Option5, Option3, Option4})
        options->addButton(o);
    // Nothing is connected yet, so this does not run Option1_Click. That is why the other four
    // "设置" buttons are disabled by hand below.
    Option1->setChecked(true);

    const QString set = QStringLiteral("设置");
    Command2 = button(Frame1, "Command2", set, 1980, 300, 735, 300);
    Command3 = button(Frame1, "Command3", set, 1980, 660, 735, 300);
    Command5 = button(Frame1, "Command5", set, 1980, 1020, 735, 300);
    Command4 = button(Frame1, "Command4", set, 1980, 1380, 735, 300);
    Command6 = button(Frame1, "Command6", set, 1980, 1740, 735, 300);
    for (QPushButton *b : {Command3, Command5, Command4, Command6})
        b->setEnabled(false);
    Command15 = button(Frame1, "Command15", QStringLiteral("2K"), 2790, 300, 495, 300);
    Command15->setToolTip(QStringLiteral("直接设置为FrontPage2000的路径"));
    Command14 = button(Frame1, "Command14", QStringLiteral("XP"), 3330, 300, 495, 300);
    Command14->setToolTip(QStringLiteral("直接设置为FrontPage2002的路径"));

    Text1 = named(new QPlainTextEdit(Frame1), "Text1");
    Text1->setGeometry(twipsRect(120, 2100, 4095, 495));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The user cannot type here; the text comes from the settings or from the file dialog.
    Text1->setEnabled(false);
    Label1 = named(new QLabel(QStringLiteral("如果无法调用网页编辑器，请点“设置”按钮，重新设置路径试试。"), Frame1),
                   "Label1");
    Label1->setGeometry(twipsRect(120, 2640, 4095, 495));
    Label1->setWordWrap(true);

    Frame2 = named(new QGroupBox(QStringLiteral("确定"), this), "Frame2");
    Frame2->setGeometry(twipsRect(4560, 60, 1815, 1335));
    Command7 = button(Frame2, "Command7", QStringLiteral("立即确定"), 120, 300, 1575, 375);
    Command10 = button(Frame2, "Command10", QStringLiteral("选择确定"), 120, 780, 1575, 375);

    Frame3 = named(new QGroupBox(QStringLiteral("选项"), this), "Frame3");
    Frame3->setGeometry(twipsRect(4560, 1500, 1815, 1800));
    Command11 = button(Frame3, "Command11", QStringLiteral("使用帮助"), 120, 270, 1575, 330);
    Command1 = button(Frame3, "Command1", QStringLiteral("高级设置"), 120, 630, 1575, 330);
    Command9 = button(Frame3, "Command9", QStringLiteral("重置"), 120, 990, 1575, 330);
    Command8 = button(Frame3, "Command8", QStringLiteral("取消"), 120, 1350, 1575, 330);

    // Only the tall window shows this frame: it starts where the short
    // window's client area ends, so the short one cuts it off whole.
    Frame4 = named(new QGroupBox(QStringLiteral("高级设置"), this), "Frame4");
    Frame4->setGeometry(twipsRect(120, 3570, 6255, 1470));
    Frame4->setStyleSheet(QStringLiteral("QGroupBox#Frame4::title { color: #ff0000; }"));
    Label2 = named(new QLabel(QStringLiteral("请选择一个网页编辑器，Vexaly将把它设置成为默认编辑器。即每次单击“高级编辑”时将不出现此窗口，"
                                             "而直接调用此编辑器进行编辑。如果想恢复，请在“设置中心”的“其它”项中恢复！"),
                             Frame4),
                   "Label2");
    Label2->setGeometry(twipsRect(120, 240, 6015, 780));
    Label2->setWordWrap(true);
    Combo1 = named(new QComboBox(Frame4), "Combo1");
    Combo1->setGeometry(twipsRect(120, 1080, 2895, 300));
    Combo1->setEditable(true);
    // The box takes typed names too; this keeps them from being added to the list.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // The user's own editor is left out because findDefaultEditor never returns it, so it could
    // not work as a default.
    for (const ExternalEditor &e : ExternalEditors())
        if (!e.isUsersOwn())
            Combo1->addItem(e.caption);
    Combo1->setEditText(Combo1->itemText(0));
    Command12 = button(Frame4, "Command12", QStringLiteral("确定"), 3240, 1035, 1215, 375);
    Command13 = button(Frame4, "Command13", QStringLiteral("取消"), 4560, 1035, 1215, 375);

    // toggled fires for the button going off as well as for the one coming on. Only the latter may
    // run its handler, or the two would compete over which "设置" button is enabled.
    auto onChecked = [](QRadioButton *o, Formgjbj *self, void (Formgjbj::*handler)()) {
        connect(o, &QRadioButton::toggled, self, [self, handler](bool on) {
            if (on)
                (self->*handler)();
        });
    };
    onChecked(Option1, this, &Formgjbj::Option1_Click);
    onChecked(Option2, this, &Formgjbj::Option2_Click);
    onChecked(Option3, this, &Formgjbj::Option3_Click);
    onChecked(Option4, this, &Formgjbj::Option4_Click);
    onChecked(Option5, this, &Formgjbj::Option5_Click);
    connect(Command7, &QPushButton::clicked, this, &Formgjbj::Command7_Click);
    connect(Command10, &QPushButton::clicked, this, &Formgjbj::Command10_Click);
    connect(Command14, &QPushButton::clicked, this, &Formgjbj::Command14_Click);
    connect(Command15, &QPushButton::clicked, this, &Formgjbj::Command15_Click);
    connect(Command2, &QPushButton::clicked, this, &Formgjbj::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Formgjbj::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Formgjbj::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &Formgjbj::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &Formgjbj::Command6_Click);
    connect(Command9, &QPushButton::clicked, this, &Formgjbj::Command9_Click);
    connect(Command1, &QPushButton::clicked, this, &Formgjbj::Command1_Click);
    connect(Command12, &QPushButton::clicked, this, &Formgjbj::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &Formgjbj::Command13_Click);
    connect(Combo1, &QComboBox::activated, this, &Formgjbj::Combo1_Click);
    connect(Command11, &QPushButton::clicked, this, &Formgjbj::Command11_Click);
    connect(Command8, &QPushButton::clicked, this, &Formgjbj::Command8_Click);

    // Comes last because it completes the caption of Option4, which so far lacks the user's name
    // for the editor, and gives the window its starting size.
    Form_Load();
}

// Switches between the short and the tall window. The size is fixed each time, so the user cannot
// drag the lower frame into view.
void Formgjbj::setHeight(int heightTwips)
{
    setFixedSize(vex::clientSizeOfWindow(kWidth, heightTwips));
}

void Formgjbj::Form_Load()
{
    Option4->setText(usersOwnCaption(vex::ini::text(vex::ini::CustomEditorName)));
    setHeight(kShortHeight);
}

// The button passed in is enabled and the other four are disabled, so a path can be set only for
// the editor that is checked.
void Formgjbj::enableOnlySetButton(QPushButton *button)
{
    for (QPushButton *b : {Command2, Command3, Command5, Command4, Command6})
        b->setEnabled(b == button);
}

// The button numbers do not run parallel to the option numbers: Option1 belongs to Command2,
// Option3 to Command4 and Option5 to Command5. Command2_Click and its neighbours must keep the
// same pairs.
void Formgjbj::Option1_Click() { enableOnlySetButton(Command2); }
void Formgjbj::Option2_Click() { enableOnlySetButton(Command3); }
void Formgjbj::Option3_Click() { enableOnlySetButton(Command4); }
void Formgjbj::Option4_Click() { enableOnlySetButton(Command6); }
void Formgjbj::Option5_Click() { enableOnlySetButton(Command5); }

// Starts the selected editor on file; each path read is shown in Text1.
Formgjbj::HandOver Formgjbj::handOverTo(const QString &file)
{
    // Goes through the table rather than the buttons, so that the row with the settings key is at
    // hand once its button proves to be checked.
    const ExternalEditor *checked = nullptr;
    for (const ExternalEditor &e : ExternalEditors())
        if (auto *o = Frame1->findChild<QRadioButton *>(e.option); o && o->isChecked())
            checked = &e;
    // Kept apart from Failed: the callers report only Failed, and after this result they close the
    // dialog with the page written but no editor started.
    if (!checked)
        return HandOver::NothingSelected;
    Text1->setPlainText(vex::ini::text(checked->setting()));
    // The return value tells only whether the program could be started, not what it then does with
    // the file.
    return StartEditorCommand(Text1->toPlainText(), file) ? HandOver::Started : HandOver::Failed;
}

void Formgjbj::Command7_Click()
{
    PlayButtonSound();
    const QString text = m_editor ? m_editor->Text() : QString();
    // The order matters: if the page cannot be written, the || ends the test and no editor is
    // started on the older file.
    if (!WriteEditorHandOffFile(text) || handOverTo(EditorHandOffFile()) == HandOver::Failed) {
        vex::MsgBox(EditorHandOffFailedMessage(), vex::vbOKOnly);
        return;
    }
    accept();
}

// Differs from Command7_Click in that the page goes to a name the user chooses, and is saved by
// the editor control itself instead of through the hand-off file.
void Formgjbj::Command10_Click()
{
    PlayButtonSound();
    const std::optional<QString> chosen = AskEditorPageName(this, dlgRTFDialogs2);
    // A cancelled save dialog is no failure: no message appears and the choice of editor stays
    // open.
    if (!chosen)
        return;
    // A missing editor counts as a failed save. When the save succeeds but the program does not
    // start, the saved file stays where it is.
    if (!m_editor || !m_editor->SaveFile(*chosen, vex::RtfFileType::PlainText)
        || handOverTo(*chosen) == HandOver::Failed) {
        vex::MsgBox(EditorHandOffFailedMessage(), vex::vbOKOnly);
        return;
    }
    accept();
}

void Formgjbj::Command14_Click()
{
    PlayButtonSound();
    // Has to come before Command7_Click, because handOverTo reads the path back from the settings.
    vex::ini::storeIfPossible(vex::ini::FrontPagePath, FrontPageXpPath());
    Command7_Click();
}

void Formgjbj::Command15_Click()
{
    PlayButtonSound();
    vex::ini::storeIfPossible(vex::ini::FrontPagePath, FrontPage2kPath());
    Command7_Click();
}

// The common path for the four named editors. The user's own editor goes through Command6_Click,
// which asks for a name as well. Inside this method the parameter hides the function row().
void Formgjbj::chooseEditorProgram(const ExternalEditor &row)
{
    PlayButtonSound();
    vex::MsgBox(QStringLiteral("重新指定") + row.promptName + QStringLiteral("的所在位置，以便Vexaly将特效导入！"),
                vex::vbOKOnly);
    // Programs here carry no ".exe"; any file may be the editor.
    if (askEditorPath(row.promptName + QStringLiteral(" (*)"),
                      QStringLiteral("请选择") + row.promptName + QStringLiteral("的所在位置")))
        vex::ini::storeIfPossible(row.setting(), Text1->toPlainText());
}

// Leaves its result in Text1, where the callers pick it up to store it. When the dialog is
// cancelled it returns false and Text1 keeps its old text, which must then not be stored.
bool Formgjbj::askEditorPath(const QString &filter, const QString &title)
{
    const std::optional<QString> chosen = vex::AskOpen(this, dlgRTFDialogs, filter, title);
    if (!chosen)
        return false;
    // A stored editor path keeps its trailing blank, as it always had.
    Text1->setPlainText(*chosen + QLatin1Char(' '));
    return true;
}

void Formgjbj::Command2_Click() { chooseEditorProgram(row("Option1")); }
void Formgjbj::Command3_Click() { chooseEditorProgram(row("Option2")); }
void Formgjbj::Command5_Click() { chooseEditorProgram(row("Option5")); }
void Formgjbj::Command4_Click() { chooseEditorProgram(row("Option3")); }

void Formgjbj::Command6_Click()
{
    PlayButtonSound();
    // One handler covers both stores: if the name cannot be written, the file dialog does not
    // appear at all.
    try {
        const QString name = vex::InputBox(QStringLiteral("请输入自定义编辑器的名称：")).value_or(QString());
        vex::ini::store(vex::ini::CustomEditorName, name);
        // Set only after the store has succeeded, so the caption does not show a name that was not
        // kept.
        Option4->setText(usersOwnCaption(name));

        // The name is already stored by now. Cancelling here keeps the new name together with the
        // earlier path.
        if (!askEditorPath(QStringLiteral("自定义(*)"),
                           QStringLiteral("请选择自定义编辑器“") + name + QStringLiteral("”的所在位置")))
            return;
        vex::ini::store(vex::ini::CustomEditorPath, Text1->toPlainText());
    } catch (const vex::IniWriteError &) {
        vex::MsgBox(cannotSetMessage(), vex::vbOKOnly);
    }
}

void Formgjbj::Command9_Click()
{
    PlayButtonSound();
    if (vex::MsgBox(QStringLiteral("你确定要将所有路径都重置到默认状态吗？"), vex::vbOKCancel) != vex::vbOK)
        return;
    // Option4 is missing on purpose: its row has no reset value, and the user's own editor must
    // survive a reset.
    for (const char *option : {"Option5", "Option1", "Option2", "Option3"})
        vex::ini::storeIfPossible(row(option).setting(), row(option).resetValue);
}

void Formgjbj::Command1_Click()
{
    PlayWindowSound();
    setHeight(kTallHeight);
    // Stays disabled while the window is tall; Command13_Click enables it again when it folds the
    // window.
    Command1->setEnabled(false);
}

void Formgjbj::Command12_Click()
{
    PlayButtonSound();
    try {
        // The name is written before the switch that makes it count. If the first store throws,
        // the switch is not touched, and the program is not told to use a default whose name was
        // never saved.
        vex::ini::store(vex::ini::DefaultEditor, Combo1->currentText());
        vex::ini::store(vex::ini::UseDefaultEditor, QStringLiteral("1"));
    } catch (const vex::IniWriteError &) {
        // Saying "done" here would leave the user waiting for an editor that
        // never comes; the dialog stays so the choice can be tried again.
        vex::MsgBox(cannotSetMessage(), vex::vbOKOnly);
        return;
    }
    vex::MsgBox(QStringLiteral("设置完成，即刻生效！"), vex::vbOKOnly);
    accept();
}

// Folds the lower part away without storing anything; the text in Combo1 stays as it was left.
void Formgjbj::Command13_Click()
{
    PlayButtonSound();
    setHeight(kShortHeight);
    Command1->setEnabled(true);
}

// activated comes only from a choice by the user, so filling the box in the constructor makes no
// sound. The choice itself is not stored until Command12_Click.
void Formgjbj::Combo1_Click() { PlayRefreshSound(); }

void Formgjbj::Command11_Click()
{
    PlayWindowSound();
    vex::ShellOpenOrSay(vex::layout::full(vex::layout::HandOffHelp));
}

// Closes the dialog but takes nothing back: paths set, reset or named earlier were written to the
// settings at once.
void Formgjbj::Command8_Click()
{
    PlayButtonSound();
    reject();
}
