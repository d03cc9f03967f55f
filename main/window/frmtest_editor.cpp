/*
 * Links the window to its EditorPart, which does the undo work. Undo and redo clicks go straight
 * to that part; its reports come back as signals that set the buttons and open the context menu.
 * The remaining methods pass calls on to it, so the undo state lives there and not in the window.
 */
#include "main/window/frmtest.h"

#include "main/window/editorpart.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

void frmTest::connectEditor()
{
    connect(m_editor, &EditorPart::undoButtonsChanged, this, &frmTest::setUndoButtonsEnabled);
    connect(m_editor, &EditorPart::rightButtonPressed, this, &frmTest::text1_MouseDown);
    connect(cmdUndo, &QToolButton::clicked, m_editor, &EditorPart::cmdUndo_Click);
    connect(cmdRedo, &QToolButton::clicked, m_editor, &EditorPart::cmdRedo_Click);
    connect(mnuUndo, &QAction::triggered, m_editor, &EditorPart::cmdUndo_Click);
    connect(mnuRedo, &QAction::triggered, m_editor, &EditorPart::cmdRedo_Click);
    // Must follow the connects above, or a state reported by this call would not reach the
    // buttons.
    editor().UpdateUndoButtons();
}

vex::RichTextBox *frmTest::editorBox() const { return text1; }

bool frmTest::RecordUndo() const { return editor().RecordUndo(); }
UndoStack &frmTest::undoStacks() { return editor().undoStacks(); }
const UndoStack &frmTest::undoStacks() const { return editor().undoStacks(); }
void frmTest::Undo() { editor().Undo(); }
void frmTest::Redo() { editor().Redo(); }
void frmTest::cmdUndo_Click() { editor().cmdUndo_Click(); }
void frmTest::cmdRedo_Click() { editor().cmdRedo_Click(); }

void frmTest::text1_MouseDown(const QPoint &globalPos)
{
    // Takes screen coordinates, and popup() returns at once without waiting for a choice.
    meunBanji->popup(globalPos);
}

void frmTest::setUndoButtonsEnabled(bool canUndo, bool canRedo)
{
    cmdUndo->setEnabled(canUndo);
    cmdRedo->setEnabled(canRedo);
    // Copied from the button, whose isEnabled() is also false while a parent widget is disabled.
    mnuUndo->setEnabled(cmdUndo->isEnabled());
    mnuRedo->setEnabled(cmdRedo->isEnabled());
}
