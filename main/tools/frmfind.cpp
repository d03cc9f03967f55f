/*
 * Drives a floating edit tool whose five tabs insert markup and symbols into one editor and search
 * its text. The inserting handlers share a path: play a sound, get or build the text, and pass it
 * to Insert, which writes it through the editor's setSelText. The three builder frames belong to
 * the window and not to a tab; they are shown and put away by moving them and resizing the window.
 * Construction has a fixed order: widgets first, then connections, then Form_Load, which relies on
 * both the controls and the sizes.
 */
#include "main/tools/frmfind.h"

#include "common/module5.h"
#include "main/tools/htmltagtemplates.h"
#include "main/sounds/module1.h"
#include "main/tools/edittooltexts.h"
#include "main/tools/findreplace.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "platform/formcontrols.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using vex::twips;
using vex::twipsRect;

// Static, so the search position is kept when the window is closed and its object deleted.
qint32 Frmfind::FindPosition = 0;

using vex::named;

namespace {

// The window's sizes are those of the whole window; the client area is what a
// fixed single border with a caption leaves of them.
constexpr int kWidthTwips = 6870;
constexpr int kClientWidthTwips = kWidthTwips - 2 * vex::kBorderTwips;

constexpr int kCollapsedHeight = 2400;
constexpr int kCollapsedTop = 5205;
// The open window is 2175 twips taller than the collapsed one and starts 1770 higher, so most of
// the growth goes upwards.
constexpr int kOpenHeight = 4575;
constexpr int kOpenTop = 3435;

// Where the builder frames stand: open just below the tabs, out of sight
// while another one is open, and where closing one puts it.
constexpr int kBuilderOpenTop = 2040;
// This place and the closed one at 6000 both lie below the 4575 of the tallest window. A frame
// moved there is cut off by the window's edge, with no call to hide().
constexpr int kBuilderAwayTop = 8160;
constexpr int kBuilderClosedTop = 6000;
// An open frame ends at 2040 + 2100 = 4140, which leaves 435 of the open height for the caption
// and borders.
constexpr int kBuilderHeight = 2100;

// The parent owns the label, so callers can ignore the returned pointer.
QLabel *label(QWidget *parent, const QString &text, int l, int t, int w, int h)
{
    auto *lbl = new QLabel(text, parent);
    lbl->setGeometry(twipsRect(l, t, w, h));
    return lbl;
}

QLineEdit *field(QWidget *parent, const char *name, int l, int t, int w)
{
    auto *e = named(new QLineEdit(parent), name);
    e->setGeometry(twipsRect(l, t, w, 315));
    return e;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int l, int t,
                    int w = 1200, int h = 375)
{
    auto *b = named(new QPushButton(caption, parent), name);
    b->setGeometry(twipsRect(l, t, w, h));
    return b;
}

QToolButton *picture(QWidget *parent, const char *name, const QString &caption,
                     const QString &toolTip, int l, int t)
{
    auto *p = named(new QToolButton(parent), name);
    p->setText(caption);
    p->setToolTip(toolTip);
    p->setAutoRaise(true);
    p->setGeometry(twipsRect(l, t, 600, 480));
    return p;
}

// The key travels as the action's object name. The toolbar handlers read it back to look up the
// text to insert, so renaming an action would break that lookup.
void addKeyedButtons(QToolBar *bar, const QList<KeyedInsert> &buttons)
{
    for (const KeyedInsert &b : buttons) {
        QAction *a = bar->addAction(b.caption);
        a->setObjectName(b.key);
    }
}

// A colour as the colour value &HBBGGRR.
qint32 colorValue(const QColor &c)
{
    // Red goes into the low byte and blue into the third. A colour of (255, 128, 0) gives 255 +
    // 128 * 256 = 33023.
    return qint32(c.red()) | (qint32(c.green()) << 8) | (qint32(c.blue()) << 16);
}

} // namespace

// The editor and owner count only when a window has to be created. One that is already open keeps
// those it was built with and is just brought to the front.
Frmfind *Frmfind::ShowTool(vex::RichTextBox *editor, QWidget *owner)
{
    Frmfind *tool = loaded();
    if (!tool)
        tool = new Frmfind(editor, owner);
    tool->show();
    tool->raise();
    tool->activateWindow();
    return tool;
}

// Searches the live top-level widgets instead of keeping a pointer, so there is nothing to reset
// when the window deletes itself on closing.
Frmfind *Frmfind::loaded()
{
    // There is one edit tool window at a time, whichever window opened it.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *tool = qobject_cast<Frmfind *>(w))
            return tool;
    return nullptr;
}

Frmfind::Frmfind(vex::RichTextBox *editor, QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("Frmfind"));
    setWindowTitle(QStringLiteral("编辑窗口"));
    // The close box unloads the window; the next opening loads it afresh.
    setAttribute(Qt::WA_DeleteOnClose);

    SSTab2 = named(new QTabWidget(this), "SSTab2");
    // The tabs end at 2010 twips, 30 above the place where an open builder frame begins.
    SSTab2->setGeometry(twipsRect(0, 0, kClientWidthTwips, kBuilderOpenTop - 30));
    const QStringList captions = {QStringLiteral("字体设置"), QStringLiteral("插入特殊符号"),
                                  QStringLiteral("插入控件"), QStringLiteral("查找文本"),
                                  QStringLiteral("插入语言标记")};
    QList<QWidget *> tabs;
    for (const QString &caption : captions) {
        auto *page = new QWidget(SSTab2);
        SSTab2->addTab(page, caption);
        tabs << page;
    }
    // The indexes follow the order of the captions above, so moving a caption means moving its
    // create call as well.
    createFontTab(tabs[0]);
    createSymbolTab(tabs[1]);
    createControlsTab(tabs[2]);
    createFindTab(tabs[3]);
    createLanguageTab(tabs[4]);
    createBuilderFrames();
    // Index 3 is the search tab. It is selected before currentChanged is connected, so opening the
    // window does not run SSTab2_Click and its sound.
    SSTab2->setCurrentIndex(3);

    connect(SSTab2, &QTabWidget::currentChanged, this, &Frmfind::SSTab2_Click);
    connect(Toolbar3, &QToolBar::actionTriggered, this, &Frmfind::Toolbar3_ButtonClick);
    // The boxes use activated, which comes only from a user's choice; filling or presetting them
    // in code starts no handler.
    connect(Combo1, &QComboBox::activated, this, &Frmfind::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &Frmfind::Combo2_Click);
    connect(Command1, &QPushButton::clicked, this, &Frmfind::Command1_Click);
    connect(Toolbar5, &QToolBar::actionTriggered, this, &Frmfind::Toolbar5_ButtonClick);
    connect(Command5, &QPushButton::clicked, this, &Frmfind::Command5_Click);
    connect(picCheckBox, &QToolButton::clicked, this, &Frmfind::picCheckBox_Click);
    connect(picRadioBut, &QToolButton::clicked, this, &Frmfind::picRadioBut_Click);
    connect(picTxtVis, &QToolButton::clicked, this, &Frmfind::picTxtVis_Click);
    connect(cmdOK, &QPushButton::clicked, this, &Frmfind::cmdOK_Click);
    connect(cmdOK2, &QPushButton::clicked, this, &Frmfind::cmdOK2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frmfind::Command3_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &Frmfind::cmdCancel_Click);
    connect(Command2, &QPushButton::clicked, this, &Frmfind::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Frmfind::Command4_Click);
    connect(Combo3, &QComboBox::activated, this, &Frmfind::Combo3_Click);
    connect(Combo5, &QComboBox::activated, this, &Frmfind::Combo5_Click);
    connect(CmdFind, &QPushButton::clicked, this, &Frmfind::CmdFind_Click);
    connect(CmdReplace, &QPushButton::clicked, this, &Frmfind::CmdReplace_Click);
    connect(Text1, &QLineEdit::textChanged, this, &Frmfind::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Frmfind::Text2_Change);

    // Must stay last: it sets the buttons of the search tab and gives the window its first size.
    Form_Load();
}

Frmfind::~Frmfind() = default;

void Frmfind::createFontTab(QWidget *tab)
{
    Toolbar3 = named(new QToolBar(tab), "Toolbar3");
    Toolbar3->setGeometry(twipsRect(60, 60, 6600, 480));
    Toolbar3->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addKeyedButtons(Toolbar3, FormatTagButtons());
    // Each button shows its own effect in its caption. The loop runs before the separator and the
    // two boxes are added, so it meets only the keyed buttons.
    for (QAction *a : Toolbar3->actions()) {
        QFont f = Toolbar3->font();
        f.setBold(a->objectName() == QLatin1String("Bold"));
        f.setItalic(a->objectName() == QLatin1String("Italic"));
        f.setUnderline(a->objectName() == QLatin1String("Underline"));
        a->setFont(f);
    }
    Toolbar3->addSeparator();

    Combo1 = named(new QComboBox(Toolbar3), "Combo1");
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setEditText(QStringLiteral("宋体"));
    Combo1->setFixedWidth(twips(1500));
    Toolbar3->addWidget(Combo1);

    Combo2 = named(new QComboBox(Toolbar3), "Combo2");
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    // The sizes 1 to 7 are those of the HTML font element. As the list starts at 1, index 1 below
    // is the entry "2".
    for (int size = 1; size <= 7; ++size)
        Combo2->addItem(QString::number(size));
    Combo2->setCurrentIndex(1);
    Combo2->setEditText(QStringLiteral("2"));
    Combo2->setToolTip(QStringLiteral("Font Size"));
    Combo2->setFixedWidth(twips(750));
    Toolbar3->addWidget(Combo2);

    Picture4 = named(new QLabel(tab), "Picture4");
    Picture4->setGeometry(twipsRect(120, 660, 1260, 480));
    Picture4->setToolTip(QStringLiteral("Insert color"));
    // A label does not paint its background by itself; with this on, the Window colour set by
    // setFontColor becomes the swatch.
    Picture4->setAutoFillBackground(true);
    Picture4->setFrameShape(QFrame::Box);
    Command1 = button(Picture4, "Command1", QStringLiteral("..."), 660, 60, 540, 360);
    Command1->setToolTip(QStringLiteral("Change color"));

    lblSample = named(new QLabel(QStringLiteral("字体颜色"), tab), "lblSample");
    lblSample->setGeometry(twipsRect(1560, 720, 1800, 360));
    QFont sampleFont(QStringLiteral("Times New Roman"));
    sampleFont.setPointSizeF(11.25);
    lblSample->setFont(sampleFont);
    // Both the swatch and the sample must exist before this call, which also sets the stored
    // colour to match them.
    setFontColor(Qt::black);
}

void Frmfind::createSymbolTab(QWidget *tab)
{
    Toolbar5 = named(new QToolBar(tab), "Toolbar5");
    Toolbar5->setGeometry(twipsRect(60, 60, 6660, 480));
    Toolbar5->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Room is tight: seventeen buttons, one of them Image2, take 16 * 360 + 480 = 6240 of the
    // bar's 6660 twips.
    Toolbar5->layout()->setSpacing(0);
    addKeyedButtons(Toolbar5, EntityButtons());
    // Seventeen buttons share one row.
    for (QAction *a : Toolbar5->actions())
        if (QWidget *b = Toolbar5->widgetForAction(a))
            b->setFixedWidth(twips(a->objectName() == QLatin1String("Image2") ? 480 : 360));

    Text8 = named(new QPlainTextEdit(tab), "Text8");
    Text8->setGeometry(twipsRect(60, 600, 5100, 1000));
    // The symbol lines wrap at their blanks: a line wider than the box would
    // leave its last symbols out of reach.
    Text8->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QString palette = SymbolPalette();
    // The box gets single line feeds; Command5_Click turns line breaks back into CR LF on the way
    // to the editor.
    palette.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Text8->setPlainText(palette);

    Command5 = button(tab, "Command5", QStringLiteral("插入选中的"), 5280, 600, 1400, 420);
}

void Frmfind::createControlsTab(QWidget *tab)
{
    Frame5 = named(new QGroupBox(QStringLiteral("可用"), tab), "Frame5");
    Frame5->setGeometry(twipsRect(60, 30, 2100, 1560));
    picCheckBox = picture(Frame5, "picCheckBox", QStringLiteral("复选"),
                          QStringLiteral("Check Box Properties"), 90, 300);
    picRadioBut = picture(Frame5, "picRadioBut", QStringLiteral("单选"),
                          QStringLiteral("Radio Properties"), 750, 300);
    picTxtVis = picture(Frame5, "picTxtVis", QStringLiteral("文本"),
                        QStringLiteral("Text Input Properties"), 1410, 300);

    Frame6 = named(new QGroupBox(QStringLiteral("不可用"), tab), "Frame6");
    Frame6->setGeometry(twipsRect(2220, 30, 4500, 1560));
    struct Unavailable
    {
        const char *name;
        QString caption;
        const char *toolTip;
    };
    const Unavailable unavailable[] = {
        {"picFont", QStringLiteral("字体"), "Fonts Properties"},
        {"picBody", QStringLiteral("主体"), "Body Properties"},
        {"picTable", QStringLiteral("表格"), "Table Properties"},
        {"picIMG", QStringLiteral("图像"), "Image Properties"},
        {"picHR", QStringLiteral("横线"), "Horizontal Line Properties"},
        {"picDiv", QStringLiteral("Div"), "Div Properties"},
        {"piAhref", QStringLiteral("链接"), "Anchor Properties"},
        {"picReset", QStringLiteral("重置"), "Reset Button Properties"},
        {"picSelect", QStringLiteral("列表"), "List View Properties"},
        {"picSubmit", QStringLiteral("提交"), "Submit Button Properties"},
        {"picTxtArea", QStringLiteral("文本区"), "Text Area Properties"},
        {"picTxtHid", QStringLiteral("隐藏"), "Hiden Text Input Properties"},
        {"picForm", QStringLiteral("表单"), "Form Properties"},
        {"picButton", QStringLiteral("按钮"), "Button Properties"},
    };
    int i = 0;
    // Fills a grid of seven columns from left to right. Entry 9, picSubmit, falls in column 2 of
    // row 1, at left 60 + 2 * 620 = 1300 and top 300 + 560 = 860.
    for (const Unavailable &u : unavailable) {
        // They only show what is not offered: no handler.
        unavailablePictures << picture(Frame6, u.name, u.caption, QString::fromLatin1(u.toolTip),
                                       60 + (i % 7) * 620, 300 + (i / 7) * 560);
        ++i;
    }
}

void Frmfind::createFindTab(QWidget *tab)
{
    Frame1 = named(new QGroupBox(tab), "Frame1");
    Frame1->setGeometry(twipsRect(60, 30, 5160, 1560));
    label(Frame1, QStringLiteral("查找"), 120, 270, 600, 315);
    Text1 = field(Frame1, "Text1", 720, 240, 2760);
    label(Frame1, QStringLiteral("替换"), 120, 690, 600, 315);
    Text2 = field(Frame1, "Text2", 720, 660, 2760);
    // There is nothing to replace until a search text exists. Text1_Change enables the field as
    // soon as one is typed.
    Text2->setEnabled(false);
    Check1 = named(new QCheckBox(QStringLiteral("区分大小写"), Frame1), "Check1");
    Check1->setGeometry(twipsRect(720, 1080, 2400, 315));
    CmdFind = button(Frame1, "CmdFind", QStringLiteral("查找"), 3660, 225);
    CmdReplace = button(Frame1, "CmdReplace", QStringLiteral("替换"), 3660, 645);

    // One button that has never done anything.
    Toolbar6 = named(new QToolBar(tab), "Toolbar6");
    Toolbar6->setGeometry(twipsRect(5340, 90, 1300, 540));
    Toolbar6->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString());
}

void Frmfind::createLanguageTab(QWidget *tab)
{
    Frame7 = named(new QGroupBox(tab), "Frame7");
    Frame7->setGeometry(twipsRect(60, 30, 6600, 1560));
    label(Frame7, QStringLiteral("Asp"), 120, 360, 720, 315);
    Combo3 = named(new QComboBox(Frame7), "Combo3");
    Combo3->setGeometry(twipsRect(840, 330, 5520, 315));
    Combo3->addItems(AspKeywords());
    // Were this entry missing from the list, findText would return -1 and the box would show no
    // choice.
    Combo3->setCurrentIndex(Combo3->findText(QStringLiteral("<%%>")));
    label(Frame7, QStringLiteral("HTML"), 120, 840, 720, 315);
    Combo5 = named(new QComboBox(Frame7), "Combo5");
    Combo5->setGeometry(twipsRect(840, 810, 5520, 315));
    Combo5->addItems(HtmlTagTemplates());
    Combo5->setCurrentIndex(0);
}

void Frmfind::createBuilderFrames()
{
    // The frames are children of the window, so changing the tab does not hide them. They start at
    // the away position, out of sight until openBuilderFrame moves one up.
    const auto makeFrame = [this](const char *name, const QString &caption) {
        auto *f = named(new QGroupBox(caption, this), name);
        f->setGeometry(twipsRect(0, kBuilderAwayTop, kClientWidthTwips, kBuilderHeight));
        return f;
    };
    // The rows are 390 twips apart, and each label sits 30 lower than its field to line up with
    // the text: 330 beside 300, 720 beside 690.
    const auto rows = [](QGroupBox *f, const QString &a, const QString &b, const QString &c) {
        label(f, a, 240, 330, 1400, 315);
        label(f, b, 240, 720, 1400, 315);
        label(f, c, 240, 1110, 1400, 315);
    };

    Frame2 = makeFrame("Frame2", QStringLiteral("复选框属性"));
    rows(Frame2, QStringLiteral("名称："), QStringLiteral("值："), QStringLiteral("显示文本："));
    txtName = field(Frame2, "txtName", 1680, 300, 2640);
    txtValue = field(Frame2, "txtValue", 1680, 690, 2640);
    txtCaption = field(Frame2, "txtCaption", 1680, 1080, 2640);
    Checked = named(new QCheckBox(QStringLiteral("选中"), Frame2), "Checked");
    Checked->setGeometry(twipsRect(1680, 1470, 1500, 315));
    cmdOK = button(Frame2, "cmdOK", QStringLiteral("确定"), 4800, 300);
    cmdCancel = button(Frame2, "cmdCancel", QStringLiteral("取消"), 4800, 780);

    Frame3 = makeFrame("Frame3", QStringLiteral("单选框属性"));
    rows(Frame3, QStringLiteral("名称："), QStringLiteral("值："), QStringLiteral("显示文本："));
    // The numbers do not follow the rows: Text5 is the name, Text3 the value and Text4 the shown
    // text. cmdOK2_Click passes them in that order.
    Text5 = field(Frame3, "Text5", 1680, 300, 2640);
    Text3 = field(Frame3, "Text3", 1680, 690, 2640);
    Text4 = field(Frame3, "Text4", 1680, 1080, 2640);
    Check2 = named(new QCheckBox(QStringLiteral("选中"), Frame3), "Check2");
    Check2->setGeometry(twipsRect(1680, 1470, 1500, 315));
    cmdOK2 = button(Frame3, "cmdOK2", QStringLiteral("确定"), 4800, 300);
    Command2 = button(Frame3, "Command2", QStringLiteral("取消"), 4800, 780);

    Frame4 = makeFrame("Frame4", QStringLiteral("文本框属性"));
    rows(Frame4, QStringLiteral("名称："), QStringLiteral("值："), QStringLiteral("尺寸:"));
    label(Frame4, QStringLiteral("最大输入字节:"), 240, 1500, 1400, 315);
    // Here Text7 holds the name and Text6 the value, again not in the order of their numbers.
    Text7 = field(Frame4, "Text7", 1680, 300, 2640);
    Text6 = field(Frame4, "Text6", 1680, 690, 2640);
    txtSize = field(Frame4, "txtSize", 1680, 1080, 2640);
    txtMax = field(Frame4, "txtMax", 1680, 1470, 2640);
    Command3 = button(Frame4, "Command3", QStringLiteral("确定"), 4800, 300);
    Command4 = button(Frame4, "Command4", QStringLiteral("取消"), 4800, 780);
}

qint32 Frmfind::fontColorValue() const
{
    return colorValue(m_fontColor);
}

// Keeps the exact twips in the members beside the pixel values that the window itself works with.
void Frmfind::setHeightAndTop(int heightTwips, int topTwips)
{
    m_heightTwips = heightTwips;
    m_topTwips = topTwips;
    // setFixedSize counts the client area only, so the height of the whole window is converted
    // first.
    setFixedSize(vex::clientSizeOfWindow(kWidthTwips, heightTwips));
    // The left edge stays where the user has dragged the window, but the top goes back to the
    // given value each time.
    move(x(), twips(topTwips));
}

void Frmfind::Collapse()
{
    setHeightAndTop(kCollapsedHeight, kCollapsedTop);
}

// The other two frames are put away first, so no more than one stands below the tabs. Opening the
// frame that is already open changes nothing in it, and its fields keep their text.
void Frmfind::openBuilderFrame(QGroupBox *frame)
{
    for (QGroupBox *f : {Frame2, Frame3, Frame4})
        if (f != frame)
            f->move(f->x(), twips(kBuilderAwayTop));
    frame->move(0, twips(kBuilderOpenTop));
    setHeightAndTop(kOpenHeight, kOpenTop);
}

// Only the position changes. What was typed stays in the fields and is there again at the next
// opening.
void Frmfind::closeBuilderFrame(QGroupBox *frame)
{
    frame->move(frame->x(), twips(kBuilderClosedTop));
    Collapse();
}

// Keeps three things in step: the stored colour that the toolbar handler inserts, the swatch and
// the sample text. Changing the colour anywhere else would let them drift apart.
void Frmfind::setFontColor(const QColor &color)
{
    m_fontColor = color;
    QPalette swatch = Picture4->palette();
    swatch.setColor(QPalette::Window, color);
    Picture4->setPalette(swatch);
    QPalette sample = lblSample->palette();
    sample.setColor(QPalette::WindowText, color);
    lblSample->setPalette(sample);
}

// Does nothing when there is no editor. An empty text is still passed on, so a caller that wants
// to insert nothing must not call this.
void Frmfind::Insert(const QString &text)
{
    if (m_editor)
        m_editor->setSelText(text);
}

void Frmfind::focusEditor()
{
    if (!m_editor)
        return;
    // The tool is a top-level window of its own, so the editor's window has to become active
    // before the focus brings the keyboard to the editor.
    m_editor->window()->activateWindow();
    m_editor->setFocus(Qt::OtherFocusReason);
}

// ---- Handlers

void Frmfind::Form_Load()
{
    // Both search fields are empty at the start, and their change handlers run only after an edit,
    // so the matching button states are set here.
    CmdFind->setEnabled(false);
    CmdReplace->setEnabled(false);
    Check1->setChecked(false);
    Collapse();
}

void Frmfind::SSTab2_Click()
{
    PlayRefreshSound();
    // A builder frame that is open is not moved here; only the window shrinks. The next
    // openBuilderFrame gives the frames their places again.
    Collapse();
}

void Frmfind::Toolbar3_ButtonClick(QAction *button)
{
    PlayButtonSound();
    if (!button)
        return;
    // The colour text is made for every button, and FormatTagText picks by key which of the three
    // settings it needs.
    const QString colorText = WebColorText(fontColorValue());
    const QString text =
        FormatTagText(button->objectName(), Combo1->currentText(), Combo2->currentText(), colorText);
    // Null and empty differ here: a null result means there is nothing to insert, while an empty
    // one would still reach the editor.
    if (!text.isNull())
        Insert(text);
}

// A choice inserts nothing by itself. The font name is read from the box when a toolbar button is
// next clicked.
void Frmfind::Combo1_Click()
{
    PlayButtonSound();
}

// As with the font name, the size waits in the box until Toolbar3_ButtonClick reads it.
void Frmfind::Combo2_Click()
{
    PlayRefreshSound();
}

void Frmfind::Command1_Click()
{
    PlayWindowSound();
    // The dialog is given black each time, not the colour in use. A cancel returns no value and
    // leaves the swatch, the sample and the stored colour as they were.
    const std::optional<QColor> chosen = vex::ShowColor(this, QColor(0, 0, 0));
    if (!chosen || !chosen->isValid())
        return;
    setFontColor(chosen->toRgb());
}

void Frmfind::Toolbar5_ButtonClick(QAction *button)
{
    PlayButtonSound();
    if (!button)
        return;
    const QString text = EntityText(button->objectName());
    // The same rule as for the format buttons: a key that yields a null text leaves the editor
    // untouched.
    if (!text.isNull())
        Insert(text);
}

void Frmfind::Command5_Click()
{
    PlayButtonSound();
    QString selected = Text8->textCursor().selectedText();
    // A selection across lines comes with paragraph separators.
    selected.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    // Qt marks a break within a paragraph with a different character from one between paragraphs,
    // so both are replaced and the editor gets CR LF for either.
    selected.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    Insert(selected);
}

void Frmfind::picCheckBox_Click()
{
    PlayButtonSound();
    openBuilderFrame(Frame2);
}

void Frmfind::picRadioBut_Click()
{
    PlayButtonSound();
    openBuilderFrame(Frame3);
}

void Frmfind::picTxtVis_Click()
{
    PlayButtonSound();
    openBuilderFrame(Frame4);
}

// The frame stays open after the insertion, so several check boxes can be added in a row;
// cmdCancel_Click is what closes it.
void Frmfind::cmdOK_Click()
{
    PlayButtonSound();
    Insert(CheckBoxElementText(txtName->text(), txtValue->text(), txtCaption->text(),
                               Checked->isChecked()));
}

void Frmfind::cmdOK2_Click()
{
    PlayButtonSound();
    Insert(RadioButtonElementText(Text5->text(), Text3->text(), Text4->text(), Check2->isChecked()));
}

// The arguments go in the order of the rows on the frame: name, value, size and maximum length.
// All four are passed as the text that was typed.
void Frmfind::Command3_Click()
{
    PlayButtonSound();
    Insert(TextInputElementText(Text7->text(), Text6->text(), txtSize->text(), txtMax->text()));
}

void Frmfind::cmdCancel_Click()
{
    PlayButtonSound();
    closeBuilderFrame(Frame2);
}

void Frmfind::Command2_Click()
{
    PlayButtonSound();
    closeBuilderFrame(Frame3);
}

void Frmfind::Command4_Click()
{
    PlayButtonSound();
    closeBuilderFrame(Frame4);
}

// Choosing an entry is enough to insert it. The activated signal also comes when the current entry
// is picked again, so the same text can be inserted twice running.
void Frmfind::Combo3_Click()
{
    PlayRefreshSound();
    Insert(Combo3->currentText());
}

void Frmfind::Combo5_Click()
{
    PlayRefreshSound();
    Insert(Combo5->currentText());
}

void Frmfind::CmdFind_Click()
{
    PlayButtonSound();
    // Ticked means what the box says: the case of letters counts.
    const Qt::CaseSensitivity cs = Check1->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The search works from the shared FindPosition, so repeated clicks go on through the text
    // instead of each standing alone.
    if (FindNextInEditor(m_editor, Text1->text(), FindPosition, cs)) {
        focusEditor();
    } else {
        vex::MsgBox(QStringLiteral("未找到指定字符串或者已经查找完毕！"), vex::vbOKOnly);
        // The focus is given after the message box has closed, since the box takes the activation
        // while it is up.
        focusEditor();
    }
    // This also switches the button on again after CmdReplace_Click has turned it off.
    CmdReplace->setEnabled(!Text2->text().isEmpty());
}

// One click replaces the current selection and moves on to the next match, so the user sees each
// match before it is changed. The search runs through the handler of the find button, message and
// sound included.
void Frmfind::CmdReplace_Click()
{
    PlayButtonSound();
    CmdReplace->setEnabled(false);
    // The replacement has to come before the search, which would otherwise move on from the match
    // that is meant to be replaced.
    ReplaceSelection(m_editor, Text2->text());
    focusEditor();
    CmdFind_Click();
}

// Clearing the search text switches off finding, the replacement field and replacing together.
// Text2 keeps its content while disabled, so typing a new search text brings the replace button
// straight back if a replacement is still there.
void Frmfind::Text1_Change()
{
    const bool any = !Text1->text().isEmpty();
    CmdFind->setEnabled(any);
    Text2->setEnabled(any);
    if (!any)
        CmdReplace->setEnabled(false);
    else if (!Text2->text().isEmpty())
        CmdReplace->setEnabled(true);
}

void Frmfind::Text2_Change()
{
    // Text1 need not be tested: the user can type in this field only while it is enabled, which
    // means a search text is present.
    CmdReplace->setEnabled(!Text2->text().isEmpty());
}
