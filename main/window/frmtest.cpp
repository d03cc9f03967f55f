#include "main/window/frmtest.h"

#include "common/programlayout.h"
#include "main/window/titleclearstyle.h"

#include "common/effectcategories.h"
#include "common/moduleini.h"
#include "main/program/programhost.h"
#include "main/viewer/browser.h"
#include "main/sounds/form6.h"
#include "main/settings/colorscheme.h"
#include "main/settings/graphicalbutton.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"
#include "platform/formcontrols.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

using vex::twips;
using vex::twipsRect;

using vex::named;

namespace {

QString ini() { return vex::IniPath(); }

// A settings value read as the old Val() reads numbers: text that is no
// number counts as 0.
int numericValue(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption,
                    int left, int top, int width, int height, const QString &tip = {})
{
    // The colour scheme dresses these buttons in its pictures.
    auto *b = named(new GraphicalButton(caption, parent), name);
    b->setGeometry(twipsRect(left, top, width, height));
    if (!tip.isEmpty())
        b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel *picture(QWidget *parent, const char *name, int left, int top, int width, int height,
                const QString &tip = {})
{
    auto *l = named(new QLabel(parent), name);
    l->setGeometry(twipsRect(left, top, width, height));
    l->setToolTip(tip);
    l->setScaledContents(true);
    return l;
}

} // namespace

QString frmTestDesignCaption() { return QStringLiteral("Vexaly5.88"); }
QString frmTestCaption() { return QStringLiteral("Vexaly 7.26"); }

frmTest *frmTest::instance()
{
    ProgramHost *host = ProgramHost::current();
    return host ? host->fullWindow(true) : nullptr;
}

bool frmTest::isLoaded()
{
    ProgramHost *host = ProgramHost::current();
    return host && host->fullWindow(false);
}

frmTest *frmTest::Load()
{
    ProgramHost *host = ProgramHost::current();
    return host ? host->showFullWindow() : nullptr;
}

void frmTest::Show()
{
    if (!m_loaded) {
        Form_Load();
        return;
    }
    show();
    raise();
    activateWindow();
}

frmTest::frmTest()
{
    setObjectName(QStringLiteral("frmTest"));
    setWindowTitle(frmTestDesignCaption());
    setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    resize(vex::twipsSize(11790, 8190));

    auto *client = named(new QWidget(this), "client");
    setCentralWidget(client);

    createTopArea(client);
    createMiddle(client);
    createEffectBar(client);
    createOperationBar(client);
    createHiddenState(client);
    createMenus();

    connectFrame();
    connectEditor();
    connectPreview();
    connectLibrary();
    connectFavourites();
    connectMaterials();
    connectEditMenus();
    connectBars();
    connectDecorations();
    connectCommands();
    connectBrowserBar();
    connectMusic();
    connectAutoBackup();
}

frmTest::~frmTest() = default;

void frmTest::createOperationBar(QWidget *client)
{
    Frame1 = named(new QGroupBox(client), "Frame1");
    Frame1->setGeometry(twipsRect(0, 7080, 11895, 735));

    Command31 = button(Frame1, "Command31", QStringLiteral("Stop Move"), 120, 240, 1095, 360,
                       QStringLiteral("单击\"Start Move\"可以移动"));
    Command2 = button(Frame1, "Command2", QStringLiteral("HTML代码"), 1320, 240, 1095, 375,
                      QStringLiteral("显示HTML源程序"));
    Command4 = button(Frame1, "Command4", QStringLiteral("本地预览"), 2520, 240, 1095, 375,
                      QStringLiteral("在Vexaly中预览"));
    Command1 = button(Frame1, "Command1", QStringLiteral("外部预览"), 3720, 240, 1095, 375,
                      QStringLiteral("调用IE预览"));
    Command21 = button(Frame1, "Command21", QStringLiteral("全屏预览"), 4920, 240, 1095, 375,
                       QStringLiteral("全屏状态预览"));
    Command3 = button(Frame1, "Command3", QStringLiteral("高级编辑"), 6120, 240, 1095, 375,
                      QStringLiteral("直接导入网页编辑器"));
    Command3->setEnabled(false);

    Text5 = named(new QLineEdit(QStringLiteral("谢谢使用Vexaly"), Frame1), "Text5");
    Text5->setGeometry(twipsRect(7680, 240, 3135, 375));
    Text5->setAlignment(Qt::AlignCenter);
    Text5->setFont(QFont(QStringLiteral("宋体"), 12));
    Text5->setToolTip(QStringLiteral("当前你选取的特效名称"));
    Text5->setReadOnly(true);
    QPalette green = Text5->palette();
    green.setColor(QPalette::Text, QColor(0, 128, 0));
    Text5->setPalette(green);

    Picture7 = picture(Frame1, "Picture7", 0, 0, 210, 165, QStringLiteral("单击关闭"));
    Picture3 = picture(Frame1, "Picture3", 480, 0, 165, 165, QStringLiteral("最大化工具栏"));
    Picture1 = picture(Frame1, "Picture1", 720, 0, 165, 165, QStringLiteral("最小化工具栏"));
    Picture7->setPixmap(style()->standardPixmap(QStyle::SP_TitleBarCloseButton));
    Picture3->setPixmap(style()->standardPixmap(QStyle::SP_TitleBarMaxButton));
    Picture1->setPixmap(style()->standardPixmap(QStyle::SP_TitleBarMinButton));
    Picture9 = picture(Frame1, "Picture9", 11040, 120, 720, 525);
    // The counts written into the frame's title begin right of the small
    // pictures on its top line: the two fixed ones and the walking one at
    // the start of its walk (where it goes on from is its own business).
    auto *titleStyle = new TitleClearStyle(Picture1->geometry().right() + 1 + 3);
    titleStyle->setParent(this); // outlives the frame, which is destroyed with the window's client
    Frame1->setStyle(titleStyle);

    ProgressBar1 = named(new QProgressBar(Frame1), "ProgressBar1");
    ProgressBar1->setGeometry(twipsRect(11640, 120, 175, 520));
    ProgressBar1->setOrientation(Qt::Vertical);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(1000);
    Frame1->raise();
}

void frmTest::createEffectBar(QWidget *client)
{
    Frame6 = named(new QFrame(client), "Frame6");
    Frame6->setGeometry(twipsRect(0, 0, 1650, 7815));

    Image4 = picture(Frame6, "Image4", 0, 0, 1650, 7815);
    Command30 = button(Frame6, "Command30", QStringLiteral("Stop Move"), 0, 120, 1665, 240,
                       QStringLiteral("单击\"Start Move\"可以移动"));
    PicCloseTab = picture(Frame6, "PicCloseTab", 1440, 0, 210, 165, QStringLiteral("单击关闭"));
    PicCloseTab->setPixmap(style()->standardPixmap(QStyle::SP_TitleBarCloseButton));

    SSTab1 = named(new QTabWidget(Frame6), "SSTab1");
    SSTab1->setGeometry(twipsRect(0, 360, 1845, 5775));
    SSTab1->setUsesScrollButtons(false);
    SSTab1->setDocumentMode(true);
    // The three tabs share the bar's visible width, as the old tab control
    // drew them. The sheet stays on the bar: on the tab control it would
    // style the lists of every page too, and they would ignore the scheme.
    SSTab1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; padding: 3px 0px; }").arg(twips(1650) / 3 - 1));

    auto tabFrame = [this](const char *name, const QString &caption, QLabel *&image, const char *imageName) {
        auto *page = new QWidget;
        image = picture(page, imageName, 0, 0, 1650, 5415);
        auto *frame = named(new QGroupBox(caption, page), name);
        frame->setGeometry(twipsRect(0, 0, 1650, 5415));
        frame->setFlat(true);
        return frame;
    };
    Frame2 = tabFrame("Frame2", QString(), Image1, "Image1");
    Frame4 = tabFrame("Frame4", QStringLiteral("1.0和2.0版特效"), Image2, "Image2");
    Frame5 = tabFrame("Frame5", QString(), Image3, "Image3");
    SSTab1->addTab(Frame2->parentWidget(), QStringLiteral("素材"));
    SSTab1->addTab(Frame4->parentWidget(), QStringLiteral("特效"));
    SSTab1->addTab(Frame5->parentWidget(), QStringLiteral("收藏"));
    SSTab1->setCurrentIndex(1);

    // Effects tab
    Combo1 = named(new QComboBox(Frame4), "Combo1");
    Combo1->setGeometry(twipsRect(0, 240, 1575, 315));
    Combo1->setFont(QFont(QStringLiteral("宋体"), 9));
    Combo1->setToolTip(QStringLiteral("这里选择特效"));
    for (const vex::EffectCategory &c : vex::EffectCategories())
        Combo1->addItem(c.name);
    File2 = named(new vex::FileListBox(Frame4), "File2");
    File2->setGeometry(twipsRect(0, 600, 1605, 3150));
    Command25 = button(Frame4, "Command25", QStringLiteral("改名"), 120, 3960, 615, 375);
    Command12 = button(Frame4, "Command12", QStringLiteral("刷新"), 840, 3960, 615, 375);
    Command24 = button(Frame4, "Command24", QStringLiteral("保存"), 120, 4440, 615, 375);
    Command23 = button(Frame4, "Command23", QStringLiteral("删除"), 840, 4440, 615, 375);
    Command26 = button(Frame4, "Command26", QStringLiteral("转移"), 120, 4920, 615, 375);
    Command22 = button(Frame4, "Command22", QStringLiteral("查找"), 840, 4920, 615, 375);

    // Favourites tab
    File1 = named(new vex::FileListBox(Frame5), "File1");
    File1->setGeometry(twipsRect(0, 240, 1605, 3510));
    Command15 = button(Frame5, "Command15", QStringLiteral("改名"), 120, 3960, 615, 375);
    Command16 = button(Frame5, "Command16", QStringLiteral("刷新"), 840, 3960, 615, 375);
    Command18 = button(Frame5, "Command18", QStringLiteral("保存"), 120, 4440, 615, 375);
    Command17 = button(Frame5, "Command17", QStringLiteral("删除"), 840, 4440, 615, 375);
    Command19 = button(Frame5, "Command19", QStringLiteral("导入"), 120, 4920, 615, 375);
    Command20 = button(Frame5, "Command20", QStringLiteral("导出"), 840, 4920, 615, 375);

    // Materials tab
    Combo2 = named(new QComboBox(Frame2), "Combo2");
    Combo2->setGeometry(twipsRect(0, 240, 1575, 315));
    Combo2->setToolTip(QStringLiteral("这里选择特效"));
    Combo2->addItems({QStringLiteral("音乐素材"), QStringLiteral("图片素材")});
    File3 = named(new vex::FileListBox(Frame2), "File3");
    File3->setGeometry(twipsRect(0, 600, 1605, 3150));
    File3->setToolTip(QStringLiteral("选择一个项目"));
    Command5 = button(Frame2, "Command5", QStringLiteral("试听"), 120, 3960, 615, 375);
    Command6 = button(Frame2, "Command6", QStringLiteral("刷新"), 840, 3960, 615, 375);
    Command7 = button(Frame2, "Command7", QStringLiteral("改名"), 120, 4440, 615, 375);
    Command8 = button(Frame2, "Command8", QStringLiteral("删除"), 840, 4440, 615, 375);
    Command9 = button(Frame2, "Command9", QStringLiteral("导入"), 120, 4920, 615, 375);
    Command10 = button(Frame2, "Command10", QStringLiteral("导出"), 840, 4920, 615, 375);

    auto blueLabel = [this](const char *name, int top, int width) {
        auto *l = named(new QLabel(Frame6), name);
        l->setGeometry(twipsRect(120, top, width, 255));
        l->setFont(QFont(QStringLiteral("宋体"), 10)); // 10.5 points
        l->setStyleSheet(QStringLiteral("color: blue"));
        return l;
    };
    Label2 = blueLabel("Label2", 6360, 1455);
    Label1 = blueLabel("Label1", 6720, 1215);
    QFont f = Label2->font();
    f.setPointSizeF(10.5);
    Label2->setFont(f);
    Label1->setFont(f);
}

void frmTest::createTopArea(QWidget *client)
{
    Toolbar1 = named(new QFrame(client), "Toolbar1");
    Toolbar1->setGeometry(twipsRect(1680, -120, 10215, 705));

    struct ToolDef { QToolButton *&member; const char *name; const char *caption; int left; int width; QStyle::StandardPixmap icon; };
    const ToolDef tools[] = {
        {asPopup2, "asPopup2", "打开", 120, 495, QStyle::SP_DialogOpenButton},
        {asPopup3, "asPopup3", "另存", 600, 495, QStyle::SP_DialogSaveButton},
        {asPopup10, "asPopup10", "编辑", 1080, 495, QStyle::SP_FileDialogDetailedView},
        {cmdUndo, "cmdUndo", "撤消", 1680, 495, QStyle::SP_ArrowBack},
        {cmdRedo, "cmdRedo", "恢复", 2160, 495, QStyle::SP_ArrowForward},
        {asPopup4, "asPopup4", "剪切", 2760, 480, QStyle::SP_DialogDiscardButton},
        {asPopup5, "asPopup5", "复制", 3240, 490, QStyle::SP_FileDialogNewFolder},
        {asPopup6, "asPopup6", "粘贴", 3720, 495, QStyle::SP_DialogApplyButton},
        {asPopup7, "asPopup7", "删除", 4320, 495, QStyle::SP_TrashIcon},
        {asPopup8, "asPopup8", "用户", 4920, 495, QStyle::SP_DirHomeIcon},
        {asPopup11, "asPopup11", "设置", 5400, 495, QStyle::SP_FileDialogContentsView},
        {asPopup12, "asPopup12", "帮助", 6480, 495, QStyle::SP_DialogHelpButton},
    };
    for (const ToolDef &t : tools) {
        auto *b = named(new QToolButton(Toolbar1), t.name);
        b->setText(QString::fromUtf8(t.caption));
        b->setIcon(style()->standardIcon(t.icon));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setGeometry(twipsRect(t.left, 120, t.width, 555));
        t.member = b;
    }
    asPopup2->setToolTip(QStringLiteral("打开一外部网页"));
    asPopup3->setToolTip(QStringLiteral("将编辑窗口中的文本保存在外部"));
    asPopup10->setToolTip(QStringLiteral("导入网页编辑器"));
    cmdUndo->setToolTip(QStringLiteral("撤消操作"));
    cmdRedo->setToolTip(QStringLiteral("恢复操作"));
    asPopup4->setToolTip(QStringLiteral("剪切"));
    asPopup5->setToolTip(QStringLiteral("复制"));
    asPopup6->setToolTip(QStringLiteral("粘贴"));
    asPopup7->setToolTip(QStringLiteral("删除"));
    asPopup8->setToolTip(QStringLiteral("用户的个人资料"));
    asPopup11->setToolTip(QStringLiteral("本程序的设置中心"));
    asPopup12->setToolTip(QStringLiteral("关于本软件的详细说明"));

    Frame3 = named(new QGroupBox(Toolbar1), "Frame3");
    Frame3->setGeometry(twipsRect(7080, 120, 2895, 540));
    Combo3 = named(new QComboBox(Frame3), "Combo3");
    Combo3->setGeometry(twipsRect(120, 150, 2655, 315));
    Combo3->addItem(QStringLiteral("插入HTML标记"));

    Frame8 = named(new QFrame(Toolbar1), "Frame8");
    Frame8->setGeometry(twipsRect(0, 120, 10215, 605));
    Frame8->setAutoFillBackground(true);
    Frame8->hide();
    Command14 = button(Frame8, "Command14", QStringLiteral("代码"), 105, 120, 615, 420, QStringLiteral("显示源代码"));
    Command11 = button(Frame8, "Command11", QStringLiteral("后退"), 720, 120, 615, 420);
    Command13 = button(Frame8, "Command13", QStringLiteral("前进"), 1320, 120, 615, 420);
    Combo4 = named(new QComboBox(Frame8), "Combo4");
    Combo4->setEditable(true);
    Combo4->setInsertPolicy(QComboBox::NoInsert);
    Combo4->setGeometry(twipsRect(2040, 190, 5925, 300));
    Combo4->setToolTip(QStringLiteral("地址输入栏（输入完成后按下回车键即连接）"));
    Command27 = button(Frame8, "Command27", QStringLiteral("连接"), 8040, 120, 615, 420,
                       QStringLiteral("在地址输入栏输入地址后，单击此按钮连接。"));
    Command29 = button(Frame8, "Command29", QStringLiteral("打开"), 8640, 120, 615, 420,
                       QStringLiteral("打开磁盘上的网页或网站"));
    Command28 = button(Frame8, "Command28", QStringLiteral("刷新"), 9250, 120, 615, 420, QStringLiteral("刷新"));
}

void frmTest::createMiddle(QWidget *client)
{
    text1 = named(new vex::RichTextBox(client), "text1");
    text1->setGeometry(twipsRect(1680, 600, 10215, 6495));
    // The window keeps its own history; the box's would only cost memory.
    text1->setUndoRedoEnabled(false);
    text1->setContextMenuPolicy(Qt::NoContextMenu);

    // The engine itself starts with the first preview (WebBrowser makes its
    // view on the first Navigate or show), so the window comes up at once.
    Web = named(new vex::WebBrowser(client), "Web");
    Web->setGeometry(twipsRect(1680, 600, 10185, 6495));
    Web->hide();
}

void frmTest::createHiddenState(QWidget *client)
{
    auto hiddenText = [client](const char *name) {
        auto *t = named(new QLineEdit(client), name);
        t->hide();
        return t;
    };
    Text4 = hiddenText("Text4");
    Text2 = hiddenText("Text2");
    Text3 = hiddenText("Text3");
    Text6 = hiddenText("Text6");
    auto hiddenDir = [client](const char *name) {
        auto *d = named(new vex::DirListBox(client), name);
        d->hide();
        return d;
    };
    Dir2 = hiddenDir("Dir2");
    Dir1 = hiddenDir("Dir1");
    Dir3 = hiddenDir("Dir3");
    PicCaption = picture(client, "PicCaption", 0, 0, 0, 0);
    PicBorder = picture(client, "PicBorder", 0, 0, 0, 0);
    PicCaption->hide();
    PicBorder->hide();
    Timer2 = named(new QTimer(this), "Timer2");
    Timer2->setInterval(10000);
    Timer3 = named(new QTimer(this), "Timer3");
    Timer3->setInterval(60000);
}

void frmTest::createMenus()
{
    MenuBar = named(new QMenuBar(this), "MenuBar");
    setMenuBar(MenuBar);

    auto title = [this](const char *name, const QString &caption) {
        QMenu *m = MenuBar->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    // Every item is the window's action too: the menu bar may be hidden
    // behind the skinned caption, and a hidden bar's actions fire no keys.
    auto item = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key = {}) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    auto separator = [](QMenu *menu, const char *name) {
        QAction *a = menu->addSeparator();
        a->setObjectName(QLatin1String(name));
        return a;
    };
    auto checkable = [](QAction *a) {
        a->setCheckable(true);
        return a;
    };

    dsfsd = title("dsfsd", QStringLiteral("文件(&F)"));
    meunKbwy = item(dsfsd, "meunKbwy", QStringLiteral("新建"), QKeySequence(Qt::CTRL | Qt::Key_N));
    meunOpen = item(dsfsd, "meunOpen", QStringLiteral("打开"), QKeySequence(Qt::CTRL | Qt::Key_O));
    menuSave = item(dsfsd, "menuSave", QStringLiteral("保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
    menuSaveAs = item(dsfsd, "menuSaveAs", QStringLiteral("另存为"), QKeySequence(Qt::CTRL | Qt::Key_G));
    menuF1 = separator(dsfsd, "menuF1");
    menuSctx = item(dsfsd, "menuSctx", QStringLiteral("生成新特效 ..."));
    meundrzdbf = item(dsfsd, "meundrzdbf", QStringLiteral("导入自动备份的文本"));
    menuwj2 = separator(dsfsd, "menuwj2");
    menuExit = item(dsfsd, "menuExit", QStringLiteral("退出"), QKeySequence(Qt::CTRL | Qt::Key_B));

    meunBanji = title("meunBanji", QStringLiteral("编辑(&E)"));
    mnuUndo = item(meunBanji, "mnuUndo", QStringLiteral("撤消"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuRedo = item(meunBanji, "mnuRedo", QStringLiteral("恢复"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    munbj6 = separator(meunBanji, "munbj6");
    menucut = item(meunBanji, "menucut", QStringLiteral("剪切"), QKeySequence(Qt::CTRL | Qt::Key_E));
    menucopy = item(meunBanji, "menucopy", QStringLiteral("复制"), QKeySequence(Qt::CTRL | Qt::Key_C));
    menuZhante = item(meunBanji, "menuZhante", QStringLiteral("粘贴"), QKeySequence(Qt::CTRL | Qt::Key_V));
    meunDelelt = item(meunBanji, "meunDelelt", QStringLiteral("删除"), QKeySequence(Qt::CTRL | Qt::Key_D));
    meunB1 = separator(meunBanji, "meunB1");
    menuall = item(meunBanji, "menuall", QStringLiteral("全部选定"), QKeySequence(Qt::CTRL | Qt::Key_A));
    menuwbyl = item(meunBanji, "menuwbyl", QStringLiteral("全部复制"), QKeySequence(Qt::CTRL | Qt::Key_T));
    menuallclear = item(meunBanji, "menuallclear", QStringLiteral("全部删除"), QKeySequence(Qt::CTRL | Qt::Key_W));
    menuB2 = separator(meunBanji, "menuB2");
    menuFind = item(meunBanji, "menuFind", QStringLiteral("编辑 ..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    menuhuatu = item(meunBanji, "menuhuatu", QStringLiteral("粘贴控制板"), QKeySequence(Qt::CTRL | Qt::Key_I));

    menuChakan = title("menuChakan", QStringLiteral("查看(&C)"));
    menuTXl = checkable(item(menuChakan, "menuTXl", QStringLiteral("特效栏"), QKeySequence(Qt::CTRL | Qt::Key_F12)));
    menuCaozuolan = checkable(item(menuChakan, "menuCaozuolan", QStringLiteral("操作栏"), QKeySequence(Qt::CTRL | Qt::Key_F9)));
    menuCK1 = separator(menuChakan, "menuCK1");
    menuIEwbyl = item(menuChakan, "menuIEwbyl", QStringLiteral("外部预览（IE）"), QKeySequence(Qt::CTRL | Qt::Key_F8));
    menuAllqpyl = item(menuChakan, "menuAllqpyl", QStringLiteral("全屏预览"), QKeySequence(Qt::CTRL | Qt::Key_F7));

    munYinyue = title("munYinyue", QStringLiteral("音乐(&M)"));
    for (int i = 0; i < 8; ++i) {
        const QByteArray name = "munyy" + QByteArray::number(i + 1);
        munyy[i] = item(munYinyue, name.constData(), QStringLiteral("背景音乐%1").arg(i + 1));
    }
    menM3 = separator(munYinyue, "menM3");
    menuZxuan = item(munYinyue, "menuZxuan", QStringLiteral("自选歌曲"));
    munyyStop = item(munYinyue, "munyyStop", QStringLiteral("背景音乐停止"), QKeySequence(Qt::Key_F8));

    meunSetsystem = title("meunSetsystem", QStringLiteral("设置(&S)"));
    menuchuangtidonghaun = checkable(item(meunSetsystem, "menuchuangtidonghaun", QStringLiteral("窗体动画")));
    menuZDBF = checkable(item(meunSetsystem, "menuZDBF", QStringLiteral("自动备份")));
    menuZDBF1 = separator(meunSetsystem, "menuZDBF1");
    menuSet = item(meunSetsystem, "menuSet", QStringLiteral("设置选项 ..."), QKeySequence(Qt::Key_F7));
    menuGrzl = item(meunSetsystem, "menuGrzl", QStringLiteral("个人资料 ..."), QKeySequence(Qt::Key_F11));

    menuTjwbtx = title("menuTjwbtx", QStringLiteral("工具(&T)"));
    meunSsxzs = item(menuTjwbtx, "meunSsxzs", QStringLiteral("搜索助手 ..."));
    menuT2 = separator(menuTjwbtx, "menuT2");
    menussss = item(menuTjwbtx, "menussss", QStringLiteral("颜色配制 ..."), QKeySequence(Qt::Key_F9));
    menuJSQ = item(menuTjwbtx, "menuJSQ", QStringLiteral("屏幕取色 ..."));
    menuT1 = separator(menuTjwbtx, "menuT1");
    menuXQ = item(menuTjwbtx, "menuXQ", QStringLiteral("Moravine"));
    menuWjsb = item(menuTjwbtx, "menuWjsb", QStringLiteral("文本转换器"));

    menuHelp = title("menuHelp", QStringLiteral("帮助(&H)"));
    menuIeyulan = item(menuHelp, "menuIeyulan", QStringLiteral("特效教程"), QKeySequence(Qt::Key_F5));
    menuHelpZX = item(menuHelp, "menuHelpZX", QStringLiteral("帮助中心"), QKeySequence(Qt::Key_F12));
    menuh2 = separator(menuHelp, "menuh2");
    menuAbout = item(menuHelp, "menuAbout", QStringLiteral("关于"), QKeySequence(Qt::Key_F1));
}

void frmTest::connectFrame()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
            // Logging off or shutting down asks like any other close.
            if (m_closed || m_closeConfirmed)
                return;
            if (manager.allowsInteraction()) {
                const bool ok = askToClose();
                manager.release();
                if (!ok) {
                    manager.cancel();
                    return;
                }
            }
            m_closeConfirmed = true;
        });
}

void frmTest::Form_Load()
{
    m_loaded = true;

    ApplyColorScheme(this);
    AttachCaptionSkin();
    emit loadingStarted();

    PlaceEffectBar(ReadIniValue(ini(), QStringLiteral("窗体位置"), QStringLiteral("特效栏位置")));

    const QString tune = ReadIniValue(ini(), QStringLiteral("背景音乐"), QStringLiteral("背景音乐1"));
    Command3->setEnabled(true);
    if (tune == QStringLiteral("0")) {
        vex::MciPlayer *MM1 = Form6::instance()->MM1;
        MM1->setCommand(QStringLiteral("Close"));
        MM1->setFileName(vex::AppFile(QStringLiteral("song\\y2.mid")));
        MM1->setCommand(QStringLiteral("Open"));
        MM1->setCommand(QStringLiteral("Play"));
    }

    Combo1->setCurrentIndex(Combo1->findText(QStringLiteral("最新特效")));
    Combo1_Click();
    Combo2->setCurrentIndex(Combo2->findText(QStringLiteral("音乐素材")));
    Combo2_Click();
    Combo3->setCurrentIndex(Combo3->findText(QStringLiteral("插入HTML标记")));
    Combo3_Click();

    Dir2->setPath(vex::AppFile(QStringLiteral("html\\最新\\4.0")));
    Dir3->setPath(vex::layout::full(vex::layout::MusicMaterials));
    Dir1->setPath(vex::layout::full(vex::layout::Favourites));

    menuZDBF->setChecked(numericValue(ReadIniValue(ini(), QStringLiteral("自动备份"), QStringLiteral("自动备份"))) == 1);

    const bool animation = numericValue(ReadIniValue(ini(), QStringLiteral("窗体动画"), QStringLiteral("窗体动画"))) != 0;
    menuchuangtidonghaun->setChecked(animation);
    if (animation) {
        Timer1->start();
        Timer2->start();
    } else {
        Timer1->stop();
        Timer2->stop();
    }

    RecordUndo = true;
    text1_Change();
    text1_SelChange();

    setWindowState(windowState() | Qt::WindowMaximized);
    show();
    QCoreApplication::processEvents();

    QPalette black = Text5->palette();
    black.setColor(QPalette::Text, Qt::black);
    Text5->setPalette(black);
    Picture9->setPixmap(QPixmap(vex::AppFile(QStringLiteral("动画图片\\ico\\icon1.ico"))));
    Frame8->resize(twips(11895), Frame8->height());

    emit firstShown();
    m_backupOnHold = false;

    FitMainWindowToScreen();

    setWindowTitle(frmTestCaption());

    // A settings file that cannot be written must not keep the window from
    // loading or closing; the next start finds the old values.
    WriteIniValueIfPossible(ini(), QStringLiteral("自动备份"), QStringLiteral("pnod"), QString::number(kTassomyPermitting));
}

void FitMainWindowToScreen()
{
    const QScreen *screen = frmTest::isLoaded() ? frmTest::instance()->screen() : QGuiApplication::primaryScreen();
    if (!screen || !frmTest::isLoaded()) {
        vex::MsgBox(QStringLiteral("分辨率出现错误，系统将恢复原先的设置！"), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    FitMainWindowToScreen(screen->geometry().height());
}

void FitMainWindowToScreen(int screenHeightPixels)
{
    if (!frmTest::isLoaded())
        return;
    if (screenHeightPixels > 700) {
        frmTest *w = frmTest::instance();
        w->setWindowState(w->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        // The bars were drawn for a client area as wide as the effect bar
        // docked right and as high as the operation bar's bottom edge; the
        // skinned caption and borders take their margins from the window on
        // top of that, so the window grows by whatever they would clip.
        const QMargins m = w->contentsMargins();
        const QSize drawnClient = vex::twipsSize(11900, 7815) + QSize(m.left() + m.right(), m.top() + m.bottom());
        w->resize(vex::twipsSize(12150, 8670).expandedTo(drawnClient));
        w->move(vex::twipsPoint(1275, 945));
    }
}

bool frmTest::askToClose()
{
    return vex::MsgBox(QStringLiteral("你真的要退出吗？注意保存哟！"), vex::vbOKCancel | vex::vbQuestion) == vex::vbOK;
}

bool frmTest::Unload()
{
    return close();
}

void frmTest::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    if (!m_closeConfirmed && !askToClose()) {
        event->ignore();
        return;
    }
    m_closed = true;
    event->accept();

    WriteIniValueIfPossible(ini(), QStringLiteral("自动备份"), QStringLiteral("ff"), QStringLiteral("1"));
    WriteIniValueIfPossible(ini(), QStringLiteral("自动备份"), QStringLiteral("pnod"), QString::number(kTassomyRefusing));
    unloadForms();
    emit closed();
}

void frmTest::unloadForms()
{
    // The viewer goes at once; the tool windows and dialogs the window owns
    // close now and are deleted with it.
    Browser::unload(this);
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isWindow())
            w->close();
}
