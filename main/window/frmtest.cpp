/*
 * Assembles the main window from its parts, loads its state on the first Show and takes it down
 * again on close. The constructor creates the widgets and parts first and connects them last,
 * because the connections and several parts use pointers set by earlier steps. Form_Load then
 * applies settings while the window is still hidden, starts the undo history, shows the window and
 * finishes what needs it visible. Closing goes through closeEvent, where m_closeConfirmed and
 * m_closed keep the question and the teardown from running twice.
 */
#include "main/window/frmtest.h"

#include "common/programlayout.h"
#include "common/settingskeys.h"
#include "main/window/autobackup.h"
#include "main/window/decorations.h"
#include "main/window/editorpart.h"
#include "main/window/effectbar.h"
#include "main/window/listtab.h"
#include "main/window/materialstab.h"
#include "main/window/musicmenu.h"
#include "main/window/operationbar.h"
#include "main/window/windowcontrols.h"

#include "common/moduleini.h"
#include "main/program/programhost.h"
#include "main/viewer/browser.h"
#include "main/sounds/form6.h"
#include "main/settings/colorscheme.h"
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
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

using vex::twips;
using vex::twipsRect;

using vex::named;

// The window carries this title from construction until the last steps of Form_Load, which replace
// it with frmTestCaption.
QString frmTestDesignCaption() { return QStringLiteral("Vexaly5.88"); }
QString frmTestCaption() { return QStringLiteral("Vexaly 7.26"); }

// The first call loads, and Form_Load shows the window itself; later calls bring the existing
// window to the front without loading again.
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

    // The order matters. createMiddle sets text1, which the effect bar's list tabs and the
    // automatic backup take as an argument, and createHiddenState makes m_autoBackup, which
    // createMenus asks for its menu entries.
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
}

frmTest::~frmTest() = default;

void frmTest::createOperationBar(QWidget *client)
{
    m_operationBar = new OperationBar(client);
    m_operationBar->raise();
}

void frmTest::createEffectBar(QWidget *client)
{
    m_effectBar = new EffectBar(client);

    // Returns the frame, while the page stays reachable as its parent and the picture comes back
    // through the image reference. The page has no parent until addTab hands it to the tab widget.
    // The picture is made before the frame so that the frame lies above it.
    auto tabFrame = [this](const char *name, const QString &caption, QLabel *&image, const char *imageName) {
        auto *page = new QWidget;
        image = windowPicture(page, imageName, 0, 0, 1650, 5415);
        auto *frame = named(new QGroupBox(caption, page), name);
        frame->setGeometry(twipsRect(0, 0, 1650, 5415));
        frame->setFlat(true);
        return frame;
    };
    Frame2 = tabFrame("Frame2", QString(), Image1, "Image1");
    m_effectBar->addTab(Frame2->parentWidget(), QStringLiteral("素材"), Frame2);
    // The effects and favourites tabs build their own pages; the hidden
    // folder lists their lists follow stand on the client with the other
    // hidden state.
    const ListTab::ButtonMaker makeButton = [](QWidget *parent, const char *name, const QString &caption) {
        // Buttons come out with an empty rectangle, so whoever asks for one has to give it its
        // place.
        return windowButton(parent, name, caption, 0, 0, 0, 0);
    };
    m_effects = new ListTab(ListTab::Kind::Effects, m_effectBar, client, text1, makeButton, this);
    m_favourites = new ListTab(ListTab::Kind::Favourites, m_effectBar, client, text1, makeButton, this);
    // Pages count from zero in the order they were added. The materials page above took 0, so
    // moving these constructions around would make another tab open first.
    m_effectBar->setCurrentTab(1);

    // Materials tab
    m_materials = new MaterialsTab(Frame2, this);

}

void frmTest::createTopArea(QWidget *client)
{
    Toolbar1 = named(new QFrame(client), "Toolbar1");
    // The frame starts 120 twips above the client area and the buttons sit 120 down inside it, so
    // they begin at the client's top edge. Its bottom edge is at -120 + 705 = 585, just clear of
    // the editor, which starts at 600.
    Toolbar1->setGeometry(twipsRect(1680, -120, 10215, 705));

    // member is a reference to the window's own pointer, so filling the table binds each row to a
    // field and the loop can store the new button through it, even though the row is const.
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
        // The table holds plain char literals, so the caption bytes have to be decoded as UTF-8
        // here.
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

    m_browserBar = new BrowserBar(Toolbar1);
}

void frmTest::createMiddle(QWidget *client)
{
    m_editor = new EditorPart(client, this);
    // A shortcut to the box that m_editor built; both names mean the same widget, so changes made
    // through text1 still pass through the part's handlers.
    text1 = m_editor->text1();

    // The engine itself starts with the first preview (WebBrowser makes its
    // view on the first Navigate or show), so the window comes up at once.
    Web = named(new vex::WebBrowser(client), "Web");
    // Same corner and height as the editor, so the preview covers it when shown. Without the
    // explicit hide, showing the window would show this child as well.
    Web->setGeometry(twipsRect(1680, 600, 10185, 6495));
    Web->hide();
}

void frmTest::createHiddenState(QWidget *client)
{
    PicCaption = windowPicture(client, "PicCaption", 0, 0, 0, 0);
    PicBorder = windowPicture(client, "PicBorder", 0, 0, 0, 0);
    PicCaption->hide();
    PicBorder->hide();
    m_autoBackup = new AutoBackup(text1, this);
    // Passes the part's signal on as the window's own, so listeners need to know only the window.
    connect(m_autoBackup, &AutoBackup::recoveryQuestionComing, this, &frmTest::recoveryQuestionComing);
}

void frmTest::createMenus()
{
    MenuBar = named(new QMenuBar(this), "MenuBar");
    setMenuBar(MenuBar);

    auto title = [this](const char *name, const QString &caption) {
        QMenu *m = MenuBar->addMenu(caption);
        // The name goes on both the menu and the action that stands for it in the bar, so either
        // can be found by it.
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    // Every item is the window's action too: the menu bar may be hidden
    // behind the skinned caption, and a hidden bar's actions fire no keys.
    auto item = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key = {}) {
        return addWindowMenuItem(this, menu, name, caption, key);
    };
    auto separator = [](QMenu *menu, const char *name) { return addMenuSeparator(menu, name); };
    // Hands the action back so that it can be wrapped around an item call.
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
    // The part adds its own entry. The call stands between the others because a menu lists its
    // actions in the order they are added; the settings entries further down work the same way.
    m_autoBackup->addImportItem(dsfsd);
    menuwj2 = separator(dsfsd, "menuwj2");
    menuExit = item(dsfsd, "menuExit", QStringLiteral("退出"), QKeySequence(Qt::CTRL | Qt::Key_B));

    meunBanji = title("meunBanji", QStringLiteral("编辑(&E)"));
    // The Ctrl keys work while the editor has the focus because EditorPart's event filter keeps
    // the box from claiming them first. The same filter swallows Ctrl key presses that no shortcut
    // took, so an editing key such as Ctrl+C needs its action here to do anything in the editor.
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
    // Key sequences have to stay unique in the window: Qt treats one shared by two enabled actions
    // as ambiguous and triggers neither. The modifier counts, so Ctrl+F9 here and plain F9 for the
    // colour item do not collide.
    menuTXl = checkable(item(menuChakan, "menuTXl", QStringLiteral("特效栏"), QKeySequence(Qt::CTRL | Qt::Key_F12)));
    menuCaozuolan = checkable(item(menuChakan, "menuCaozuolan", QStringLiteral("操作栏"), QKeySequence(Qt::CTRL | Qt::Key_F9)));
    menuCK1 = separator(menuChakan, "menuCK1");
    menuIEwbyl = item(menuChakan, "menuIEwbyl", QStringLiteral("外部预览（IE）"), QKeySequence(Qt::CTRL | Qt::Key_F8));
    menuAllqpyl = item(menuChakan, "menuAllqpyl", QStringLiteral("全屏预览"), QKeySequence(Qt::CTRL | Qt::Key_F7));

    munYinyue = title("munYinyue", QStringLiteral("音乐(&M)"));
    m_music = new MusicMenu(munYinyue, this);

    meunSetsystem = title("meunSetsystem", QStringLiteral("设置(&S)"));
    menuchuangtidonghaun = checkable(item(meunSetsystem, "menuchuangtidonghaun", QStringLiteral("窗体动画")));
    m_autoBackup->addSettingItems(meunSetsystem);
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
            // The session manager may forbid dialogs. The question is then skipped and the close
            // counts as confirmed, since nobody could answer it.
            if (manager.allowsInteraction()) {
                const bool ok = askToClose();
                // Gives the interaction back as soon as the answer is known, so other programs can
                // ask their own questions. A refusal then cancels the shutdown and leaves
                // m_closeConfirmed false, so the next close asks again.
                manager.release();
                if (!ok) {
                    manager.cancel();
                    return;
                }
            }
            // Spares the user a second question when the close event follows.
            m_closeConfirmed = true;
        });
}

// Dereferences every part, so it can be called only after the constructor has built them all.
ColorSchemeTargets frmTest::colorSchemeTargets() const
{
    // The parts hand out what they own; each widget is dressed on its own, so
    // the order within a list is of no account.
    const QList<QPushButton *> barButtons = m_operationBar->schemeButtons() + m_effectBar->schemeButtons();
    // The effects tab's 刷新 keeps its face colour when the others take the
    // scheme's; its picture changes with theirs.
    QList<QPushButton *> colouredEffectButtons = m_effects->buttons();
    // Goes by position, so it depends on the order in which the effects tab lists its buttons and
    // needs at least two of them. It changes this copy only; the picture list below asks the tab
    // again and gets the full set.
    colouredEffectButtons.removeAt(1);
    ColorSchemeTargets t;
    t.textAreas = {text1, m_favourites->list(), m_effects->list(), m_effects->categoryBox(), Combo3,
                   m_materials->fileList(), m_materials->kindBox()};
    t.panels = m_operationBar->schemePanels() + m_effectBar->schemePanels()
               + QList<QWidget *>{Frame2, Frame3, m_browserBar->frame(), m_effects->frame(), m_favourites->frame(),
                                  Toolbar1, cmdUndo, asPopup2, asPopup3, asPopup4, asPopup5, asPopup6, asPopup7,
                                  asPopup8, asPopup10, asPopup12, asPopup11, cmdRedo};
    t.pictureButtons = barButtons + m_browserBar->buttons() + m_effects->buttons() + m_favourites->buttons()
                       + m_materials->buttons();
    t.panelPictures = {m_favourites->image(), Image1, m_effects->image(), m_effectBar->schemeImage()};
    t.colouredButtons = barButtons + m_favourites->buttons() + colouredEffectButtons;
    return t;
}

void frmTest::Form_Load()
{
    // Set before anything else because processEvents below can deliver events in mid-load; a Show
    // arriving then raises the window instead of starting a second load.
    m_loaded = true;

    ApplyColorScheme(colorSchemeTargets());
    AttachCaptionSkin();
    emit loadingStarted();

    PlaceEffectBar(vex::ini::text(vex::ini::EffectBarPosition));

    const QString tune = vex::ini::text(vex::ini::StartupTune);
    m_operationBar->setAdvancedEditEnabled(true);
    // The text 0 is what switches the tune on; any other value leaves the start silent.
    if (tune == QStringLiteral("0")) {
        vex::MciPlayer *MM1 = ProgramHost::current()->soundPlayers(true)->MM1;
        // The commands depend on their order: whatever the player still has open is closed before
        // the file name changes, Open needs that name, and Play needs the opened file.
        MM1->setCommand(QStringLiteral("Close"));
        MM1->setFileName(vex::layout::full(vex::layout::StartupTune));
        MM1->setCommand(QStringLiteral("Open"));
        MM1->setCommand(QStringLiteral("Play"));
    }

    m_effects->showCategory(QStringLiteral("最新特效"));
    Combo1_Click();
    m_materials->chooseKind(QStringLiteral("音乐素材"));
    // The entry is looked up by its text, so this must match the one createTopArea added; findText
    // gives -1 for a missing entry, which would leave the box without a selection. Selecting the
    // entry that is already current emits no change signal, hence the direct call of the handler
    // after it.
    Combo3->setCurrentIndex(Combo3->findText(QStringLiteral("插入HTML标记")));
    Combo3_Click();

    m_effects->showFolder(vex::layout::full(vex::layout::EffectsRoot) + QStringLiteral("/4.0"));
    m_materials->showFolder(vex::layout::full(vex::layout::MusicMaterials));
    m_favourites->showFolder(vex::layout::full(vex::layout::Favourites));

    m_autoBackup->readSetting();

    // Here a nonzero number means on, the reverse of the startup tune. The menu's check mark and
    // the decorations are both set from this one reading, so they start out in agreement.
    const bool animation = vex::ini::number(vex::ini::WindowAnimation) != 0;
    menuchuangtidonghaun->setChecked(animation);
    m_decorations->setRunning(animation);

    // Until now the editor recorded no snapshots, so whatever the steps above put into it becomes
    // the baseline instead of a step that Undo could take back.
    editor().startHistory();

    // Set before show so that the window appears maximized at once. On screens higher than 700
    // pixels FitMainWindowToScreen takes the state off again below.
    setWindowState(windowState() | Qt::WindowMaximized);
    show();
    // Lets the window be laid out and painted before the remaining steps, which would otherwise
    // delay its first appearance.
    QCoreApplication::processEvents();

    m_operationBar->setBannerColour(Qt::black);
    m_operationBar->setAnimationPicture(QPixmap(vex::layout::full(vex::layout::animationFrame(1))));
    m_browserBar->setWidth(twips(11895));

    emit firstShown();
    // Comes after firstShown, so slots connected directly to that signal run while the backup is
    // still held.
    m_autoBackup->releaseHold();

    FitMainWindowToScreen(this);

    setWindowTitle(frmTestCaption());

    // A settings file that cannot be written must not keep the window from
    // loading or closing; the next start finds the old values.
    vex::ini::storeIfPossible(vex::ini::TassomyPermit, kTassomyPermitting);
}

void frmTest::connectBrowserBar()
{
    m_browserBar->setBrowser(Web);
}

void frmTest::RecoverFromAutoBackup() { m_autoBackup->RecoverFromAutoBackup(); }
void frmTest::Timer3_Timer() { m_autoBackup->Timer3_Timer(); }
const CommonDialogState &frmTest::CMDialog1() const { return m_music->dialogState(); }

// A null window, or one without a screen, ends in the message and leaves the size alone. Otherwise
// the full height of the screen decides, taskbar included, not just the area free for windows.
void FitMainWindowToScreen(QWidget *window)
{
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen) {
        vex::MsgBox(QStringLiteral("分辨率出现错误，系统将恢复原先的设置！"), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    FitMainWindowToScreen(window, screen->geometry().height());
}

void FitMainWindowToScreen(QWidget *window, int screenHeightPixels)
{
    if (!window)
        return;
    // The limit is exclusive: at 700 the window stays as it is, at 768 it is restored and sized.
    if (screenHeightPixels > 700) {
        // Clears just these two states and keeps the others, and does it before resize and move so
        // that they act on a normal window.
        window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        // The bars were drawn for a client area as wide as the effect bar
        // docked right and as high as the operation bar's bottom edge; the
        // skinned caption and borders take their margins from the window on
        // top of that, so the window grows by whatever they would clip.
        const QMargins m = window->contentsMargins();
        const QSize drawnClient = vex::twipsSize(11900, 7815) + QSize(m.left() + m.right(), m.top() + m.bottom());
        // Width and height are compared separately and the larger wins. The fixed size leaves
        // 12150 - 11900 = 250 twips across and 8670 - 7815 = 855 down for margins; with wider side
        // margins only the width grows.
        window->resize(vex::twipsSize(12150, 8670).expandedTo(drawnClient));
        window->move(vex::twipsPoint(1275, 945));
    }
}

// True for OK alone, so any other answer keeps the window open.
bool frmTest::askToClose()
{
    return vex::MsgBox(QStringLiteral("你真的要退出吗？注意保存哟！"), vex::vbOKCancel | vex::vbQuestion) == vex::vbOK;
}

// Goes through closeEvent like a close by the user, question included, and returns false when the
// user refuses. Once the window has been closed, it returns true without asking.
bool frmTest::Unload()
{
    return close();
}

void frmTest::closeEvent(QCloseEvent *event)
{
    // A window can receive a further close event after it has closed; it is accepted without
    // asking or repeating the teardown.
    if (m_closed) {
        event->accept();
        return;
    }
    // The question is asked only if the end of the session has not already settled it. Ignoring
    // the event leaves the window open with nothing changed.
    if (!m_closeConfirmed && !askToClose()) {
        event->ignore();
        return;
    }
    // Set before the teardown, so a close that comes back to this window from the steps below
    // takes the early exit above.
    m_closed = true;
    event->accept();

    m_autoBackup->markCleanEnd();
    // Replaces the permitting value that Form_Load stored. If the process ends without passing
    // here, this window leaves the permitting value in the settings.
    vex::ini::storeIfPossible(vex::ini::TassomyPermit, kTassomyRefusing);
    unloadForms();
    // Emitted last, so receivers find the settings written and the other windows already told to
    // close.
    emit closed();
}

void frmTest::unloadForms()
{
    // The viewer goes at once; the tool windows and dialogs the window owns
    // close now and are deleted with it.
    Browser::unload(this);
    // Only direct children that are windows of their own are closed; the client area and the menu
    // bar are children too, but not windows. findChildren returns a separate list, so the loop
    // does not depend on the child list staying unchanged while windows close.
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isWindow())
            w->close();
}
