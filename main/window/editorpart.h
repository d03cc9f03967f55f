#pragma once

#include "main/window/undostack.h"

#include <QObject>

class QPoint;
class QWidget;

namespace vex {
class RichTextBox;
}

// The main window's editor text1 with its own undo history (UndoStack,
// RedoStack and RecordUndo). The window keeps the buttons and menu items
// that show the history and the menu the right button opens; the part says
// when either is due.
class EditorPart : public QObject
{
    Q_OBJECT

public:
    // Builds text1 on the window's client area, where the middle stands.
    EditorPart(QWidget *client, QObject *parent);

    vex::RichTextBox *text1() const { return m_text1; }

    // While true every change of the editor records a snapshot; false until
    // the load starts the history, and while Undo and Redo rewrite the editor.
    bool RecordUndo() const { return m_recordUndo; }
    // The load's start of the history: RecordUndo set, then the change and
    // the selection handlers run once, which records the baseline.
    void startHistory();

    // UndoStack and RedoStack.
    UndoStack &undoStacks() { return m_undo; }
    const UndoStack &undoStacks() const { return m_undo; }

    void Undo();
    void Redo();
    // Says what the undo and redo controls are to show.
    void UpdateUndoButtons();

    void text1_Change();
    void text1_SelChange();
    void cmdUndo_Click();
    void cmdRedo_Click();

signals:
    void undoButtonsChanged(bool canUndo, bool canRedo);
    // The right button went down in the editor, at this point of the screen.
    void rightButtonPressed(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Replaces in the editor what d.Removed was with d.Inserted.
    void applyDifference(const TextDifference &d);
    void selectRestoredRun(qint32 start, const QString &run);

    vex::RichTextBox *m_text1 = nullptr;
    // Compared, never called: the filter still sees events while the box
    // goes down with the window.
    QObject *m_viewport = nullptr;
    UndoStack m_undo;
    bool m_recordUndo = false;
};
