#pragma once

#include "common/tassomypermit.h"
#include "main/undostack.h"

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

namespace vex {
class RichTextBox;
class WebBrowser;
class FileListBox;
class DirListBox;
} // namespace vex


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
    // The one main window, created (not loaded) on first use.
    static frmTest *instance();
    static bool isLoaded();
    // Creates the window if needed, runs its load and shows it; a second call
    // only brings it to the front. What the start-up chain calls.
    static frmTest *Load();

    // Hooks into windows owned elsewhere. The splash is shown without waiting
    // during the load; the recovery offer runs after the window is shown;
    // the end hook runs after a confirmed close (default: the application
    // quits).
    static void setSplashHook(std::function<void()> showSplash);
    static void setRecoveryHook(std::function<void(frmTest *)> recoverFromAutoBackup);
    static void setProgramEndHook(std::function<void()> endProgram);

    ~frmTest() override;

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
    // ==== end library public

    // ==== favourites: public handlers (owned by the favourites topic)
    // ==== end favourites public

    // ==== materials: public handlers (owned by the materials topic)
    // ==== end materials public

    // ==== editmenus: public handlers (owned by the editmenus topic)
    // ==== end editmenus public

    // ==== autobackup: public handlers (owned by the autobackup topic)
    // ==== end autobackup public

    // ==== commands: public handlers (owned by the commands topic)
    // ==== end commands public

    // ==== bars: public handlers (owned by the bars topic)
    // ==== end bars public

    // ==== decorations: public handlers (owned by the decorations topic)
    // ==== end decorations public

    // ==== browserbar: public handlers (owned by the browserbar topic)
    // ==== end browserbar public

    // ==== music: public handlers (owned by the music topic)
    // ==== end music public

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmTest();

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
    void unloadForms();

    // ==== library: private members (owned by the library topic)
    // ==== end library private

    // ==== favourites: private members (owned by the favourites topic)
    // ==== end favourites private

    // ==== materials: private members (owned by the materials topic)
    // ==== end materials private

    // ==== editmenus: private members (owned by the editmenus topic)
    // ==== end editmenus private

    // ==== autobackup: private members (owned by the autobackup topic)
    // ==== end autobackup private

    // ==== commands: private members (owned by the commands topic)
    // ==== end commands private

    // ==== bars: private members (owned by the bars topic)
    // ==== end bars private

    // ==== decorations: private members (owned by the decorations topic)
    // ==== end decorations private

    // ==== browserbar: private members (owned by the browserbar topic)
    // ==== end browserbar private

    // ==== music: private members (owned by the music topic)
    // ==== end music private

    UndoStack m_undo;
    bool m_loaded = false;
    bool m_closeConfirmed = false;
    bool m_closed = false;
};

// Sizes the main window for the screen: a fixed window on a screen more than
// 700 pixels high, maximised otherwise. The second form takes the screen
// height in pixels from the caller.
void FitMainWindowToScreen();
void FitMainWindowToScreen(int screenHeightPixels);
