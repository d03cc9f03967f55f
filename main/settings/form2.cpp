/*
 * Shows the settings centre and writes each choice to the settings file as soon as it is made;
 * there is no separate step to apply them. The constructor builds the five tabs and connects the
 * handlers last, then ShowModal calls Form_Load to fill the controls from the file. Filling a
 * control can run the same handler as a user's click, so m_loading and m_loadStopped tell storeAll
 * how to treat a failed write. Window colours reach the main window through signals, while most
 * other choices go through store or storeAll alone.
 */
#include "main/settings/form2.h"

#include "chrome/captionskin.h"
#include "chrome/chromeerror.h"

#include "common/module5.h"
#include "common/moduleini.h"
#include "main/program/programhost.h"
#include "main/sounds/form6.h"
#include "main/sounds/module1.h"
#include "main/settings/passworddigest.h"
#include "main/settings/colorschemepresets.h"
#include "main/settings/storesetting.h"
#include "platform/modal.h"
#include "main/settings/toolbarbuttons.h"
#include "main/settings/wrappingcheckbox.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/twips.h"
#include "platform/formcontrols.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

using vex::twipsRect;

using vex::named;
using vex::option;
using vex::button;
using vex::label;
using vex::frame;

namespace {

// The load gives up at its first failure; what it set so far stays.
struct LoadStopped
{
};

namespace ini = vex::ini;

// Makes a drop-down list whose entries cannot be edited, with its position and width in twips.
QComboBox *listCombo(QWidget *parent, const char *name, const QStringList &items, int l, int t, int w)
{
    auto *c = named(new QComboBox(parent), name);
    c->addItems(items);
    // Adding items makes the first one current. Going back to -1 means selectComboItem sees any
    // stored value as a change and runs the handler that sets up the sample.
    c->setCurrentIndex(-1); // designed with nothing chosen
    c->setGeometry(twipsRect(l, t, w, 300));
    return c;
}

// Both ends are included: numbers(9, 14) gives six entries, "9" to "14".
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

// The order is tied to the values array in MenuColourValue, which is read with an index into this
// list. Both colour lists on the 高级 tab use it.
const QStringList &menuColourNames()
{
    static const QStringList names = {QStringLiteral("红色"), QStringLiteral("蓝色"), QStringLiteral("白色"),
                                      QStringLiteral("黑色"), QStringLiteral("绿色"), QStringLiteral("黄色")};
    return names;
}

void setTextColour(QLabel *l, const QColor &c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// Sets the Window role and turns on filling, without which a label would not paint it.
// Command7_Click later reads the swatch's colour back from this same role.
void setBackground(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// Turns a colour name into its number with red in the low byte: 蓝色 is index 1 and gives 16711680,
// which is 255 shifted left by 16. An unknown name gives nullopt and not 0, because 0 is 黑色.
std::optional<qint32> MenuColourValue(const QString &name)
{
    static const qint32 values[] = {255, 16711680, 16777215, 0, 65280, 65535};
    const int i = menuColourNames().indexOf(name);
    if (i < 0)
        return std::nullopt;
    return values[i];
}

// A face counts as installed when either it or the family that stands in for it is present.
bool FontFaceInstalled(const QString &face)
{
    return QFontDatabase::hasFamily(face) || QFontDatabase::hasFamily(vex::substituteFontFamily(face));
}

// Builds everything but reads no settings; that waits for Form_Load.
Form2::Form2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("设置"));
    setFixedSize(vex::twipsSize(5190, 5430));

    PicCaption = label(this, "PicCaption", QString(), 0, 0, 0, 0);
    PicBorder = label(this, "PicBorder", QString(), 0, 0, 0, 0);
    PicCaption->hide();
    PicBorder->hide();
    // These two boxes stay hidden and only hold stored values: Text4 the password digest, Text5
    // the mark that a password is set.
    Text4 = named(new QLineEdit(this), "Text4");
    Text5 = named(new QLineEdit(this), "Text5");
    Text4->hide();
    Text5->hide();

    SSTab1 = named(new QTabWidget(this), "SSTab1");
    SSTab1->setGeometry(twipsRect(60, 60, 5070, 5310));

    createSoundTab();
    createPasswordTab();
    createAdvancedTab();
    createOtherTab();
    createStyleTab();
    // Opens on 窗体风格, the fifth page added, so the index depends on the order of the create calls
    // above.
    SSTab1->setCurrentIndex(4);

    // Comes last, so the boxes ticked while the tabs were built run no handler and write nothing
    // to the settings file.
    connectHandlers();
}

Form2::~Form2() = default;

void Form2::createSoundTab()
{
    auto *page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("音效"));
    Frame1 = frame(page, "Frame1", QStringLiteral("主题音效"), 120, 60, 4815, 2760);
    m_soundGroup = new QButtonGroup(this);

    // Sixteen sets and "none", three columns top to bottom.
    struct Def { QRadioButton *&member; const char *name; };
    // Option3 is a list and not a single pointer, so its one button is created through this local
    // and appended after the loop.
    QRadioButton *first = nullptr;
    const Def defs[] = {
        {first, "Option3"}, {Option1, "Option1"}, {Option4, "Option4"}, {Option5, "Option5"},
        {Option6, "Option6"}, {Option7, "Option7"}, {Option8, "Option8"}, {Option9, "Option9"},
        {Option29, "Option29"}, {Option30, "Option30"}, {Option31, "Option31"}, {Option32, "Option32"},
        {Option33, "Option33"}, {Option34, "Option34"}, {Option35, "Option35"}, {Option36, "Option36"},
        {Option2, "Option2"},
    };
    int i = 0;
    // Each entry refers to a member, so the assignment fills the member itself. Six buttons go in
    // a column: for Option9, i is 7, which gives column 1 and row 1, left 1740, top 690 and the
    // caption 操作音效8.
    for (const Def &d : defs) {
        const QString caption = i < 16 ? QStringLiteral("操作音效") + QString::number(i + 1) : QStringLiteral("取消操作音效");
        d.member = option(Frame1, d.name, caption, 240 + (i / 6) * 1500, 300 + (i % 6) * 390, 1455, 300);
        m_soundGroup->addButton(d.member);
        ++i;
    }
    // Not before the loop, where first is still null; connectHandlers and loadSteps take element 0
    // for granted.
    Option3 << first;
    {
        QPalette p = Option2->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        Option2->setPalette(p);
    }

    Check1 = named(new QCheckBox(QStringLiteral("打字效果（不推荐）"), page), "Check1");
    Check1->setGeometry(twipsRect(120, 2900, 4815, 300));

    Command10 = button(page, "Command10", QStringLiteral("菜单音效测试"), 120, 3300, 1500, 375);
    Command1 = button(page, "Command1", QStringLiteral("按钮音效测试"), 1740, 3300, 1500, 375);
    Command13 = button(page, "Command13", QStringLiteral("打开音效测试"), 3360, 3300, 1500, 375);
    Command12 = button(page, "Command12", QStringLiteral("窗体音效测试"), 120, 3780, 1500, 375);
    Command11 = button(page, "Command11", QStringLiteral("刷新音效测试"), 1740, 3780, 1500, 375);
}

void Form2::createPasswordTab()
{
    auto *page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("密码"));
    Frame4 = frame(page, "Frame4", QStringLiteral("如果这是第一次设置密码，那么旧密码则不用填写！"), 120, 60, 4815, 2280);
    auto passwordBox = [this](const char *name, int top) {
        auto *t = named(new QLineEdit(Frame4), name);
        t->setEchoMode(QLineEdit::Password);
        // Each typed character shows as "*", as it always did.
        t->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
        t->setGeometry(twipsRect(2100, top, 2500, 330));
        return t;
    };
    Label1 = label(Frame4, "Label1", QStringLiteral("旧密码："), 240, 420, 1800, 255);
    Text1 = passwordBox("Text1", 380);
    Label2 = label(Frame4, "Label2", QStringLiteral("新密码："), 240, 900, 1800, 255);
    Text2 = passwordBox("Text2", 860);
    Label4 = label(Frame4, "Label4", QStringLiteral("再一次输入新密码："), 240, 1380, 1800, 255);
    Text3 = passwordBox("Text3", 1340);
    // The notice stands in the row of the old password, which the
    // first-password state hides, where it has the frame's whole width.
    Label3 = label(Frame4, "Label3", QStringLiteral("还没有设置过密码！为了安全请设置密码！"), 240, 420, 4335, 255);
    setTextColour(Label3, QColor(128, 0, 0));
    Label3->hide();
    // Command2 and Command3 share one rectangle and only one is shown: Command2 to change a
    // password, Command3 when loadSteps finds that none is set.
    Command2 = button(Frame4, "Command2", QStringLiteral("确认"), 3600, 1800, 1000, 375);
    Command3 = button(Frame4, "Command3", QStringLiteral("确定"), 3600, 1800, 1000, 375);
    Command3->hide();

    Frame3 = frame(page, "Frame3", QString(), 120, 2400, 4815, 2400);
    auto check = [this](const char *name, const QString &caption, int top) {
        auto *c = named(new WrappingCheckBox(caption, Frame3), name);
        c->setGeometry(twipsRect(240, top, 4455, 600));
        return c;
    };
    Check4 = check("Check4", QStringLiteral("加载背景音乐  （每次开启时将有一段美妙的音也同时在你的耳边响起）"), 180);
    Check3 = check("Check3", QStringLiteral("加载关键代码说明窗口   (主要的html代码将加以说明）"), 900);
    // The user cannot change this box, but the load still ticks it from the settings file.
    Check3->setEnabled(false);
    Check2 = check("Check2", QStringLiteral("密码验证  （启动时就会出现密码验证窗口，必须输入正确密码才能进入！）"), 1620);
}

void Form2::createAdvancedTab()
{
    auto *page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("高级"));
    Frame2 = frame(page, "Frame2", QStringLiteral("菜单设置"), 120, 60, 4815, 2280);
    label(Frame2, "Label6", QStringLiteral("主菜单字体大小："), 240, 330, 1455, 255);
    // The entries must include the sizes that can be stored, because selectComboItem stops the
    // load for a value that is not in the list.
    Combo2 = listCombo(Frame2, "Combo2", numbers(9, 14), 1700, 300, 700);
    label(Frame2, "Label7", QStringLiteral("菜单字体主颜色："), 2520, 330, 1440, 255);
    Combo3 = listCombo(Frame2, "Combo3", menuColourNames(), 3960, 300, 735);
    label(Frame2, "Label8", QStringLiteral("子菜单字体大小："), 240, 750, 1455, 255);
    Combo4 = listCombo(Frame2, "Combo4", numbers(9, 18), 1700, 720, 700);
    label(Frame2, "Label9", QStringLiteral("菜单焦点时颜色："), 2520, 750, 1440, 255);
    Combo6 = listCombo(Frame2, "Combo6", menuColourNames(), 3960, 720, 735);
    label(Frame2, "Label11", QStringLiteral("子菜单字体设置："), 240, 1170, 1455, 255);
    Combo5 = listCombo(Frame2, "Combo5",
                       {QStringLiteral("宋体"), QStringLiteral("黑体"), QStringLiteral("隶书"), QStringLiteral("幼圆"),
                        QStringLiteral("新宋体"), QStringLiteral("华文彩云"), QStringLiteral("华文细黑"),
                        QStringLiteral("华文新魏"), QStringLiteral("华文行楷"), QStringLiteral("华文中宋"),
                        QStringLiteral("楷体_GB2312")},
                       1700, 1140, 1600);
    Label12 = label(Frame2, "Label12", QStringLiteral("主菜单字体示例"), 240, 1560, 2200, 600);
    Label13 = label(Frame2, "Label13", QStringLiteral("子菜单字体示例"), 2520, 1560, 2200, 600);

    Frame8 = frame(page, "Frame8", QStringLiteral("编辑项的高级设置"), 120, 2400, 4815, 2400);
    Frame8->setStyleSheet(QStringLiteral("QGroupBox#Frame8 { color: red; }"));
    Label10 = label(Frame8, "Label10",
                    QStringLiteral("请选择一个网页编辑器，Vexaly将把它设置成为默认编辑器。即每次单击操作栏的“高级编辑”按钮时将不出现编辑窗口，而直接调用此编辑器进行编辑。"),
                    240, 300, 4455, 1000);
    Label10->setWordWrap(true);
    Combo1 = named(new QComboBox(Frame8), "Combo1");
    Combo1->setEditable(true);
    // A typed editor name stays in the edit field and is not added to the list; Option27_Click
    // stores it from there.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems({QStringLiteral("FrontPage"), QStringLiteral("Dreamweaver"), QStringLiteral("MS Word"),
                      QStringLiteral("MS 记事本")});
    Combo1->setEditText(QStringLiteral("FrontPage"));
    Combo1->setGeometry(twipsRect(240, 1500, 2200, 300));
    Option27 = option(Frame8, "Option27", QStringLiteral("设置"), 2640, 1500, 900, 300);
    Option28 = option(Frame8, "Option28", QStringLiteral("不设置"), 3600, 1500, 1000, 300);
    auto *group = new QButtonGroup(this);
    group->addButton(Option27);
    group->addButton(Option28);
    // The starting state until the load; no handler is connected yet, so nothing is stored.
    Option28->setChecked(true);
}

void Form2::createOtherTab()
{
    auto *page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("其它"));
    Frame5 = frame(page, "Frame5", QStringLiteral("自动备份"), 120, 60, 4815, 1080);
    Option10 = option(Frame5, "Option10", QStringLiteral("启用自动备份"), 240, 420, 2000, 300);
    Option11 = option(Frame5, "Option11", QStringLiteral("停止自动备份"), 2520, 420, 2000, 300);
    auto *group = new QButtonGroup(this);
    group->addButton(Option10);
    group->addButton(Option11);
    // Ticked before the handlers exist. When the file says 1, the load ticks it again, which
    // changes nothing and so writes nothing.
    Option10->setChecked(true);
}

void Form2::createStyleTab()
{
    auto *page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("窗体风格"));
    Frame7 = frame(page, "Frame7", QStringLiteral("窗体风格"), 120, 60, 4815, 1860);
    m_presetGroup = new QButtonGroup(this);

    // Must follow the order of ColorSchemePresets() and have an entry for each preset, since the
    // loop below indexes it by preset number.
    QRadioButton **members[] = {&Option12, &Option13, &Option14, &Option15, &Option16, &Option17,
                                &Option18, &Option19, &Option20, &Option21, &Option22, &Option23,
                                &Option24, &Option25, &Option26, &Option37, &Option38};
    // Where each stands on screen, row by row.
    const QStringList screenOrder = {
        QStringLiteral("系统"), QStringLiteral("古典"), QStringLiteral("淡雅"), QStringLiteral("热情"), QStringLiteral("纯洁"),
        QStringLiteral("青春"), QStringLiteral("浪漫"), QStringLiteral("温馨"), QStringLiteral("文静"), QStringLiteral("典雅"),
        QStringLiteral("ME式"), QStringLiteral("XP式"), QStringLiteral("NET式"), QStringLiteral("瀑布"), QStringLiteral("冰石"),
        QStringLiteral("草绿"), QStringLiteral("银色")};
    const QList<ColorSchemePreset> &presets = ColorSchemePresets();
    for (int i = 0; i < presets.size(); ++i) {
        // The screen order differs from the table order, so the caption gives the place. 浪漫 is
        // preset 3 but stands at place 6: column 1, row 1, which is left 1140 and top 660.
        const int place = screenOrder.indexOf(presets.at(i).caption);
        QRadioButton *o = option(Frame7, presets.at(i).option.toLatin1().constData(), presets.at(i).caption,
                                 240 + (place % 5) * 900, 300 + (place / 5) * 360, 855, 300);
        *members[i] = o;
        // Appended in table order, so presetOption can use a preset's index here.
        m_presetOptions << o;
        m_presetGroup->addButton(o);
    }

    Frame6 = frame(page, "Frame6", QStringLiteral("文本颜色和背景设置"), 120, 2040, 4815, 2100);
    Command5 = button(Frame6, "Command5", QStringLiteral("选择颜色"), 240, 300, 1200, 375);
    Command5->setDefault(true);
    Colourpreview = label(Frame6, "Colourpreview", QString(), 1560, 300, 600, 375);
    Colourpreview->setFrameShape(QFrame::Panel);
    Colourpreview->setFrameShadow(QFrame::Sunken);
    Label5 = label(Frame6, "Label5", QStringLiteral("颜色数值："), 2280, 360, 960, 255);
    const QFont songti(QStringLiteral("宋体"), 12);
    Colour = named(new QLineEdit(Frame6), "Colour");
    Colour->setFont(songti);
    Colour->setGeometry(twipsRect(3240, 300, 1455, 375));
    // Eight characters each: the three share the frame's whole width.
    Command7 = button(Frame6, "Command7", QStringLiteral("设置为文本背景色"), 120, 840, 1500, 375);
    Command6 = button(Frame6, "Command6", QStringLiteral("设置为窗体风格色"), 1650, 840, 1500, 375);
    Command8 = button(Frame6, "Command8", QStringLiteral("设置为按钮背景色"), 3180, 840, 1500, 375);
    Command9 = button(Frame6, "Command9", QStringLiteral("网页色值"), 240, 1380, 1200, 375);
    Text7 = named(new QLineEdit(Frame6), "Text7");
    Text7->setFont(songti);
    Text7->setGeometry(twipsRect(1560, 1380, 1800, 375));
}

void Form2::connectHandlers()
{
    // A radio button signals both when it gains and when it loses its tick; only gaining it runs
    // the handler, so one choice makes one write.
    auto onSelect = [this](QRadioButton *o, void (Form2::*handler)()) {
        connect(o, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    // Option3_Click takes an index, so it does not fit onSelect and gets its own lambda.
    connect(Option3.at(0), &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option3_Click(0);
    });
    onSelect(Option1, &Form2::Option1_Click);
    onSelect(Option4, &Form2::Option4_Click);
    onSelect(Option5, &Form2::Option5_Click);
    onSelect(Option6, &Form2::Option6_Click);
    onSelect(Option7, &Form2::Option7_Click);
    onSelect(Option8, &Form2::Option8_Click);
    onSelect(Option9, &Form2::Option9_Click);
    onSelect(Option29, &Form2::Option29_Click);
    onSelect(Option30, &Form2::Option30_Click);
    onSelect(Option31, &Form2::Option31_Click);
    onSelect(Option32, &Form2::Option32_Click);
    onSelect(Option33, &Form2::Option33_Click);
    onSelect(Option34, &Form2::Option34_Click);
    onSelect(Option35, &Form2::Option35_Click);
    onSelect(Option36, &Form2::Option36_Click);
    onSelect(Option2, &Form2::Option2_Click);
    // toggled also fires when the load changes the box, so the handler then writes the key again.
    connect(Check1, &QCheckBox::toggled, this, &Form2::Check1_Click);
    connect(Command10, &QPushButton::clicked, this, &Form2::Command10_Click);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command13, &QPushButton::clicked, this, &Form2::Command13_Click);
    connect(Command12, &QPushButton::clicked, this, &Form2::Command12_Click);
    connect(Command11, &QPushButton::clicked, this, &Form2::Command11_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(Check2, &QCheckBox::toggled, this, &Form2::Check2_Click);
    connect(Check4, &QCheckBox::toggled, this, &Form2::Check4_Click);
    connect(Check3, &QCheckBox::toggled, this, &Form2::Check3_Click);
    // activated fires only for a choice made by the user, not for setCurrentIndex, which is why
    // selectComboItem calls the handler itself.
    connect(Combo2, &QComboBox::activated, this, &Form2::Combo2_Click);
    connect(Combo4, &QComboBox::activated, this, &Form2::Combo4_Click);
    connect(Combo5, &QComboBox::activated, this, &Form2::Combo5_Click);
    connect(Combo3, &QComboBox::activated, this, &Form2::Combo3_Click);
    connect(Combo6, &QComboBox::activated, this, &Form2::Combo6_Click);
    connect(Combo1, &QComboBox::activated, this, &Form2::Combo1_Click);
    onSelect(Option27, &Form2::Option27_Click);
    onSelect(Option28, &Form2::Option28_Click);
    onSelect(Option10, &Form2::Option10_Click);
    onSelect(Option11, &Form2::Option11_Click);
    // Presses on the tabs go to the tab bar and not to the tab widget, so both are watched.
    SSTab1->installEventFilter(this);
    SSTab1->tabBar()->installEventFilter(this);

    onSelect(Option12, &Form2::Option12_Click);
    onSelect(Option13, &Form2::Option13_Click);
    onSelect(Option14, &Form2::Option14_Click);
    onSelect(Option15, &Form2::Option15_Click);
    onSelect(Option16, &Form2::Option16_Click);
    onSelect(Option17, &Form2::Option17_Click);
    onSelect(Option18, &Form2::Option18_Click);
    onSelect(Option19, &Form2::Option19_Click);
    onSelect(Option20, &Form2::Option20_Click);
    onSelect(Option21, &Form2::Option21_Click);
    onSelect(Option22, &Form2::Option22_Click);
    onSelect(Option23, &Form2::Option23_Click);
    onSelect(Option24, &Form2::Option24_Click);
    onSelect(Option25, &Form2::Option25_Click);
    onSelect(Option26, &Form2::Option26_Click);
    onSelect(Option37, &Form2::Option37_Click);
    onSelect(Option38, &Form2::Option38_Click);
    connect(Command5, &QPushButton::clicked, this, &Form2::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &Form2::Command7_Click);
    connect(Command6, &QPushButton::clicked, this, &Form2::Command6_Click);
    connect(Command8, &QPushButton::clicked, this, &Form2::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Form2::Command9_Click);
}

// Plays the sound and passes the event on, so the tab still changes.
bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == SSTab1 || watched == SSTab1->tabBar()))
        SSTab1_MouseDown();
    return QDialog::eventFilter(watched, event);
}

// ---- Opening

void Form2::setEditorColour(const QColor &colour) { m_editorColour = colour; }

// The dialog deletes itself when closed, so it must be created with new and not used after that.
void Form2::ShowModal()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Form_Load();
    vex::RunModal(this);
}

void Form2::AttachDialogCaptionSkin()
{
    // The settings centre's caption has a fixed look; the menu keys it
    // stores apply to the main window only.
    const CaptionSkinOptions skin = DialogCaptionSkin();
    // The skin's number has red in the low byte, so the three parts are taken apart in the order
    // red, green, blue.
    setBackground(this, QColor(skin.MenuBackgroundColor & 0xFF, (skin.MenuBackgroundColor >> 8) & 0xFF,
                               (skin.MenuBackgroundColor >> 16) & 0xFF));
    // The skin is attached once; a later call only sets the background again, and the window does
    // not grow a second time.
    if (m_caption)
        return;
    try {
        m_caption = AttachCaptionSkin(this, nullptr, skin);
        // The controls were placed for the client area; the skin's caption
        // and borders come around it.
        const QMargins m = contentsMargins();
        // The window's size is fixed, so without this the skin's margins would be taken from the
        // space the controls need.
        setFixedSize(size() + QSize(m.left() + m.right(), m.top() + m.bottom()));
    } catch (const ChromeError &) {
        // Without its skin the window keeps the desktop's caption.
    }
}

void Form2::Form_Load()
{
    // The screen's own origin is added, so the window is centred on its screen even when that one
    // does not start at 0, 0.
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
    AttachDialogCaptionSkin();

    // Set before any control changes: a write that fails from here on sets m_loadStopped and shows
    // no message of its own.
    m_loading = true;
    m_loadStopped = false;
    try {
        loadSteps();
    } catch (const LoadStopped &) {
        vex::MsgBox(QStringLiteral("!"), vex::vbCritical | vex::vbOKCancel);
    }
    // Reached after a stopped load too, so later choices by the user report their own failures.
    m_loading = false;
}

// Fills the controls key by key and calls check after the steps that can run a handler. storeAll
// catches the write error inside the handler, so only the flag carries the failure out to here,
// where check turns it into LoadStopped. A stop leaves the remaining controls as the constructor
// made them.
void Form2::loadSteps()
{
    // A handler run by the load that could not store its key stops the load too.
    auto check = [this] {
        if (m_loadStopped)
            throw LoadStopped{};
    };

    RegisterBrowserButtons();

    Text5->setText(ini::text(ini::PasswordSet));
    // "0" means no password has been set: the row for the old one gives way to the notice, and
    // Command3 takes the place of Command2.
    if (Text5->text() == QLatin1String("0")) {
        m_firstPassword = true;
        Text1->hide();
        Label1->hide();
        Label3->show();
        Command3->show();
        Command2->hide();
    }

    const QString mainSize = ini::text(ini::MainMenuFontSize);
    const QString mainColour = ini::text(ini::MenuTextColourName);
    const QString subSize = ini::text(ini::SubMenuFontSize);
    const QString focusColour = ini::text(ini::MenuFocusColourName);
    const QString subFace = ini::text(ini::SubMenuFontFace);
    selectComboItem(Combo2, mainSize, &Form2::Combo2_Click);
    check();
    selectComboItem(Combo4, subSize, &Form2::Combo4_Click);
    check();
    selectComboItem(Combo3, mainColour, &Form2::Combo3_Click);
    check();
    selectComboItem(Combo6, focusColour, &Form2::Combo6_Click);
    check();
    selectComboItem(Combo5, subFace, &Form2::Combo5_Click);
    check();

    // Any value but "1" ticks the box, an empty one included, and the handler then stores "0".
    Check2->setChecked(ini::text(ini::PasswordCheck) != QLatin1String("1"));
    check();

    Colour->setText(ini::text(ini::TextColour));
    // Only a colour given through setEditorColour before the load fills the swatch; otherwise it
    // keeps its look.
    if (m_editorColour.isValid()) {
        m_previewColour = ColorValue(m_editorColour);
        setBackground(Colourpreview, m_editorColour);
    }

    // The marks run opposite ways: "0" means on for the startup tune, while "1" means on for
    // ViewOption below.
    Check4->setChecked(ini::text(ini::StartupTune) == QLatin1String("0"));
    check();
    Check3->setChecked(ini::text(ini::ViewOption) == QLatin1String("1"));
    check();
    // A value that is neither "0" nor "1" leaves the box as it was built.
    const QString typing = ini::text(ini::TypingSound);
    if (typing == QLatin1String("0"))
        Check1->setChecked(true);
    else if (typing == QLatin1String("1"))
        Check1->setChecked(false);
    check();

    const QString soundSet = ini::text(ini::SoundSet);
    // The position in this list is the stored number, so it must agree with the Option handlers:
    // "0" is Option2, "1" is Option3 and "12" is Option32.
    const QList<QRadioButton *> soundOptions = {Option2, Option3.at(0), Option1, Option4, Option5, Option6,
                                                Option7, Option8, Option9, Option29, Option30, Option31,
                                                Option32, Option33, Option34, Option35, Option36};
    // Compared as text, so "7" ticks Option8 but "07" ticks nothing. A number beyond 16 also
    // leaves the set unticked.
    for (int value = 0; value < soundOptions.size(); ++value)
        if (soundSet == QString::number(value))
            soundOptions.at(value)->setChecked(true);
    check();

    const std::optional<double> backup = ini::strictNumberFromText(ini::text(ini::AutoBackup));
    // Text that is not a number stops the load here, unlike the sound set above, where an unknown
    // value is passed over.
    if (!backup)
        throw LoadStopped{};
    if (*backup == 1)
        Option10->setChecked(true);
    else
        Option11->setChecked(true);
    check();

    const std::optional<double> control = ini::strictNumberFromText(ini::text(ini::ControlColour));
    if (!control)
        throw LoadStopped{};
    // A custom colour matches no preset, and then no style is ticked.
    if (const ColorSchemePreset *p = FindPresetByControlColor(*control))
        presetOption(*p)->setChecked(true);
    check();

    if (ini::text(ini::UseDefaultEditor) == QLatin1String("1")) {
        // The name has to be in the box before Option27 is ticked, because Option27_Click stores
        // what the box shows; the other way round, the default FrontPage would replace the stored
        // name.
        Combo1->setEditText(ini::text(ini::DefaultEditor));
        Option27->setChecked(true);
    } else {
        Option28->setChecked(true);
    }
    check();
}

// Selects a stored value and runs its handler, as if the user had chosen it. The match is exact
// and respects case; a value that is not in the list stops the load.
void Form2::selectComboItem(QComboBox *combo, const QString &value, void (Form2::*handler)())
{
    const int i = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0)
        throw LoadStopped{};
    // Already selected means the handler has nothing to change and is not run.
    if (i == combo->currentIndex())
        return;
    combo->setCurrentIndex(i);
    (this->*handler)();
}

// Writes one key through storeAll, so it reports failures in the same way; false means the value
// was not saved.
bool Form2::store(ini::Key key, const QString &value)
{
    return storeAll(ini::entries({{key, value}}));
}

// Hands all the lines to the writer in one call and returns whether that worked. Callers use the
// result to hold back whatever should follow only a saved choice, such as colorSchemeChanged.
bool Form2::storeAll(const QList<vex::IniEntry> &entries)
{
    try {
        WriteIniValues(vex::IniPath(), entries);
        return true;
    } catch (const vex::IniWriteError &e) {
        // Three cases: during the load only the flag is set; an entry number from the writer names
        // the field whose text cannot be stored; any other failure gets the general report.
        if (m_loading)
            m_loadStopped = true;
        else if (e.entry() >= 0)
            vex::MsgBox(QStringLiteral("设置没有能保存！“") + typedFieldCaption(entries.at(e.entry()).key)
                            + QStringLiteral("”里有设置文件不能保存的字符。"),
                        vex::vbExclamation);
        else
            ReportSettingsNotSaved();
        return false;
    }
}

QString Form2::typedFieldCaption(const QString &key) const
{
    // Only two boxes take typed text: the colour value and the editor name.
    if (key == ini::TextColour.key || key == ini::ControlColour.key || key == ini::ButtonColour.key) {
        QString caption = Label5->text();
        // Turns 颜色数值： into 颜色数值, so the message can put it in quotation marks.
        caption.chop(1); // its colon
        return caption;
    }
    // Reached for every key that is not a colour value, so a new typed field would need its own
    // case above.
    return Frame8->title();
}

// ---- 音效

void Form2::storeSoundSet(const char *value)
{
    store(ini::SoundSet, QLatin1String(value));
}

// The number stored is the one in the button's caption, not in its name: Option3 is 操作音效1 and
// stores "1". loadSteps relies on the same numbers.
void Form2::Option3_Click(int) { storeSoundSet("1"); }
void Form2::Option1_Click() { storeSoundSet("2"); }
void Form2::Option4_Click() { storeSoundSet("3"); }
void Form2::Option5_Click() { storeSoundSet("4"); }
void Form2::Option6_Click() { storeSoundSet("5"); }
void Form2::Option7_Click() { storeSoundSet("6"); }
void Form2::Option8_Click() { storeSoundSet("7"); }
void Form2::Option9_Click() { storeSoundSet("8"); }
void Form2::Option29_Click() { storeSoundSet("9"); }
void Form2::Option30_Click() { storeSoundSet("10"); }
void Form2::Option31_Click() { storeSoundSet("11"); }
void Form2::Option32_Click() { storeSoundSet("12"); }
void Form2::Option33_Click() { storeSoundSet("13"); }
void Form2::Option34_Click() { storeSoundSet("14"); }
void Form2::Option35_Click() { storeSoundSet("15"); }
void Form2::Option36_Click() { storeSoundSet("16"); }
void Form2::Option2_Click() { storeSoundSet("0"); }

void Form2::Check1_Click()
{
    // Ticked is stored as "0" and unticked as "1", the same reading loadSteps uses; if the write
    // fails, the player is left alone.
    const bool on = Check1->isChecked();
    if (!store(ini::TypingSound, on ? QStringLiteral("0") : QStringLiteral("1")))
        return;
    ProgramHost::current()->soundPlayers(true)->MM1->setSilent(on);
}

void Form2::Command10_Click() { PlayMenuSound(); }
void Form2::Command1_Click() { PlayButtonSound(); }
void Form2::Command13_Click() { PlayOpenSound(); }
void Form2::Command12_Click() { PlayWindowSound(); }
void Form2::Command11_Click() { PlayRefreshSound(); }

// ---- 密码

void Form2::selectFocusedText()
{
    // Does nothing when the focus is not in a line edit, or when no widget has it.
    if (auto *edit = qobject_cast<QLineEdit *>(focusWidget()))
        edit->selectAll();
}

// The common end for both password buttons when the writer or the digest throws: a message, then
// the settings centre closes.
void Form2::passwordStoreFailed()
{
    vex::MsgBox(QStringLiteral("现在系统正忙，不能进行设置。你可以重启试一下！"), vex::vbExclamation);
    close();
}

// Takes Text2 as it stands, so callers compare it with Text3 first. Failures are thrown on to the
// caller's catch and do not pass through storeAll.
void Form2::storeNewPassword()
{
    // The digest and the mark that a password is set go together: a digest
    // without its mark would bring the first-password state back.
    WriteIniValues(vex::IniPath(), ini::entries({{ini::PasswordDigest, ::PasswordDigest(Text2->text())},
                                                 {ini::PasswordSet, QStringLiteral("1")}}));
}

// Changes an existing password: the old one is tested first, then the two new entries, and only
// then is anything written. The boxes are cleared after success only, so a mismatch leaves the
// typed text there to correct.
void Form2::Command2_Click()
{
    PlayButtonSound();
    const QString title = QStringLiteral("修改密码");
    try {
        Text4->setText(ini::text(ini::PasswordDigest));
        if (!PasswordMatches(Text1->text(), Text4->text())) {
            vex::MsgBox(QStringLiteral("旧密码不正确，请重试！！！！！"), vex::vbExclamation, title);
            Text1->setFocus();
            Text1->selectAll();
            return;
        }
        if (Text2->text() == Text3->text()) {
            storeNewPassword();
            vex::MsgBox(QStringLiteral("修改密码成功!"), vex::vbExclamation, title);
            Text1->clear();
            Text2->clear();
            Text3->clear();
        } else {
            vex::MsgBox(QStringLiteral("新密码两次输入不一致，请重试!"), vex::vbExclamation, title);
            selectFocusedText();
        }
    } catch (const std::exception &) { // the settings writer or the digest
        passwordStoreFailed();
    }
}

// Sets the first password. The box for the old one is hidden in this state, so only the two new
// entries are compared.
void Form2::Command3_Click()
{
    PlayButtonSound();
    const QString title = QStringLiteral("修改密码");
    try {
        if (Text2->text() != Text3->text()) {
            vex::MsgBox(QStringLiteral("新密码两次输入不一致，请重试!"), vex::vbExclamation, title);
            selectFocusedText();
            return;
        }
        storeNewPassword();
        vex::MsgBox(QStringLiteral("密码设置成功!"), vex::vbInformation, title);
        Text1->clear();
        Text2->clear();
        Text3->clear();
    } catch (const std::exception &) { // the settings writer or the digest
        passwordStoreFailed();
    }
}

void Form2::Check2_Click()
{
    // On is "0" here, matching the test in loadSteps, which unticks the box only for "1".
    store(ini::PasswordCheck, Check2->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
}

void Form2::Check4_Click()
{
    store(ini::StartupTune, Check4->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
}

void Form2::Check3_Click()
{
    // The other way round from Check2 and Check4: on is "1".
    store(ini::ViewOption, Check3->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---- 高级

void Form2::Combo2_Click()
{
    // The sample label changes first, so it shows the chosen size even if the write then fails.
    QFont f = Label12->font();
    f.setPointSize(Combo2->currentText().toInt());
    Label12->setFont(f);
    store(ini::MainMenuFontSize, Combo2->currentText());
}

void Form2::Combo4_Click()
{
    QFont f = Label13->font();
    f.setPointSize(Combo4->currentText().toInt());
    Label13->setFont(f);
    store(ini::SubMenuFontSize, Combo4->currentText());
}

void Form2::Combo5_Click()
{
    const QString face = Combo5->currentText();
    // A face that is not installed is reported, and neither the sample nor the settings file
    // changes.
    if (!FontFaceInstalled(face)) {
        vex::MsgBox(QStringLiteral("你没有安装这种字体！"));
        return;
    }
    QFont f = Label13->font();
    f.setFamily(face);
    Label13->setFont(f);
    store(ini::SubMenuFontFace, face);
}

// Stores a choice under two keys and then shows it on the sample. 绿色 writes 65280 under valueKey
// and 绿色 under nameKey, all in one call. A name without a number would store the name alone and
// leave the sample as it is.
void Form2::storeMenuColour(QComboBox *combo, ini::Key nameKey, ini::Key valueKey, QLabel *sample)
{
    // The value line first, then the name that shows the choice again.
    const QString name = combo->currentText();
    const std::optional<qint32> value = MenuColourValue(name);
    QList<vex::IniEntry> lines;
    if (value)
        lines = ini::entries({{valueKey, QString::number(*value)}});
    lines += ini::entries({{nameKey, name}});
    // Unlike the font handlers, the sample changes only after the write has worked.
    if (storeAll(lines) && value)
        setTextColour(sample, *ini::colourFromNumber(*value));
}

void Form2::Combo3_Click() { storeMenuColour(Combo3, ini::MenuTextColourName, ini::MenuTextColour, Label12); }

void Form2::Combo6_Click() { storeMenuColour(Combo6, ini::MenuFocusColourName, ini::MenuFocusColour, Label13); }

// Choosing an editor stores nothing here; the name is written when Option27 becomes ticked.
void Form2::Combo1_Click() { PlayRefreshSound(); }

void Form2::Option27_Click()
{
    // The editor's name and the mark to use it go in one call, so the two are saved together.
    storeAll(ini::entries({{ini::DefaultEditor, Combo1->currentText()}, {ini::UseDefaultEditor, QStringLiteral("1")}}));
}

void Form2::Option28_Click()
{
    // Leaves the stored editor name alone and only clears the mark.
    store(ini::UseDefaultEditor, QStringLiteral("0"));
}

// ---- 其它

void Form2::Option10_Click()
{
    store(ini::AutoBackup, QStringLiteral("1"));
}

void Form2::Option11_Click()
{
    // Option11 is already ticked when the question appears. Any answer but yes ticks Option10
    // again, and its handler then stores "1".
    const int answer = vex::MsgBox(
        QStringLiteral("你确定不要自动备份吗？说明：自动备份可以每隔1分钟时间，备份一次主窗体的文本。（在发生意外情况，没有来得及保存的文本可以从自动备份中恢复！只能恢复发生意外前一分钟的文本）"),
        vex::vbYesNo | vex::vbQuestion);
    if (answer == vex::vbYes)
        store(ini::AutoBackup, QStringLiteral("0"));
    else
        Option10->setChecked(true);
}

void Form2::SSTab1_MouseDown() { PlayRefreshSound(); }

// ---- 窗体风格

QRadioButton *Form2::presetOption(const ColorSchemePreset &preset) const
{
    // The index is the distance from the start of the table, so preset must be an element of
    // ColorSchemePresets() itself and not a copy.
    const int i = int(&preset - ColorSchemePresets().constData());
    return (i >= 0 && i < m_presetOptions.size()) ? m_presetOptions.at(i) : nullptr;
}

// Stores a preset's three colours in one call and announces the change only if that worked. Index
// 1, for example, stores 16710110, 16313282 and 16710110 for 青春.
void Form2::clickPreset(int index)
{
    const ColorSchemePreset &p = ColorSchemePresets().at(index);
    if (!storeAll(ini::entries({{ini::TextColour, QString::number(p.textColor)},
                                {ini::ControlColour, QString::number(p.controlColor)},
                                {ini::ButtonColour, QString::number(p.buttonColor)}})))
        return;
    emit colorSchemeChanged();
}

// The index is the preset's row in the table: Option12 to Option26 are 0 to 14, and Option37 and
// Option38 are 15 and 16.
void Form2::Option12_Click() { clickPreset(0); }
void Form2::Option13_Click() { clickPreset(1); }
void Form2::Option14_Click() { clickPreset(2); }
void Form2::Option15_Click() { clickPreset(3); }
void Form2::Option16_Click() { clickPreset(4); }
void Form2::Option17_Click() { clickPreset(5); }
void Form2::Option18_Click() { clickPreset(6); }
void Form2::Option19_Click() { clickPreset(7); }
void Form2::Option20_Click() { clickPreset(8); }
void Form2::Option21_Click() { clickPreset(9); }
void Form2::Option22_Click() { clickPreset(10); }
void Form2::Option23_Click() { clickPreset(11); }
void Form2::Option24_Click() { clickPreset(12); }
void Form2::Option25_Click() { clickPreset(13); }
void Form2::Option26_Click() { clickPreset(14); }
void Form2::Option37_Click() { clickPreset(15); }
void Form2::Option38_Click() { clickPreset(16); }

void Form2::clearPresetMarks(const QList<QRadioButton *> &options)
{
    // An exclusive group never lets its checked button go.
    m_presetGroup->setExclusive(false);
    for (QRadioButton *o : options)
        o->setChecked(false);
    // The group must be exclusive again, or several styles could be ticked at once. Clearing the
    // ticks ran no preset handler, since onSelect reacts only to a button being ticked.
    m_presetGroup->setExclusive(true);
}

void Form2::Command5_Click()
{
    PlayWindowSound();
    // The dialog starts from black and keeps no custom colours between calls.
    const std::optional<QColor> chosen = vex::ShowColor(this, QColor(0, 0, 0));
    // Cancel leaves the swatch, the number and m_previewColour as they were.
    if (!chosen)
        return;
    // The choice is kept in three places for different buttons: m_previewColour for Command9, the
    // swatch for the signal in Command7, and the number in Colour for the keys that Command6,
    // Command7 and Command8 write.
    m_previewColour = ColorValue(*chosen);
    setBackground(Colourpreview, *chosen);
    Colour->setText(QString::number(m_previewColour));
}

void Form2::Command7_Click()
{
    PlayButtonSound();
    // Sent before the write, so the editor is told of the colour even when it cannot be stored.
    emit editorColourChosen(Colourpreview->palette().color(QPalette::Window));
    store(ini::TextColour, Colour->text());
}

void Form2::Command6_Click()
{
    PlayButtonSound();
    // A failed write ends here: the style marks stay and no change is announced.
    if (!store(ini::ControlColour, Colour->text()))
        return;
    clearPresetMarks({Option12, Option13, Option14, Option15});
    emit colorSchemeChanged();
}

// Works like Command6_Click but stores the button colour, which also decides the pictures when the
// scheme is applied.
void Form2::Command8_Click()
{
    PlayButtonSound();
    if (!store(ini::ButtonColour, Colour->text()))
        return;
    clearPresetMarks({Option12, Option13, Option14, Option15});
    emit colorSchemeChanged();
}

void Form2::Command9_Click()
{
    PlayButtonSound();
    // Converts the last colour previewed, not text typed into Colour afterwards.
    Text7->setText(WebColorText(m_previewColour));
}
