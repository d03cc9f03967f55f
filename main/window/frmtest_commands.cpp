/*
 * Connects menu actions to short handlers, which mostly play a sound and then hand over to a
 * dialog, the viewer or a companion program. The tools that work on the text are handed the
 * window's own editor, text1. The settings centre is the one two-way case: it is given the
 * editor's colour and signals changes back, which the window applies to the editor's palette or
 * through ApplyColorScheme(). The menu and the first-password start share that wiring.
 */
#include "main/window/frmtest.h"
#include "common/programlayout.h"
#include "common/companions.h"
#include "main/viewer/browser.h"
#include "main/sounds/module1.h"
#include "main/program/programhost.h"
#include "main/settings/colorscheme.h"
#include "main/settings/form2.h"
#include "main/settings/form9.h"
#include "main/tools/externaleditors.h"
#include "main/tools/form1clipboard.h"
#include "main/tools/frmabout.h"
#include "main/tools/frmfind.h"
#include "platform/launcher.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "platform/web/webbrowser.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

// Window and program commands of the menus: the entries that only open
// another window or start a companion program, and the menu titles' sound.

void frmTest::connectCommands()
{
    for (QMenu *title : {dsfsd, meunBanji, menuChakan, munYinyue, meunSetsystem, menuTjwbtx, menuHelp})
        connect(title, &QMenu::aboutToShow, this, &frmTest::menuTitle_Click);

    // Each action is connected in one place only. menuTXl and menuCaozuolan belong to
    // connectBars(), and a second connection here would run their handlers twice per click.
    connect(menuExit, &QAction::triggered, this, &frmTest::menuExit_Click);
    connect(menuFind, &QAction::triggered, this, &frmTest::menuFind_Click);
    connect(menuhuatu, &QAction::triggered, this, &frmTest::menuhuatu_Click);
    connect(menuSet, &QAction::triggered, this, &frmTest::menuSet_Click);
    connect(menuGrzl, &QAction::triggered, this, &frmTest::menuGrzl_Click);
    connect(meunSsxzs, &QAction::triggered, this, &frmTest::meunSsxzs_Click);
    connect(menussss, &QAction::triggered, this, &frmTest::menussss_Click);
    connect(menuJSQ, &QAction::triggered, this, &frmTest::menuJSQ_Click);
    connect(menuXQ, &QAction::triggered, this, &frmTest::menuXQ_Click);
    connect(menuWjsb, &QAction::triggered, this, &frmTest::menuWjsb_Click);
    connect(menuIeyulan, &QAction::triggered, this, &frmTest::menuIeyulan_Click);
    connect(menuHelpZX, &QAction::triggered, this, &frmTest::menuHelpZX_Click);
    connect(menuAbout, &QAction::triggered, this, &frmTest::menuAbout_Click);
}

void frmTest::menuTitle_Click() { PlayMenuSound(); }

// The close asks first, like every other way of closing the window.
void frmTest::menuExit_Click() { close(); }

void frmTest::menuFind_Click()
{
    PlayButtonSound();
    // The tool receives a pointer to the live editor, not a copy of its text.
    Frmfind::ShowTool(text1, this);
}

void frmTest::menuhuatu_Click()
{
    PlayButtonSound();
    Form1::ShowBoard(text1, this);
}

void frmTest::menuSet_Click()
{
    PlayWindowSound();
    // Each click makes a new centre, so its signals are connected once. Wiring a reused one again
    // would run the colour handlers once per earlier opening.
    auto *centre = new Form2(this);
    connectSettingsCentre(centre);
    centre->ShowModal();
}

// Must run before ShowModal(), so that the centre opens with the editor's present colour and no
// choice made in it goes unheard.
void frmTest::connectSettingsCentre(Form2 *centre)
{
    centre->setEditorColour(text1->palette().color(QPalette::Base));
    connect(centre, &Form2::editorColourChosen, this, &frmTest::Form2_EditorColourChosen);
    connect(centre, &Form2::colorSchemeChanged, this, &frmTest::Form2_ColorSchemeChanged);
}

void frmTest::Form2_EditorColourChosen(const QColor &colour)
{
    // Works on a copy of the palette and replaces only Base, the background behind the text; the
    // text and selection colours stay as they were.
    QPalette p = text1->palette();
    p.setColor(QPalette::Base, colour);
    text1->setPalette(p);
}

void frmTest::Form2_ColorSchemeChanged() { ApplyColorScheme(colorSchemeTargets()); }

void OpenSettingsCentreForFirstPassword()
{
    ProgramHost *host = ProgramHost::current();
    frmTest *window = host->fullWindow(false);
    // An already open main window is reused, so its editor and text stay; one is brought up only
    // when fullWindow(false) yields null.
    if (!window)
        window = host->showFullWindow();
    // The centre finds its first-password state itself, from password3.
    auto *centre = new Form2(window);
    window->connectSettingsCentre(centre);
    centre->ShowModal();
}

void frmTest::menuGrzl_Click()
{
    PlayWindowSound();
    Form9::ShowModal(this);
}

void frmTest::meunSsxzs_Click()
{
    PlayButtonSound();
    vex::StartCompanion(vex::Companion::SearchAssistant);
}

// The colour scheme entry was never given a window of its own: it only
// sounds.
void frmTest::menussss_Click() { PlayButtonSound(); }

void frmTest::menuJSQ_Click()
{
    PlayButtonSound();
    vex::StartCompanion(vex::Companion::ColourTools);
}

void frmTest::menuXQ_Click()
{
    PlayButtonSound();
    vex::StartCompanion(vex::Companion::Notepad);
}

void frmTest::menuWjsb_Click()
{
    PlayButtonSound();
    vex::StartCompanion(vex::Companion::Converter);
}

void frmTest::menuIeyulan_Click()
{
    PlayWindowSound();
    // The tutorial and the help centre share this viewer call and differ only in the page passed.
    ShowViewerAt(this, vex::layout::Tutorial.toString());
}

void frmTest::menuHelpZX_Click()
{
    PlayWindowSound();
    ShowViewerAt(this, vex::layout::Help.toString());
}

void frmTest::menuAbout_Click() { frmAbout::ShowModal(this); }

// The hand-off plays its own sound and decides between the editor dialog
// and the default editor.
void frmTest::Command3_Click() { AdvancedEdit(text1, dlgRTFDialogs, this); }
