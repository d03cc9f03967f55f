#include "main/window/editorpart.h"

#include "common/settingskeys.h"
#include "main/sounds/module1.h"
#include "platform/formcontrols.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

bool isCtrlOnly(const QKeyEvent *e)
{
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

EditorPart::EditorPart(QWidget *client, QObject *parent)
    : QObject(parent)
{
    m_text1 = vex::named(new vex::RichTextBox(client), "text1");
    m_text1->setGeometry(vex::twipsRect(1680, 600, 10215, 6495));
    // The part keeps its own history; the box's would only cost memory.
    m_text1->setUndoRedoEnabled(false);
    m_text1->setContextMenuPolicy(Qt::NoContextMenu);

    m_text1->setTracksTextChanges(true);
    connect(m_text1, &vex::RichTextBox::textChanged, this, &EditorPart::text1_Change);
    connect(m_text1, &vex::RichTextBox::selectionChanged, this, &EditorPart::text1_SelChange);
    m_viewport = m_text1->viewport();
    m_text1->installEventFilter(this);
    m_viewport->installEventFilter(this);
}

void EditorPart::startHistory()
{
    m_recordUndo = true;
    text1_Change();
    text1_SelChange();
}

bool EditorPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text1) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Left unaccepted, so the window's own Ctrl shortcuts win over
            // the box's built-in ones.
            if (isCtrlOnly(static_cast<QKeyEvent *>(event))) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (isCtrlOnly(static_cast<QKeyEvent *>(event)))
                return true;
            break;
        default:
            break;
        }
    } else if (watched == m_viewport && event->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::RightButton) {
            emit rightButtonPressed(m->globalPosition().toPoint());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void EditorPart::text1_Change()
{
    if (vex::ini::flagOn(vex::ini::TypingSound, u"0"))
        PlayTypingSound();
    // Taken at every change, so that what Undo and Redo do themselves is not
    // carried over into the next recorded step.
    QList<vex::BoxTextChange> changes;
    const bool followed = m_text1->takeTextChanges(&changes);
    if (!m_recordUndo)
        return;
    const int selStart = m_text1->SelStart();
    // The present snapshot plus this one change is the text: no need to copy
    // the whole of it.
    if (!followed || changes.size() != 1
        || !m_undo.recordEdit(changes.first().Start, changes.first().RemovedLength, changes.first().Inserted, selStart))
        m_undo.record(m_text1->Text(), selStart);
    UpdateUndoButtons();
}

void EditorPart::text1_SelChange()
{
}

void EditorPart::UpdateUndoButtons()
{
    emit undoButtonsChanged(m_undo.canUndo(), m_undo.canRedo());
}

void EditorPart::cmdUndo_Click()
{
    PlayButtonSound();
    Undo();
}

void EditorPart::cmdRedo_Click()
{
    PlayButtonSound();
    Redo();
}

void EditorPart::applyDifference(const TextDifference &d)
{
    m_text1->setSelStart(d.Start);
    m_text1->setSelLength(int(d.Removed.size()));
    m_text1->setSelText(d.Inserted);
}

void EditorPart::selectRestoredRun(qint32 start, const QString &run)
{
    // A run of several characters comes back selected; a single character or
    // one line break leaves the caret after it.
    m_text1->setSelStart(start);
    if (run.size() > 1 && run != QStringLiteral("\r\n"))
        m_text1->setSelLength(int(run.size()));
    else
        m_text1->setSelStart(start + int(run.size()));
}

// Undo and Redo put back exactly the text of the snapshot they move to: the
// recorded difference between the two neighbours is applied, so a change
// that replaced a selection comes back whole, whatever the lengths.
void EditorPart::Undo()
{
    if (m_undo.canUndo() && m_recordUndo) {
        m_recordUndo = false;
        TextDifference back = m_undo.undoDifference();
        std::swap(back.Removed, back.Inserted);
        m_undo.undo();
        if (m_text1->TextLength() != m_undo.presentText().size() + back.Removed.size() - back.Inserted.size())
            back = DifferenceOf(m_text1->Text(), m_undo.presentText(), back.Start + qint32(back.Inserted.size()));
        m_text1->setUpdatesEnabled(false);
        applyDifference(back);
        selectRestoredRun(back.Start, back.Inserted);
        m_text1->setUpdatesEnabled(true);
    }
    UpdateUndoButtons();
    m_recordUndo = true;
    m_text1->setFocus();
}

void EditorPart::Redo()
{
    if (m_undo.canRedo() && m_recordUndo) {
        m_recordUndo = false;
        TextDifference forward = m_undo.redoDifference();
        m_undo.redo();
        if (m_text1->TextLength() != m_undo.presentText().size() + forward.Removed.size() - forward.Inserted.size())
            forward = DifferenceOf(m_text1->Text(), m_undo.presentText(), m_undo.presentSelStart());
        applyDifference(forward);
        selectRestoredRun(forward.Start, forward.Inserted);
    }
    UpdateUndoButtons();
    m_recordUndo = true;
    m_text1->setFocus();
}
