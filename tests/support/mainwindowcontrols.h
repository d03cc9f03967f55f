/*
 * Gives tests typed access to the main window's widgets, timers, menus and actions by handing the
 * window and an object name to vex::test::control. A call needs a window whose controls have been
 * built and named, because the accessors create nothing and keep nothing between calls. The window
 * comes in as const but the result is not const, so a test can click, type or trigger through it.
 * The pointer is borrowed: the control lives under the window and goes with it, so a test must
 * neither delete it nor use it after the window is gone.
 */
#pragma once

#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/rtf/richtextbox.h"
#include "platform/web/webbrowser.h"
#include "tests/support/controls.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

// The full main window's controls, each found by its objectName under the
// window (not through a member), so a test says which control it means
// without depending on how the window keeps it.
namespace frm {

// The class is written twice, as return type and as template argument, and the two must change
// together. The string has to equal the objectName set on the control. Renaming the function alone
// leaves the lookup as it was, while changing the string alone makes it ask for another control.
inline QGroupBox *Frame1(const QWidget *w) { return vex::test::control<QGroupBox>(w, u"Frame1"); }
// The button comes back as a QPushButton, so a test can call click() on it. That runs the
// connected slots before it returns and does nothing while the button is disabled, so a test of a
// disabled state can rely on no slot running.
inline QPushButton *Command31(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command31"); }
inline QPushButton *Command2(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command2"); }
inline QPushButton *Command4(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command4"); }
// The name counts as a whole. Command1 is also the beginning of Command10 to Command19, so a
// search by prefix could not tell these buttons apart.
inline QPushButton *Command1(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command1"); }
inline QPushButton *Command21(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command21"); }
inline QPushButton *Command3(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command3"); }
// Setting text from a test with setText() emits textChanged but not textEdited, which Qt keeps for
// the user's typing. A test of code that listens to textEdited has to send key events instead.
inline QLineEdit *Text5(const QWidget *w) { return vex::test::control<QLineEdit>(w, u"Text5"); }
// The result is a QLabel, which has no click() and no clicked signal. A test that wants to press
// it has to send mouse events to the widget. The same holds for the other Picture, Pic and Image
// accessors.
inline QLabel *Picture7(const QWidget *w) { return vex::test::control<QLabel>(w, u"Picture7"); }
inline QLabel *Picture3(const QWidget *w) { return vex::test::control<QLabel>(w, u"Picture3"); }
inline QLabel *Picture1(const QWidget *w) { return vex::test::control<QLabel>(w, u"Picture1"); }
inline QLabel *Picture9(const QWidget *w) { return vex::test::control<QLabel>(w, u"Picture9"); }
// A test that reads value() should allow for a bar that has been reset: Qt then puts the value one
// below the minimum, so a range from 0 to 100 gives -1 and not 0.
inline QProgressBar *ProgressBar1(const QWidget *w) { return vex::test::control<QProgressBar>(w, u"ProgressBar1"); }
// A QTimer is a QObject but no widget, so the lookup cannot be limited to child widgets. The timer
// also has to have the window among its ancestors, or there is nothing to find under w.
inline QTimer *Timer1(const QWidget *w) { return vex::test::control<QTimer>(w, u"Timer1"); }
// This one is a QFrame, unlike Frame1 to Frame5, which are QGroupBox. QGroupBox derives from
// QWidget and not from QFrame, so neither class can stand in for the other in these accessors.
inline QFrame *Frame6(const QWidget *w) { return vex::test::control<QFrame>(w, u"Frame6"); }
inline QPushButton *Command30(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command30"); }
inline QLabel *PicCloseTab(const QWidget *w) { return vex::test::control<QLabel>(w, u"PicCloseTab"); }
// The pages of a QTabWidget stay in the object tree when another tab is current, but they are
// hidden. A control on such a page can thus exist while its isVisible() is false, so a test about
// visibility should select the page first.
inline QTabWidget *SSTab1(const QWidget *w) { return vex::test::control<QTabWidget>(w, u"SSTab1"); }
inline QGroupBox *Frame2(const QWidget *w) { return vex::test::control<QGroupBox>(w, u"Frame2"); }
inline QGroupBox *Frame4(const QWidget *w) { return vex::test::control<QGroupBox>(w, u"Frame4"); }
inline QGroupBox *Frame5(const QWidget *w) { return vex::test::control<QGroupBox>(w, u"Frame5"); }
// Choosing an entry with setCurrentIndex() emits currentIndexChanged if the index really changes,
// but not activated, which Qt sends only for a choice by the user. Which of the two a test needs
// depends on the signal the window listens to.
inline QComboBox *Combo1(const QWidget *w) { return vex::test::control<QComboBox>(w, u"Combo1"); }
// Returned as the project's own class and not as a Qt base, so a test can use what
// vex::FileListBox adds. File1 and File3 have the same type, and only the name tells the three
// apart.
inline vex::FileListBox *File2(const QWidget *w) { return vex::test::control<vex::FileListBox>(w, u"File2"); }
inline QPushButton *Command25(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command25"); }
inline QPushButton *Command12(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command12"); }
inline QPushButton *Command24(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command24"); }
inline QPushButton *Command23(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command23"); }
inline QPushButton *Command26(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command26"); }
inline QPushButton *Command22(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command22"); }
inline vex::FileListBox *File1(const QWidget *w) { return vex::test::control<vex::FileListBox>(w, u"File1"); }
inline QPushButton *Command15(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command15"); }
inline QPushButton *Command16(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command16"); }
inline QPushButton *Command18(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command18"); }
inline QPushButton *Command17(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command17"); }
inline QPushButton *Command19(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command19"); }
inline QPushButton *Command20(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command20"); }
inline QComboBox *Combo2(const QWidget *w) { return vex::test::control<QComboBox>(w, u"Combo2"); }
inline vex::FileListBox *File3(const QWidget *w) { return vex::test::control<vex::FileListBox>(w, u"File3"); }
inline QPushButton *Command5(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command5"); }
inline QPushButton *Command6(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command6"); }
inline QPushButton *Command7(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command7"); }
inline QPushButton *Command8(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command8"); }
inline QPushButton *Command9(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command9"); }
inline QPushButton *Command10(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command10"); }
inline QLabel *Image1(const QWidget *w) { return vex::test::control<QLabel>(w, u"Image1"); }
inline QLabel *Image2(const QWidget *w) { return vex::test::control<QLabel>(w, u"Image2"); }
inline QLabel *Image3(const QWidget *w) { return vex::test::control<QLabel>(w, u"Image3"); }
inline QLabel *Image4(const QWidget *w) { return vex::test::control<QLabel>(w, u"Image4"); }
inline QLabel *Label2(const QWidget *w) { return vex::test::control<QLabel>(w, u"Label2"); }
inline QLabel *Label1(const QWidget *w) { return vex::test::control<QLabel>(w, u"Label1"); }
// A plain QFrame and not a QToolBar, so QToolBar calls such as actions shown as buttons or
// widgetForAction() are not available through it. The QToolButton accessors below reach their
// buttons by name instead.
inline QFrame *Toolbar1(const QWidget *w) { return vex::test::control<QFrame>(w, u"Toolbar1"); }
// QToolButton and QPushButton are separate classes under QAbstractButton, so this cannot be asked
// for with the type that the Command accessors use. The numbers have gaps: there is no accessor
// for asPopup9, so a loop over the numbers would not work.
inline QToolButton *asPopup2(const QWidget *w) { return vex::test::control<QToolButton>(w, u"asPopup2"); }
inline QToolButton *asPopup3(const QWidget *w) { return vex::test::control<QToolButton>(w, u"asPopup3"); }
inline QToolButton *asPopup10(const QWidget *w) { return vex::test::control<QToolButton>(w, u"asPopup10"); }
// A different object from the action mnuUndo. Clicking this button and triggering that action are
// two ways in, and a test of one does not show that the other is connected.
inline QToolButton *cmdUndo(const QWidget *w) { return vex::test::control<QToolButton>(w, u"cmdUndo"); }
inline QToolButton *cmdRedo(const QWidget *w) { return vex::test::control<QToolButton>(w, u"cmdRedo"); }
inline QToolButton *asPopup4(const QWidget *w) { return vex::test::control<QToolButton>(w, u"asPopup4"); }
inline QToolButton *asPopup5(const QWidget *w) { return vex::test::control<QToolButton>(w, u"asPopup5"); }
inline QToolButton *asPopup6(const QWidget *w) { return vex::test::control<QToolButton>(w, u"asPopup6"); }
inline QToolButton *asPopup7(const QWidget *w) { return vex::test::control<QToolButton>(w, u"asPopup7"); }
inline QToolButton *asPopup8(const QWidget *w) { return vex::test::control<QToolButton>(w, u"asPopup8"); }
inline QToolButton *asPopup11(const QWidget *w) { return vex::test::control<QToolButton>(w, u"asPopup11"); }
inline QToolButton *asPopup12(const QWidget *w) { return vex::test::control<QToolButton>(w, u"asPopup12"); }
inline QGroupBox *Frame3(const QWidget *w) { return vex::test::control<QGroupBox>(w, u"Frame3"); }
inline QComboBox *Combo3(const QWidget *w) { return vex::test::control<QComboBox>(w, u"Combo3"); }
inline QFrame *Frame8(const QWidget *w) { return vex::test::control<QFrame>(w, u"Frame8"); }
inline QPushButton *Command14(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command14"); }
inline QPushButton *Command11(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command11"); }
inline QPushButton *Command13(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command13"); }
inline QComboBox *Combo4(const QWidget *w) { return vex::test::control<QComboBox>(w, u"Combo4"); }
inline QPushButton *Command27(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command27"); }
inline QPushButton *Command29(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command29"); }
inline QPushButton *Command28(const QWidget *w) { return vex::test::control<QPushButton>(w, u"Command28"); }
// The first letter is small here and capital in Text5. Object names are case-sensitive, so the
// string must keep the spelling the window uses.
inline vex::RichTextBox *text1(const QWidget *w) { return vex::test::control<vex::RichTextBox>(w, u"text1"); }
inline vex::WebBrowser *Web(const QWidget *w) { return vex::test::control<vex::WebBrowser>(w, u"Web"); }
inline vex::DirListBox *Dir2(const QWidget *w) { return vex::test::control<vex::DirListBox>(w, u"Dir2"); }
inline vex::DirListBox *Dir1(const QWidget *w) { return vex::test::control<vex::DirListBox>(w, u"Dir1"); }
inline vex::DirListBox *Dir3(const QWidget *w) { return vex::test::control<vex::DirListBox>(w, u"Dir3"); }
inline QLabel *PicCaption(const QWidget *w) { return vex::test::control<QLabel>(w, u"PicCaption"); }
inline QLabel *PicBorder(const QWidget *w) { return vex::test::control<QLabel>(w, u"PicBorder"); }
inline QTimer *Timer2(const QWidget *w) { return vex::test::control<QTimer>(w, u"Timer2"); }
inline QTimer *Timer3(const QWidget *w) { return vex::test::control<QTimer>(w, u"Timer3"); }
// Looking the bar up by name has no side effect, whereas QMainWindow::menuBar() creates an empty
// bar when there is none and would hide that it is absent.
inline QMenuBar *MenuBar(const QWidget *w) { return vex::test::control<QMenuBar>(w, u"MenuBar"); }
// The QMenu accessors return the menu itself. Its entry in the parent menu or bar is a separate
// QAction, reached with menuAction(). Running the menu with exec() blocks until it closes, so a
// test has to call whenPopupOpens() beforehand to act inside it.
inline QMenu *dsfsd(const QWidget *w) { return vex::test::control<QMenu>(w, u"dsfsd"); }
// A QAction has no geometry and takes no mouse events. A test calls trigger(), which does nothing
// while the action is disabled, or clicks at the rectangle that actionGeometry() of its menu
// gives.
inline QAction *meunKbwy(const QWidget *w) { return vex::test::control<QAction>(w, u"meunKbwy"); }
inline QAction *meunOpen(const QWidget *w) { return vex::test::control<QAction>(w, u"meunOpen"); }
inline QAction *menuSave(const QWidget *w) { return vex::test::control<QAction>(w, u"menuSave"); }
inline QAction *menuSaveAs(const QWidget *w) { return vex::test::control<QAction>(w, u"menuSaveAs"); }
inline QAction *menuF1(const QWidget *w) { return vex::test::control<QAction>(w, u"menuF1"); }
inline QAction *menuSctx(const QWidget *w) { return vex::test::control<QAction>(w, u"menuSctx"); }
inline QAction *meundrzdbf(const QWidget *w) { return vex::test::control<QAction>(w, u"meundrzdbf"); }
inline QAction *menuwj2(const QWidget *w) { return vex::test::control<QAction>(w, u"menuwj2"); }
inline QAction *menuExit(const QWidget *w) { return vex::test::control<QAction>(w, u"menuExit"); }
inline QMenu *meunBanji(const QWidget *w) { return vex::test::control<QMenu>(w, u"meunBanji"); }
inline QAction *mnuUndo(const QWidget *w) { return vex::test::control<QAction>(w, u"mnuUndo"); }
inline QAction *mnuRedo(const QWidget *w) { return vex::test::control<QAction>(w, u"mnuRedo"); }
inline QAction *munbj6(const QWidget *w) { return vex::test::control<QAction>(w, u"munbj6"); }
inline QAction *menucut(const QWidget *w) { return vex::test::control<QAction>(w, u"menucut"); }
inline QAction *menucopy(const QWidget *w) { return vex::test::control<QAction>(w, u"menucopy"); }
inline QAction *menuZhante(const QWidget *w) { return vex::test::control<QAction>(w, u"menuZhante"); }
inline QAction *meunDelelt(const QWidget *w) { return vex::test::control<QAction>(w, u"meunDelelt"); }
inline QAction *meunB1(const QWidget *w) { return vex::test::control<QAction>(w, u"meunB1"); }
inline QAction *menuall(const QWidget *w) { return vex::test::control<QAction>(w, u"menuall"); }
inline QAction *menuwbyl(const QWidget *w) { return vex::test::control<QAction>(w, u"menuwbyl"); }
inline QAction *menuallclear(const QWidget *w) { return vex::test::control<QAction>(w, u"menuallclear"); }
inline QAction *menuB2(const QWidget *w) { return vex::test::control<QAction>(w, u"menuB2"); }
inline QAction *menuFind(const QWidget *w) { return vex::test::control<QAction>(w, u"menuFind"); }
inline QAction *menuhuatu(const QWidget *w) { return vex::test::control<QAction>(w, u"menuhuatu"); }
inline QMenu *menuChakan(const QWidget *w) { return vex::test::control<QMenu>(w, u"menuChakan"); }
inline QAction *menuTXl(const QWidget *w) { return vex::test::control<QAction>(w, u"menuTXl"); }
// Should an action be checkable, trigger() flips its check mark and emits both toggled and
// triggered, while setChecked() emits toggled at most. A test that stands in for the user
// therefore wants trigger().
inline QAction *menuCaozuolan(const QWidget *w) { return vex::test::control<QAction>(w, u"menuCaozuolan"); }
inline QAction *menuCK1(const QWidget *w) { return vex::test::control<QAction>(w, u"menuCK1"); }
inline QAction *menuIEwbyl(const QWidget *w) { return vex::test::control<QAction>(w, u"menuIEwbyl"); }
inline QAction *menuAllqpyl(const QWidget *w) { return vex::test::control<QAction>(w, u"menuAllqpyl"); }
inline QMenu *munYinyue(const QWidget *w) { return vex::test::control<QMenu>(w, u"munYinyue"); }
inline QAction *menM3(const QWidget *w) { return vex::test::control<QAction>(w, u"menM3"); }
inline QAction *menuZxuan(const QWidget *w) { return vex::test::control<QAction>(w, u"menuZxuan"); }
// Not reachable through munyy(), which puts a number after the same prefix.
inline QAction *munyyStop(const QWidget *w) { return vex::test::control<QAction>(w, u"munyyStop"); }
inline QMenu *meunSetsystem(const QWidget *w) { return vex::test::control<QMenu>(w, u"meunSetsystem"); }
inline QAction *menuchuangtidonghaun(const QWidget *w)
{
    return vex::test::control<QAction>(w, u"menuchuangtidonghaun");
}
inline QAction *menuZDBF(const QWidget *w) { return vex::test::control<QAction>(w, u"menuZDBF"); }
inline QAction *menuZDBF1(const QWidget *w) { return vex::test::control<QAction>(w, u"menuZDBF1"); }
inline QAction *menuSet(const QWidget *w) { return vex::test::control<QAction>(w, u"menuSet"); }
inline QAction *menuGrzl(const QWidget *w) { return vex::test::control<QAction>(w, u"menuGrzl"); }
inline QMenu *menuTjwbtx(const QWidget *w) { return vex::test::control<QMenu>(w, u"menuTjwbtx"); }
inline QAction *meunSsxzs(const QWidget *w) { return vex::test::control<QAction>(w, u"meunSsxzs"); }
inline QAction *menuT2(const QWidget *w) { return vex::test::control<QAction>(w, u"menuT2"); }
inline QAction *menussss(const QWidget *w) { return vex::test::control<QAction>(w, u"menussss"); }
inline QAction *menuJSQ(const QWidget *w) { return vex::test::control<QAction>(w, u"menuJSQ"); }
inline QAction *menuT1(const QWidget *w) { return vex::test::control<QAction>(w, u"menuT1"); }
inline QAction *menuXQ(const QWidget *w) { return vex::test::control<QAction>(w, u"menuXQ"); }
inline QAction *menuWjsb(const QWidget *w) { return vex::test::control<QAction>(w, u"menuWjsb"); }
inline QMenu *menuHelp(const QWidget *w) { return vex::test::control<QMenu>(w, u"menuHelp"); }
inline QAction *menuIeyulan(const QWidget *w) { return vex::test::control<QAction>(w, u"menuIeyulan"); }
inline QAction *menuHelpZX(const QWidget *w) { return vex::test::control<QAction>(w, u"menuHelpZX"); }
inline QAction *menuh2(const QWidget *w) { return vex::test::control<QAction>(w, u"menuh2"); }
inline QAction *menuAbout(const QWidget *w) { return vex::test::control<QAction>(w, u"menuAbout"); }

// The eight tunes of the music menu, munyy1 … munyy8; index counts from 0.
inline QAction *munyy(const QWidget *w, int index)
{
    // The name is put together at run time, so a QString is passed here where the other accessors
    // pass a literal. It is a temporary that lives until the call returns.
    return vex::test::control<QAction>(w, QStringLiteral("munyy%1").arg(index + 1));
}

} // namespace frm
