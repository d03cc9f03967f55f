#pragma once

#include "platform/commondialogstate.h"
#include "platform/controlsfwd.h"
#include "common/tassomypermit.h"
#include "main/window/browserbar.h"
#include "main/window/undostack.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <functional>

class QAction;
class QColor;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class Form2;
struct ColorSchemeTargets;
class ListTab;
struct EffectMove;
struct FavouriteExport;
struct NewEffectSource;
class EditorPart;

// The captions of the window: while it loads, and once it stands.
QString frmTestDesignCaption();   // "Vexaly5.88"
QString frmTestCaption();         // "Vexaly 7.26"

// The full main window.
//
// It builds its parts (the bars, the list tabs, the materials tab, the
// editor, the browser bar, the music menu, the auto-backup) and wires them
// to each other; each part owns its controls. What the window keeps itself
// (toolbar, menus, browser) is private: other windows are handed what they
// work on (the editor, a selection), and tests find controls by objectName.
// The window's own handlers live in frmtest_<topic>.cpp; a topic's
// connect<Topic>() runs once from the constructor.
class frmTest : public QMainWindow
{
    Q_OBJECT

public:
    // Made by the application object, which owns the window.
    frmTest();
    ~frmTest() override;

    // Runs the load and shows the window; once loaded, only brings it to the front.
    void Show();

Q_SIGNALS:
    // Outward steps of the load and the close; the application object
    // answers them with the splash, the recovery offer and the program's end.
    void loadingStarted(); // the splash shows without being waited for
    void firstShown(); // the window stands: time for the recovery offer
    void recoveryQuestionComing(); // the splash goes before the question
    void closed(); // a confirmed close, once the window's own windows are gone

public:
    // The editor, for the dialogs the window hands it to.
    vex::RichTextBox *editorBox() const;
    // The open and save dialogs keep their file names between uses.
    CommonDialogState dlgRTFDialogs{QStringLiteral("dlgRTFDialogs"), {}};
    CommonDialogState dlgRTFDialogs2{QStringLiteral("dlgRTFDialogs2"), {}};
    CommonDialogState dlgRTFDialogs3{QStringLiteral("dlgRTFDialogs3"), {}};

    // ---- Editor and undo (the editor part's, main/window/editorpart.h)
    bool RecordUndo() const;
    UndoStack &undoStacks();
    const UndoStack &undoStacks() const;
    void Undo();
    void Redo();
    void cmdUndo_Click();
    void cmdRedo_Click();

    // ---- Previews and return to the code
    void Command4_Click();  // 本地预览
    void Command1_Click();  // 外部预览
    void Command21_Click(); // 全屏预览
    void Command2_Click();  // HTML代码
    void Web_DownloadBegin();
    void Web_DownloadComplete();
    void Web_ProgressChange(int progress, int progressMax);
    void Web_StatusTextChange(const QString &text);
    void Web_TitleChange(const QString &title);

    // ---- Selection handlers the load runs (their topics give them bodies)
    void Combo1_Click();
    void Combo3_Click();

    // ---- Loading and closing
    void Form_Load();
    // The window's skinned caption; does nothing until the chrome kit stands.
    void AttachCaptionSkin();
    // Closes the window, asking first; true when it closed.
    bool Unload();

    // ==== library: public handlers (owned by the library topic)
    // The effects and the favourites tab.
    const ListTab &effectsTab() const { return *m_effects; }
    const ListTab &favouritesTab() const { return *m_favourites; }
    // What the move, new-effect and export dialogs work on, as the tabs show
    // it now; the dialogs follow their target through the effects tab.
    EffectMove effectToMove();
    NewEffectSource newEffectSource();
    FavouriteExport favouriteToExport() const;
    // Effects tab: Combo1_Click (above) picks the category; setting Combo1's
    // current text from code runs it too.
    void File2_Click();
    void File2_DblClick();
    void File2_MouseDown(int button, int shift, int x, int y);
    void Command25_Click(); // 改名
    void Command12_Click(); // 刷新 (also after a delete, a rename and a failed load)
    void Command24_Click(); // 保存
    void Command23_Click(); // 删除
    void Command26_Click(); // 转移
    void Command22_Click(); // 查找
    // ==== end library public

    // ==== favourites: public handlers (owned by the favourites topic)
    void File1_Click();
    void File1_DblClick();
    void File1_MouseDown(int button, int shift, int x, int y);
    void Command15_Click(); // 改名
    void Command16_Click(); // 刷新
    void Command18_Click(); // 保存
    void Command17_Click(); // 删除
    void Command19_Click(); // 导入
    void Command20_Click(); // 导出
    void menuSctx_Click(); // 生成新特效 ... (no sound of its own)
    // ==== end favourites public

    // ==== materials: the tab's part, which owns its controls (Frame2's page)
    class MaterialsTab *materialsTab() const { return m_materials; }
    // ==== end materials public

    // ==== editmenus: public handlers (owned by the editmenus topic)
    // File menu
    void meunKbwy_Click();   // 新建
    void meunOpen_Click();   // 打开
    void menuSave_Click();   // 保存
    void menuSaveAs_Click(); // 另存为
    // Edit menu (also the editor's right-button menu)
    void menucut_Click();
    void menucopy_Click();
    void menuZhante_Click();
    void meunDelelt_Click();
    void menuall_Click();
    void menuwbyl_Click();
    void menuallclear_Click();
    // Toolbar
    void asPopup2_Click();
    void asPopup3_Click();
    void asPopup10_Click();
    void asPopup4_Click();
    void asPopup5_Click();
    void asPopup6_Click();
    void asPopup7_Click();
    void asPopup8_Click();
    void asPopup11_Click();
    void asPopup12_Click();
    // Save and Save As write rich text for a name whose last three
    // characters are "rtf" in any case, the GBK plain text otherwise.
    static bool SavesAsRichText(const QString &fileName);
    // Saves the editor under the name by that rule; a failure is shown in the
    // form of the Open message and leaves the old file as it was.
    bool SaveEditorAs(const QString &fileName);
    // ==== end editmenus public

    // ==== autobackup: public handlers (owned by the autobackup topic)
    // After the window shows: offers the backup when the last run did not
    // end cleanly, then marks this run as going on.
    void RecoverFromAutoBackup();
    void Timer3_Timer(); // every minute: the backup while 自动备份 is ticked
    // ==== end autobackup public

    // ==== commands: public handlers (owned by the commands topic)
    // The seven menu titles: opening one plays the menu sound.
    void menuTitle_Click();
    void menuExit_Click();    // 退出
    void menuFind_Click();    // 编辑 ...
    void menuhuatu_Click();   // 粘贴控制板
    void menuSet_Click();     // 设置选项 ...
    // The settings centre shows the editor's colour and hands back what it
    // changes: the editor's colour and the colour scheme.
    void connectSettingsCentre(Form2 *centre);
    void Form2_EditorColourChosen(const QColor &colour);
    void Form2_ColorSchemeChanged();
    // What the colour scheme dresses, gathered from the window's parts.
    ColorSchemeTargets colorSchemeTargets() const;
    void menuGrzl_Click();    // 个人资料 ...
    void meunSsxzs_Click();   // 搜索助手 ...
    void menussss_Click();    // 颜色配制 ...
    void menuJSQ_Click();     // 屏幕取色 ...
    void menuXQ_Click();      // Moravine
    void menuWjsb_Click();    // 文本转换器
    void menuIeyulan_Click(); // 特效教程
    void menuHelpZX_Click();  // 帮助中心
    void menuAbout_Click();   // 关于
    void Command3_Click();    // 高级编辑
    // ==== end commands public

    // ==== bars: public handlers (owned by the bars topic)
    // The layout of the bars, the editor, the browser and the top frame in
    // twips (main/layoutmodel.h); the widgets mirror it.
    const class BarLayout &barLayout() const;
    // x and y in twips from the editor's top-left corner.
    void text1_MouseMove(int button, int shift, int x, int y);
    // ==== end bars public

    // ==== decorations: public handlers (owned by the decorations topic)
    void Timer1_Timer(); // every second: caption, code button, clock, icons, banner, walking picture
    void Timer2_Timer(); // every ten seconds: banner colour, credit
    void menuchuangtidonghaun_Click(); // 窗体动画 (the handler owns the tick)
    // ==== end decorations public

    // ==== browserbar: public handlers (owned by the browserbar topic)
    // What the colour scheme dresses on the browser bar.
    const BrowserBar &browserBar() const { return *m_browserBar; }
    // ==== end browserbar public

    // ==== music: public handlers (owned by the music topic)
    // The file the user last picked with 自选歌曲.
    const CommonDialogState &CMDialog1() const;
    // ==== end music public

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The window's own controls and menus; its parts own the rest. Tests
    // and other windows reach them by objectName, never through here.
    // ---- Effect bar's tabs (the bar itself is a part of the window)
    QGroupBox *Frame2 = nullptr; // materials tab
    QLabel *Image1 = nullptr;

    // ---- Top area
    QFrame *Toolbar1 = nullptr;
    QToolButton *asPopup2 = nullptr;
    QToolButton *asPopup3 = nullptr;
    QToolButton *asPopup10 = nullptr;
    QToolButton *cmdUndo = nullptr;
    QToolButton *cmdRedo = nullptr;
    QToolButton *asPopup4 = nullptr;
    QToolButton *asPopup5 = nullptr;
    QToolButton *asPopup6 = nullptr;
    QToolButton *asPopup7 = nullptr;
    QToolButton *asPopup8 = nullptr;
    QToolButton *asPopup11 = nullptr;
    QToolButton *asPopup12 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QComboBox *Combo3 = nullptr;

    // ---- Middle
    vex::WebBrowser *Web = nullptr;

    // ---- Hidden state
    QLabel *PicCaption = nullptr;
    QLabel *PicBorder = nullptr;

    // ---- Menus (titles, then each title's items in order)
    QMenuBar *MenuBar = nullptr;
    QMenu *dsfsd = nullptr;
    QAction *meunKbwy = nullptr;
    QAction *meunOpen = nullptr;
    QAction *menuSave = nullptr;
    QAction *menuSaveAs = nullptr;
    QAction *menuF1 = nullptr;
    QAction *menuSctx = nullptr;
    QAction *menuwj2 = nullptr;
    QAction *menuExit = nullptr;
    QMenu *meunBanji = nullptr;
    QAction *mnuUndo = nullptr;
    QAction *mnuRedo = nullptr;
    QAction *munbj6 = nullptr;
    QAction *menucut = nullptr;
    QAction *menucopy = nullptr;
    QAction *menuZhante = nullptr;
    QAction *meunDelelt = nullptr;
    QAction *meunB1 = nullptr;
    QAction *menuall = nullptr;
    QAction *menuwbyl = nullptr;
    QAction *menuallclear = nullptr;
    QAction *menuB2 = nullptr;
    QAction *menuFind = nullptr;
    QAction *menuhuatu = nullptr;
    QMenu *menuChakan = nullptr;
    QAction *menuTXl = nullptr;
    QAction *menuCaozuolan = nullptr;
    QAction *menuCK1 = nullptr;
    QAction *menuIEwbyl = nullptr;
    QAction *menuAllqpyl = nullptr;
    QMenu *munYinyue = nullptr;
    QMenu *meunSetsystem = nullptr;
    QAction *menuchuangtidonghaun = nullptr;
    QAction *menuSet = nullptr;
    QAction *menuGrzl = nullptr;
    QMenu *menuTjwbtx = nullptr;
    QAction *meunSsxzs = nullptr;
    QAction *menuT2 = nullptr;
    QAction *menussss = nullptr;
    QAction *menuJSQ = nullptr;
    QAction *menuT1 = nullptr;
    QAction *menuXQ = nullptr;
    QAction *menuWjsb = nullptr;
    QMenu *menuHelp = nullptr;
    QAction *menuIeyulan = nullptr;
    QAction *menuHelpZX = nullptr;
    QAction *menuh2 = nullptr;
    QAction *menuAbout = nullptr;

    void createOperationBar(QWidget *client);
    void createEffectBar(QWidget *client);
    void createTopArea(QWidget *client);
    void createMiddle(QWidget *client);
    void createHiddenState(QWidget *client);
    void createMenus();

    // Topics wire their own controls.
    void connectFrame();
    void connectEditor();
    void connectPreview();
    void connectLibrary();     // effect library tab
    void connectFavourites();  // favourites tab
    void connectMaterials();   // materials tab
    void connectEditMenus();   // edit and file menus, toolbar, templates
    void connectBars();        // bars, docking, move mode
    void connectDecorations(); // clock, banner, animation
    void connectCommands();    // window and program commands
    void connectBrowserBar();

    void connectWeb(vex::WebBrowser *browser);
    bool setEditingMenusEnabled(bool on);
    // The shutdown asks too; the answer is kept for the close that follows.
    void onCommitDataRequest();
    bool askToClose();
    // The windows this one owns close with it.
    void unloadForms();

    // ==== library: private members (owned by the library topic)
    // Sets the colour scheme's pointers at the two tabs' controls.
    // The banner, the count, the previews and the two bottom buttons of a tab.
    void connectListTab(ListTab *tab, void (frmTest::*bottomLeft)(), void (frmTest::*bottomRight)());
    ListTab *m_effects = nullptr;
    // ==== end library private

    // ==== favourites: private members (owned by the favourites topic)
    ListTab *m_favourites = nullptr;
    // ==== end favourites private

    // ==== materials: private members (owned by the materials topic)
    class MaterialsTab *m_materials = nullptr;
    // ==== end materials private

    // ==== editmenus: private members (owned by the editmenus topic)
    // ==== end editmenus private

    // ==== autobackup: private members (owned by the autobackup topic)
    class AutoBackup *m_autoBackup = nullptr;
    // ==== end autobackup private

    // ==== commands: private members (owned by the commands topic)
    // ==== end commands private

    // ==== bars: private members (owned by the bars topic)
    // Whoever changes the layout changes m_barLayout and then calls
    // MirrorBarLayout().
    void MirrorBarLayout();
    // The load's placing of the effect bar from 特效栏位置 (also ticks
    // 特效栏 and 操作栏), and the layout of the local preview and of the
    // return to the code.
    void PlaceEffectBar(const QString &storedPosition);
    void LayoutForLocalPreview();
    void LayoutAfterLocalPreview();
    void Command30_Click(); // move mode of the effect bar
    void Command31_Click(); // move mode of the operation bar
    void menuTXl_Click();       // 特效栏 (the handler owns the tick)
    void PicCloseTab_Click();
    void menuCaozuolan_Click(); // 操作栏 (the handler owns the tick)
    void Picture1_Click();      // compact operation bar
    void Picture3_Click();      // operation bar back at the bottom
    void Picture7_Click();      // hide the operation bar
    void storeEffectBarPosition(const QString &value);
    void adoptLayoutSetElsewhere();
    std::shared_ptr<class BarLayout> m_barLayout;
    class OperationBar *m_operationBar = nullptr;
    class EffectBar *m_effectBar = nullptr;
    // ==== end bars private

    // ==== decorations: private members (owned by the decorations topic)
    // The window's part of each second: the blank page's caption and the
    // code button.
    void restoreCaptionAndBlink();
    void walkPicture();
    class Decorations *m_decorations = nullptr;
    // ==== end decorations private

    // ==== browserbar: private members (owned by the browserbar topic)
    BrowserBar *m_browserBar = nullptr;
    // ==== end browserbar private

    // ==== music: private members (owned by the music topic)
    class MusicMenu *m_music = nullptr;
    // ==== end music private

    // ---- Editor and undo
    EditorPart &editor() const { return *m_editor; }
    void text1_MouseDown(const QPoint &globalPos);
    void setUndoButtonsEnabled(bool canUndo, bool canRedo);
    EditorPart *m_editor = nullptr;
    // The part's editor under its own name, for the window's topics.
    vex::RichTextBox *text1 = nullptr;

    bool m_loaded = false;
    bool m_closeConfirmed = false;
    bool m_closed = false;
};

// What the start-up chain calls while no password was ever set: the settings
// centre, modal, over the running program's full main window, which comes up
// first when it is not up yet (the centre shows its editor's colour).
void OpenSettingsCentreForFirstPassword();

// Sizes the given main window for its screen: a fixed window on a screen more
// than 700 pixels high, maximised otherwise. The second form takes the screen
// height in pixels from the caller.
void FitMainWindowToScreen(QWidget *window);
void FitMainWindowToScreen(QWidget *window, int screenHeightPixels);
