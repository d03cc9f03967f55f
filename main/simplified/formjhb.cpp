/*
 * Builds the simplified window in code and handles its events. Choosing a category sets the path
 * of the hidden Dir2, whose Change signal passes it to the file list File2. Clicking a file loads
 * it into text1, and Command1_Click() writes that text to the preview file and shows it in Web.
 * The copy and outside preview buttons also take their text from text1, so that box is the shared
 * source. Form_Load() runs at the first Show(), and closing the window ends in Form_Unload(),
 * which emits closed().
 */
#include "main/simplified/formjhb.h"
#include "common/programlayout.h"
#include "common/companions.h"
#include "common/addresses.h"
#include "common/effectcategories.h"
#include "main/viewer/browser.h"
#include "main/window/curtbutton.h"
#include "main/window/decorationsteps.h"
#include "main/sounds/module1.h"
#include "common/previewfile.h"
#include "platform/clipboard.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/gbk.h"
#include "platform/launcher.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"
#include "platform/formcontrols.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

using vex::twips;
using vex::twipsRect;

using vex::named;

namespace {


// The frame's children are placed in the window's own coordinates, as the
// window was drawn; the frame sits at (120, 600).
QRect inFrame1(int left, int top, int width, int height)
{
    // Subtracting the frame's place turns window coordinates into frame coordinates: Combo1, drawn
    // at (240, 840), goes to (120, 240) inside Frame1.
    return twipsRect(left - 120, top - 600, width, height);
}

// Sets three text roles because widgets differ in which one they draw with. Without a valid base
// colour the background stays as it was: Combo1 passes only blue, File2 adds white.
QPalette textColour(QPalette palette, const QColor &text, const QColor &base = QColor())
{
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::WindowText, text);
    if (base.isValid())
        palette.setColor(QPalette::Base, base);
    return palette;
}

// Follows Num Lock, Insert and Caps Lock for the key-state panels. The lock
// states are known only from key events (the X server reports them in the
// native modifier mask); until the first key they show as off.
class KeyStateWatcher : public QObject
{
public:
    KeyStateWatcher(QWidget *window, QLabel *num, QLabel *ins, QLabel *caps)
        : QObject(window), m_window(window), m_num(num), m_ins(ins), m_caps(caps)
    {
        for (QLabel *l : {m_num, m_ins, m_caps})
            l->setEnabled(false);
        // Key events go to the focused child, not to the window, so the filter sits on the
        // application. It returns false throughout, which lets the events travel on unchanged.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        // The application filter also sees receivers that are not widgets and widgets of other
        // windows; neither may change these panels.
        if (!w || w->window() != m_window)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Insert && !key->isAutoRepeat())
            m_ins->setEnabled(!m_ins->isEnabled());
        // The two masks are X11 modifier bits and mean something only on the xcb platform.
        // Elsewhere the NUM and CAPS panels stay off.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            constexpr quint32 lockMask = 0x02; // LockMask
            constexpr quint32 numMask = 0x10;  // Mod2Mask
            const quint32 state = key->nativeModifiers();
            m_caps->setEnabled(state & lockMask);
            m_num->setEnabled(state & numMask);
        }
        return false;
    }

private:
    QWidget *m_window;
    QLabel *m_num;
    QLabel *m_ins;
    QLabel *m_caps;
};

} // namespace

QString Formjhb::designCaption() { return QStringLiteral("Vexaly（简化版）"); }

void Formjhb::Show()
{
    // The load happens before the window appears, so that the category and start page are already
    // requested when it does.
    if (!m_loaded)
        Form_Load();
    show();
    raise();
    activateWindow();
}

Formjhb::Formjhb()
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Formjhb"));
    setWindowTitle(designCaption());
    setWindowIcon(QIcon(vex::layout::full(vex::layout::SimplifiedPicture)));
    setFixedSize(vex::twipsSize(8130, 5670));
    move(vex::twipsPoint(1680, 1710));

    // ---- Button strip
    Frame2 = named(new QFrame(this), "Frame2");
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame2->setGeometry(twipsRect(120, 0, 7935, 615));

    const QFont buttonFont(QStringLiteral("宋体"), 9);
    // Makes one button of the strip. The left edges passed in are 1320 twips apart and a button is
    // 1095 wide, which leaves gaps of 225; the last ends at 6840 + 1095 = 7935, inside Frame2's
    // right edge at 8055.
    auto curt = [&](const char *name, const QString &caption, int left, const QString &tip = {}) {
        auto *b = named(new CurtButton(caption, this), name);
        b->setGeometry(twipsRect(left, 120, 1095, 375));
        b->setFont(buttonFont);
        b->setAppearance(3);
        if (!tip.isEmpty())
            b->setToolTipText(tip);
        return b;
    };
    Command25 = curt("Command25", QStringLiteral("复制代码"), 240, QStringLiteral("将特效代码复制"));
    Command25->setForeColor(CurtButton::fromColorValue(255));
    Command25->setHoverColor(CurtButton::fromColorValue(0xC0C0FF));
    Command25->setEdgeColor(CurtButton::fromColorValue(0xC0C0FF));
    Command12 = curt("Command12", QStringLiteral("外部预览"), 1560, QStringLiteral("调用IE预览"));
    CurtButton1 = curt("CurtButton1", QStringLiteral("特效教程"), 2880);
    CurtButton2 = curt("CurtButton2", QStringLiteral("屏幕取色"), 4200);
    CurtButton3 = curt("CurtButton3", QStringLiteral("作者网站"), 5520);
    CurtButton4 = curt("CurtButton4", QStringLiteral("使用帮助"), 6840);

    // ---- The effect frame
    Frame1 = named(new QGroupBox(this), "Frame1");
    Frame1->setGeometry(twipsRect(120, 600, 7935, 4695));

    Combo1 = named(new QComboBox(Frame1), "Combo1");
    Combo1->setEditable(false);
    Combo1->setGeometry(inFrame1(240, 840, 1575, 315));
    Combo1->setPalette(textColour(Combo1->palette(), Qt::blue));
    // Only the name goes into the list; Combo1_Click() finds the category again by that text, so
    // the names must stay distinct and unaltered.
    for (const vex::EffectCategory &c : vex::EffectCategories())
        Combo1->addItem(c.name);

    File2 = named(new vex::FileListBox(Frame1), "File2");
    File2->setGeometry(inFrame1(240, 1200, 1605, 3690));
    File2->setPalette(textColour(File2->palette(), Qt::blue, Qt::white));

    SSTab1 = named(new QTabWidget(Frame1), "SSTab1");
    SSTab1->setGeometry(inFrame1(1800, 840, 6165, 4335));
    // The pages start without a parent; addTab() hands them to the tab widget, which then owns
    // them and the controls placed on them.
    auto *codePage = new QWidget;
    codePage->setObjectName(QStringLiteral("SSTab1_Tab0"));
    auto *previewPage = new QWidget;
    previewPage->setObjectName(QStringLiteral("SSTab1_Tab1"));
    SSTab1->addTab(codePage, QStringLiteral("代码"));
    SSTab1->addTab(previewPage, QStringLiteral("预览"));

    text1 = named(new vex::RichTextBox(codePage), "text1");
    text1->setGeometry(twipsRect(45, 45, 6015, 3855));
    Web = named(new vex::WebBrowser(previewPage), "Web");
    Web->setGeometry(twipsRect(60, 45, 5985, 3855));

    Label2 = named(new QLabel(Frame1), "Label2");
    QFont clockFont(QStringLiteral("宋体"));
    clockFont.setPointSizeF(10.5);
    Label2->setFont(clockFont);
    Label2->setGeometry(twipsRect(360, 4320, 1095, 255));

    // ---- Status bar
    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    // In twips the bar starts at 5670 - 375 = 5295, which is where Frame1 ends (600 + 4695). A
    // change to either height has to keep the two in step.
    StatusBar1->setGeometry(0, height() - twips(375), width(), twips(375));
    const char *panelTexts[4] = {"", "NUM", "Ins", "CAPS"};
    // The first panel has stretch 1 and takes the width left over by the three key panels, which
    // are permanent widgets at the right. Array index 0 is named StatusBar1_Panel1, matching the
    // numbering of statusPanel().
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(QString::fromLatin1(panelTexts[i]), StatusBar1);
        m_panels[i]->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i + 1));
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        if (i == 0)
            StatusBar1->addWidget(m_panels[i], 1);
        else {
            m_panels[i]->setAlignment(Qt::AlignCenter);
            m_panels[i]->setMinimumWidth(twips(900));
            StatusBar1->addPermanentWidget(m_panels[i]);
        }
    }
    // The window is the watcher's parent and deletes it, so no pointer is kept.
    new KeyStateWatcher(this, m_panels[1], m_panels[2], m_panels[3]);

    // ---- Invisible helpers
    Timer1 = named(new QTimer(this), "Timer1");
    // Only the interval is set here; Form_Load() starts the timer.
    Timer1->setInterval(1000);
    Dir2 = named(new vex::DirListBox(this), "Dir2");
    Dir2->hide();
    // Holds the full path of the effect last clicked; File2_Click() writes it and loads from it.
    Text4 = named(new QLineEdit(this), "Text4");
    Text4->hide();
    Command1 = named(new QPushButton(QStringLiteral("预览"), this), "Command1");
    Command1->setToolTip(QStringLiteral("预览当前特效"));
    Command1->hide();

    // Later siblings lie above earlier ones, so the buttons are lifted over everything created
    // after them.
    for (QWidget *b : {static_cast<QWidget *>(Command25), static_cast<QWidget *>(Command12),
                       static_cast<QWidget *>(CurtButton1), static_cast<QWidget *>(CurtButton2),
                       static_cast<QWidget *>(CurtButton3), static_cast<QWidget *>(CurtButton4)})
        b->raise();

    // activated comes from the user's choice only, not from setting the current item in code, so
    // Form_Load() has to call Combo1_Click() itself.
    connect(Combo1, &QComboBox::activated, this, &Formjhb::Combo1_Click);
    connect(Dir2, &vex::DirListBox::Change, this, &Formjhb::Dir2_Change);
    connect(File2, &vex::FileListBox::Click, this, &Formjhb::File2_Click);
    connect(Command1, &QPushButton::clicked, this, &Formjhb::Command1_Click);
    connect(Command25, &CurtButton::clicked, this, &Formjhb::Command25_Click);
    connect(Command12, &CurtButton::clicked, this, &Formjhb::Command12_Click);
    connect(CurtButton1, &CurtButton::clicked, this, &Formjhb::CurtButton1_Click);
    connect(CurtButton2, &CurtButton::clicked, this, &Formjhb::CurtButton2_Click);
    connect(CurtButton3, &CurtButton::clicked, this, &Formjhb::CurtButton3_Click);
    connect(CurtButton4, &CurtButton::clicked, this, &Formjhb::CurtButton4_Click);
    connect(SSTab1, &QTabWidget::tabBarDoubleClicked, this, &Formjhb::SSTab1_DblClick);
    connect(Timer1, &QTimer::timeout, this, &Formjhb::Timer1_Timer);
    connect(Web, &vex::WebBrowser::StatusTextChange, this, &Formjhb::Web_StatusTextChange);
    connect(Web, &vex::WebBrowser::TitleChange, this, &Formjhb::Web_TitleChange);

    showUsageText();
    SSTab1->setCurrentIndex(0);
}

Formjhb::~Formjhb() = default;

QLabel *Formjhb::statusPanel(int index) const
{
    // Panels are numbered from 1: index 1 gives m_panels[0], index 4 gives m_panels[3]. Any other
    // index gives null, which callers must expect.
    return index >= 1 && index <= 4 ? m_panels[index - 1] : nullptr;
}

void Formjhb::showUsageText()
{
    // Kept as a rich-text document like the effects, so that the box holds
    // the same kind of document before and after the first effect.
    const auto rtf = [](const QString &text) {
        QByteArray out;
        for (const QChar c : text) {
            const ushort u = c.unicode();
            if (c == u'\\' || c == u'{' || c == u'}')
                out += '\\' + QByteArray(1, char(u));
            else if (u < 0x80)
                out += char(u);
            else
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
        return out;
    };
    // The font table names the face in its GBK bytes, as \'hh pairs.
    QByteArray face;
    // The face gives \'cb\'ce\'cc\'e5, which keeps the document itself pure ASCII.
    for (const char byte : vex::toGbk(QStringLiteral("宋体")))
        face += "\\'" + QByteArray(1, byte).toHex();
    QByteArray doc = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 " + face + ";}}"
                     "{\\colortbl ;\\red0\\green0\\blue255;}\\uc1\\pard\\f0";
    // The space closing a control word is a delimiter and is not shown. Without it, \par before
    // the text "1." would be read as \par1. Font sizes are in half points: \fs28 is 14 points and
    // \fs18 is 9.
    doc += "\\fs28\\b " + rtf(designCaption() + QStringLiteral("使用说明")) + "\\b0\\fs18\\par\\par ";
    doc += rtf(QStringLiteral("1. 在左边的列表中找到想要的特效名称，单击它即可打开该特效。")) + "\\par ";
    doc += rtf(QStringLiteral("2. 把代码复制到您网页的源代码中：除特效中另有说明外，放在<HEAD>与</HEAD>之间，或者<BODY>与</BODY>之间。"))
           + "\\par\\par ";
    doc += "\\cf1 " + rtf(QStringLiteral("提示：有些特效只能在某一种浏览器中使用；有些特效（如鼠标特效）在同一个网页中不能重复使用多次。更多说明请看“使用帮助”。"))
           + "\\cf0\\par}";
    text1->setTextRTF(doc);
}

// ---- Form events

void Formjhb::Form_Load()
{
    m_loaded = true;
    // Selects by text; if no entry has this name the selection stays where it was, and
    // Combo1_Click() then opens that one.
    Combo1->setCurrentText(QStringLiteral("最新特效"));
    Combo1_Click();
    // The start page of the preview tab; the web engine plays no Flash, so
    // the start animation is a page of its own.
    Web->Navigate(vex::layout::full(vex::layout::SimplifiedPage));
    setWindowTitle(designCaption());
    // Label2 has no text until the first timeout, about a second from here.
    Timer1->start();
}

void Formjhb::closeEvent(QCloseEvent *event)
{
    event->accept();
    Form_Unload();
}

void Formjhb::Form_Unload()
{
    // A window can receive more than one close event; the flag makes the clean-up run, and
    // closed() go out, a single time. The signal comes last, when the timer has stopped and the
    // viewers are unloaded.
    if (m_unloaded)
        return;
    m_unloaded = true;
    Timer1->stop();
    Browser::unload(this);
    emit closed();
}

// ---- Library

void Formjhb::Combo1_Click()
{
    PlayRefreshSound();
    const vex::EffectCategory *category = vex::findEffectCategory(Combo1->currentText());
    // The null test must stay first, as the right-hand side dereferences category. An unknown name
    // and a folder that cannot be set give the same message.
    if (!category || !Dir2->setPath(vex::AppFile(vex::effectRelativeFolder(*category))))
        vex::MsgBox(QStringLiteral("没有找到！"), vex::vbOKOnly | vex::vbExclamation);
}

void Formjhb::Dir2_Change()
{
    File2->setPath(Dir2->Path());
}

void Formjhb::File2_Click()
{
    const QString name = File2->FileName();
    // A click that leaves no file selected changes nothing and makes no sound.
    if (name.isEmpty())
        return;
    PlayOpenSound();
    Frame1->setTitle(name);
    QString folder = Dir2->Path();
    // A path such as "/" already ends with a slash, so one is added only where it is missing.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    Text4->setText(folder + name);
    // After a failed load the preview is not refreshed, since text1 does not hold the clicked
    // effect.
    if (!text1->LoadFile(Text4->text(), vex::RtfFileType::RichText)) {
        vex::MsgBox(QStringLiteral("出现错误！可能文件已丢失，或者已经转移。"), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    Web->setVisible(true);
    Command1_Click();
}

// Also called directly by File2_Click(), so each loaded effect is previewed at once. The file must
// be written before Navigate() opens it; if that fails, the browser is not sent to the file.
void Formjhb::Command1_Click()
{
    if (!WritePreviewFileOrSay(text1->Text()))
        return;
    Web->setVisible(true);
    if (!Web->Navigate(PreviewFilePath()))
        vex::MsgBox(QStringLiteral("由于刚才执行了含有关闭窗体的的html代码，“本地预览”已经关闭。现在只能使用“外部预览”和“全屏预览”，重启Vexaly即可恢复“本地预览”！"),
                    vex::vbOKOnly | vex::vbExclamation);
}

// ---- Button strip

void Formjhb::Command25_Click()
{
    PlayButtonSound();
    // Focus and selection only show the user what is being copied; the clipboard text is taken
    // from the whole box, not from the selection.
    text1->setFocus();
    text1->setSelStart(0);
    text1->setSelLength(text1->TextLength());
    vex::ClearClipboard();
    vex::SetClipboardText(text1->Text());
    // The notice stays in the title bar until Web_TitleChange() replaces it.
    setWindowTitle(QStringLiteral("代码复制完成！可以粘贴了！"));
}

void Formjhb::Command12_Click()
{
    PlayWindowSound();
    // Uses the text as it stands in the box now, not the file the effect was loaded from.
    OpenPreviewInDefaultBrowser(text1->Text());
}

void Formjhb::CurtButton1_Click()
{
    PlayWindowSound();
    ShowViewerAt(this, vex::layout::Tutorial.toString());
}

void Formjhb::CurtButton2_Click()
{
    PlayButtonSound();
    vex::StartCompanion(vex::Companion::ColourTools);
}

void Formjhb::CurtButton3_Click()
{
    PlayWindowSound();
    vex::ShellOpenOrSay(vex::HomePageAddress());
}

void Formjhb::CurtButton4_Click()
{
    PlayWindowSound();
    ShowViewerAt(this, vex::layout::Help.toString());
}

void Formjhb::SSTab1_DblClick()
{
    PlayWindowSound();
}

void Formjhb::Timer1_Timer()
{
    Label2->setText(TimeOfDayText(QTime::currentTime()));
}

// ---- Browser events

void Formjhb::Web_StatusTextChange(const QString &text)
{
    m_panels[0]->setText(text);
}

void Formjhb::Web_TitleChange(const QString &title)
{
    // A page titled Test gives "Test---Vexaly（简化版）".
    setWindowTitle(title + QStringLiteral("---") + designCaption());
}
