#pragma once

#include "platform/controlsfwd.h"
#include "common/tassomypermit.h"
#include "main/window/undostack.h"

#include <QMainWindow>
#include <QString>

#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;

// The captions of the window: while it loads, and once it stands.
QString frmTestDesignCaption();   // "Vexaly5.88"
QString frmTestCaption();         // "Vexaly 7.26"

// The common dialogs of the window keep their properties between uses.
struct CommonDialogState
{
    QString objectName;
    QString FileName;
};

// The full main window.
//
// Its controls are the program's shared state: the dialogs of the editing
// tools and the settings centre read and set them directly, so they are
// public members under their own names (and objectNames). The handlers of
// each topic live in their own frmtest_<topic>.cpp; a topic's
// connect<Topic>() runs once from the constructor and wires that topic's
// controls.
class frmTest : public QMainWindow
{
    Q_OBJECT

public:
    // The application object owns the one full main window; these forward to
    // it. instance() creates the window (not loaded) if none is open; Load()
    // is what the start-up chain calls.
    static frmTest *instance();
    static bool isLoaded();
    static frmTest *Load();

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
    // ---- Operation bar
    QGroupBox *Frame1 = nullptr;
    QPushButton *Command31 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command21 = nullptr;
    QPushButton *Command3 = nullptr;
    QLineEdit *Text5 = nullptr;
    QLabel *Picture7 = nullptr;
    QLabel *Picture3 = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *Picture9 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QTimer *Timer1 = nullptr;

    // ---- Effect bar
    QFrame *Frame6 = nullptr;
    QPushButton *Command30 = nullptr;
    QLabel *PicCloseTab = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QGroupBox *Frame2 = nullptr; // materials tab
    QGroupBox *Frame4 = nullptr; // effects tab
    QGroupBox *Frame5 = nullptr; // favourites tab
    QComboBox *Combo1 = nullptr;
    vex::FileListBox *File2 = nullptr;
    QPushButton *Command25 = nullptr;
    QPushButton *Command12 = nullptr;
    QPushButton *Command24 = nullptr;
    QPushButton *Command23 = nullptr;
    QPushButton *Command26 = nullptr;
    QPushButton *Command22 = nullptr;
    vex::FileListBox *File1 = nullptr;
    QPushButton *Command15 = nullptr;
    QPushButton *Command16 = nullptr;
    QPushButton *Command18 = nullptr;
    QPushButton *Command17 = nullptr;
    QPushButton *Command19 = nullptr;
    QPushButton *Command20 = nullptr;
    QComboBox *Combo2 = nullptr;
    vex::FileListBox *File3 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *Command9 = nullptr;
    QPushButton *Command10 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image3 = nullptr;
    QLabel *Image4 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;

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
    QFrame *Frame8 = nullptr; // browser bar
    QPushButton *Command14 = nullptr;
    QPushButton *Command11 = nullptr;
    QPushButton *Command13 = nullptr;
    QComboBox *Combo4 = nullptr;
    QPushButton *Command27 = nullptr;
    QPushButton *Command29 = nullptr;
    QPushButton *Command28 = nullptr;

    // ---- Middle
    vex::RichTextBox *text1 = nullptr;
    vex::WebBrowser *Web = nullptr;

    // ---- Hidden state
    QLineEdit *Text4 = nullptr; // full path of the selected effect
    QLineEdit *Text2 = nullptr; // full path of the selected favourite
    QLineEdit *Text3 = nullptr; // "1" while a favourite is selected
    QLineEdit *Text6 = nullptr; // full path of the selected material
    vex::DirListBox *Dir2 = nullptr;
    vex::DirListBox *Dir1 = nullptr;
    vex::DirListBox *Dir3 = nullptr;
    QLabel *PicCaption = nullptr;
    QLabel *PicBorder = nullptr;
    CommonDialogState dlgRTFDialogs{QStringLiteral("dlgRTFDialogs"), {}};
    CommonDialogState dlgRTFDialogs2{QStringLiteral("dlgRTFDialogs2"), {}};
    CommonDialogState dlgRTFDialogs3{QStringLiteral("dlgRTFDialogs3"), {}};
    CommonDialogState CMDialog1{QStringLiteral("CMDialog1"), {}};
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;

    // ---- Menus (titles, then each title's items in order)
    QMenuBar *MenuBar = nullptr;
    QMenu *dsfsd = nullptr;
    QAction *meunKbwy = nullptr;
    QAction *meunOpen = nullptr;
    QAction *menuSave = nullptr;
    QAction *menuSaveAs = nullptr;
    QAction *menuF1 = nullptr;
    QAction *menuSctx = nullptr;
    QAction *meundrzdbf = nullptr;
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
    QAction *munyy[8] = {}; // munyy1 … munyy8
    QAction *menM3 = nullptr;
    QAction *menuZxuan = nullptr;
    QAction *munyyStop = nullptr;
    QMenu *meunSetsystem = nullptr;
    QAction *menuchuangtidonghaun = nullptr;
    QAction *menuZDBF = nullptr;
    QAction *menuZDBF1 = nullptr;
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

    // ---- Editor and undo
    // While true every change of the editor records a snapshot; false until
    // the load sets it, and while Undo and Redo rewrite the editor.
    bool RecordUndo = false;
    // UndoStack and RedoStack of the window.
    UndoStack &undoStacks() { return m_undo; }
    const UndoStack &undoStacks() const { return m_undo; }
    void Undo();
    void Redo();
    void UpdateUndoButtons();
    void text1_Change();
    void text1_SelChange();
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
    void Combo2_Click();
    void Combo3_Click();

    // ---- Loading and closing
    void Form_Load();
    // The window's skinned caption; does nothing until the chrome kit stands.
    void AttachCaptionSkin();
    // Closes the window, asking first; true when it closed.
    bool Unload();

    // ==== library: public handlers (owned by the library topic)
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
    // Shows the move dialog Formzy modally; 转移 does nothing while unset.
    static void setMoveEffectDialogHook(std::function<void()> showFormzyModally);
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
    // Show the new-effect dialog Form7 and the export dialog Form4 modally;
    // 导入 and 导出 do nothing while unset.
    static void setNewEffectDialogHook(std::function<void()> showForm7Modally);
    static void setExportFavouriteDialogHook(std::function<void()> showForm4Modally);
    void menuSctx_Click(); // 生成新特效 ... (no sound of its own)
    // ==== end favourites public

    // ==== materials: public handlers (owned by the materials topic)
    void Dir3_Change();
    void File3_Click();
    void File3_DblClick();
    void Command5_Click();  // 试听 / 停止 / 预览, by its caption
    void Command6_Click();  // 刷新
    void Command7_Click();  // 改名
    void Command8_Click();  // 删除
    void Command9_Click();  // 导入
    void Command10_Click(); // 导出
    // The material dialogs show their window modally: import music Form12,
    // import pictures Form10, export music Form3, export a picture Form8,
    // rename a picture Form5. The picture viewer Browser2 is shown without
    // blocking and navigated to the picture; it answers false when it could
    // not show it. The buttons that open them do nothing while unset.
    static void setImportMusicDialogHook(std::function<void()> showForm12Modally);
    static void setImportPicturesDialogHook(std::function<void()> showForm10Modally);
    static void setExportMusicDialogHook(std::function<void()> showForm3Modally);
    static void setExportPictureDialogHook(std::function<void()> showForm8Modally);
    static void setRenamePictureDialogHook(std::function<void()> showForm5Modally);
    static void setPictureViewerHook(std::function<bool(const QString &picturePath)> showBrowser2);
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
    // The backup of the editor: the program folder + system/自动备份.rtf.
    static QString AutoBackupFile();
    // After the window shows: offers the backup when the last run did not
    // end cleanly, then marks this run as going on.
    void RecoverFromAutoBackup();
    void Timer3_Timer();      // every minute: the backup while menuZDBF is ticked
    void menuZDBF_Click();    // 自动备份 (the handler owns the tick)
    void meundrzdbf_Click();  // 导入自动备份的文本
    // ==== end autobackup public

    // ==== commands: public handlers (owned by the commands topic)
    // The seven menu titles: opening one plays the menu sound.
    void menuTitle_Click();
    void menuExit_Click();    // 退出
    void menuFind_Click();    // 编辑 ...
    void menuhuatu_Click();   // 粘贴控制板
    void menuSet_Click();     // 设置选项 ...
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
    // twips (main/layoutmodel.h); the widgets mirror it. Whoever changes the
    // layout changes it here and then calls MirrorBarLayout().
    class BarLayout &barLayout();
    void MirrorBarLayout();
    // The load's placing of the effect bar from 特效栏位置 (also ticks
    // 特效栏 and 操作栏), and the layout of the local preview and of the
    // return to the code.
    void PlaceEffectBar(const QString &storedPosition);
    void LayoutForLocalPreview();
    void LayoutAfterLocalPreview();
    void Command30_Click(); // move mode of the effect bar
    void Command31_Click(); // move mode of the operation bar
    // x and y in twips from the editor's top-left corner.
    void text1_MouseMove(int button, int shift, int x, int y);
    void menuTXl_Click();       // 特效栏 (the handler owns the tick)
    void PicCloseTab_Click();
    void menuCaozuolan_Click(); // 操作栏 (the handler owns the tick)
    void Picture1_Click();      // compact operation bar
    void Picture3_Click();      // operation bar back at the bottom
    void Picture7_Click();      // hide the operation bar
    // ==== end bars public

    // ==== decorations: public handlers (owned by the decorations topic)
    void Timer1_Timer(); // every second: caption, code button, clock, icons, banner, walking picture
    void Timer2_Timer(); // every ten seconds: banner colour, credit
    void menuchuangtidonghaun_Click(); // 窗体动画 (the handler owns the tick)
    void Text5_Change();
    void SSTab1_MouseDown(int button, int shift, int x, int y);
    // ==== end decorations public

    // ==== browserbar: public handlers (owned by the browserbar topic)
    void Combo4_Change();
    void Combo4_Click();              // an entry picked from the list
    void Combo4_KeyPress(int KeyAscii); // 13 (Enter) navigates
    void Command27_Click(); // 连接
    void Command11_Click(); // 后退
    void Command13_Click(); // 前进
    void Command28_Click(); // 刷新
    void Command29_Click(); // 打开
    // ==== end browserbar public

    // ==== music: public handlers (owned by the music topic)
    // Song items munyy1 … munyy8 are Index 0 … 7. The handlers own the check
    // marks: they read the mark as it was before the click.
    void munyy_Click(int Index);
    void menuZxuan_Click(); // 自选歌曲
    void munyyStop_Click(); // 背景音乐停止 (F8): pause, or resume when paused
    // ==== end music public

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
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
    void connectMusic();
    void connectAutoBackup();

    void connectWeb(vex::WebBrowser *browser);
    bool setEditingMenusEnabled(bool on);
    void text1_MouseDown(const QPoint &globalPos);
    void selectRestoredRun(qint32 start, const QString &run);
    // Replaces in the editor what d.Removed was with d.Inserted.
    void applyDifference(const TextDifference &d);
    // The shutdown asks too; the answer is kept for the close that follows.
    void onCommitDataRequest();
    bool askToClose();
    // The windows this one owns close with it.
    void unloadForms();

    // ==== library: private members (owned by the library topic)
    void setEffectButtonsEnabled(bool on);
    // Text4 while File2's selection names it, else empty: the commands act
    // only on the effect their question names.
    QString namedEffectPath() const;
    // ==== end library private

    // ==== favourites: private members (owned by the favourites topic)
    void setFavouriteButtonsEnabled(bool on);
    bool rereadFavourites();
    // ==== end favourites private

    // ==== materials: private members (owned by the materials topic)
    bool picturesChosen() const;
    QString chosenMaterialFolder() const;
    QString otherMaterialFolder() const;
    QString selectedMaterialPath() const;
    void setMaterialButtonsEnabled(bool on); // 试听/预览, 改名, 删除, 导出
    void setMaterialTabLocked(bool locked);
    void showMaterialCount();
    void renameMusicMaterial();
    // The first half of 刷新: buttons off, refresh sound, list re-read with
    // nothing selected; false when the folder cannot be shown.
    bool rereadMaterialList();
    // ==== end materials private

    // ==== editmenus: private members (owned by the editmenus topic)
    // ==== end editmenus private

    // ==== autobackup: private members (owned by the autobackup topic)
    // ==== end autobackup private

    // ==== commands: private members (owned by the commands topic)
    // ==== end commands private

    // ==== bars: private members (owned by the bars topic)
    void storeEffectBarPosition(const QString &value);
    void adoptLayoutSetElsewhere();
    std::shared_ptr<class BarLayout> m_barLayout;
    // ==== end bars private

    // ==== decorations: private members (owned by the decorations topic)
    // ==== end decorations private

    // ==== browserbar: private members (owned by the browserbar topic)
    void navigateToAddress();
    void goInHistory(bool back);
    // ==== end browserbar private

    // ==== music: private members (owned by the music topic)
    void clearSongMarks();
    // ==== end music private

    UndoStack m_undo;
    bool m_loaded = false;
    // Until the start has offered the previous run's backup (and, when the
    // user took it, loaded it), a tick would save this run's editor over it.
    bool m_backupOnHold = true;
    bool m_closeConfirmed = false;
    bool m_closed = false;
};

// Sizes the main window for the screen: a fixed window on a screen more than
// 700 pixels high, maximised otherwise. The second form takes the screen
// height in pixels from the caller.
void FitMainWindowToScreen();
void FitMainWindowToScreen(int screenHeightPixels);
