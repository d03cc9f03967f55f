#include "main/window/frmtest.h"

#include "common/moduleini.h"
#include "main/sounds/module1.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {

bool isCtrlOnly(const QKeyEvent *e)
{
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

void frmTest::connectEditor()
{
    text1->setTracksTextChanges(true);
    connect(text1, &vex::RichTextBox::textChanged, this, &frmTest::text1_Change);
    connect(text1, &vex::RichTextBox::selectionChanged, this, &frmTest::text1_SelChange);
    text1->installEventFilter(this);
    text1->viewport()->installEventFilter(this);
    connect(cmdUndo, &QToolButton::clicked, this, &frmTest::cmdUndo_Click);
    connect(cmdRedo, &QToolButton::clicked, this, &frmTest::cmdRedo_Click);
    connect(mnuUndo, &QAction::triggered, this, &frmTest::cmdUndo_Click);
    connect(mnuRedo, &QAction::triggered, this, &frmTest::cmdRedo_Click);
    UpdateUndoButtons();
}

bool frmTest::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == text1) {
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
    } else if (watched == text1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::RightButton) {
            text1_MouseDown(m->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmTest::text1_MouseDown(const QPoint &globalPos)
{
    meunBanji->popup(globalPos);
}

void frmTest::text1_Change()
{
    if (ReadIniValue(vex::IniPath(), QStringLiteral("打字"), QStringLiteral("打字1")) == QStringLiteral("0"))
        PlayTypingSound();
    // Taken at every change, so that what Undo and Redo do themselves is not
    // carried over into the next recorded step.
    QList<vex::BoxTextChange> changes;
    const bool followed = text1->takeTextChanges(&changes);
    if (!RecordUndo)
        return;
    const int selStart = text1->SelStart();
    // The present snapshot plus this one change is the text: no need to copy
    // the whole of it.
    if (!followed || changes.size() != 1
        || !m_undo.recordEdit(changes.first().Start, changes.first().RemovedLength, changes.first().Inserted, selStart))
        m_undo.record(text1->Text(), selStart);
    UpdateUndoButtons();
}

void frmTest::text1_SelChange()
{
}

void frmTest::UpdateUndoButtons()
{
    cmdUndo->setEnabled(m_undo.canUndo());
    cmdRedo->setEnabled(m_undo.canRedo());
    mnuUndo->setEnabled(cmdUndo->isEnabled());
    mnuRedo->setEnabled(cmdRedo->isEnabled());
}

void frmTest::cmdUndo_Click()
{
    PlayButtonSound();
    Undo();
}

void frmTest::cmdRedo_Click()
{
    PlayButtonSound();
    Redo();
}

void frmTest::applyDifference(const TextDifference &d)
{
    text1->setSelStart(d.Start);
    text1->setSelLength(int(d.Removed.size()));
    text1->setSelText(d.Inserted);
}

void frmTest::selectRestoredRun(qint32 start, const QString &run)
{
    // A run of several characters comes back selected; a single character or
    // one line break leaves the caret after it.
    text1->setSelStart(start);
    if (run.size() > 1 && run != QStringLiteral("\r\n"))
        text1->setSelLength(int(run.size()));
    else
        text1->setSelStart(start + int(run.size()));
}

// Undo and Redo put back exactly the text of the snapshot they move to: the
// recorded difference between the two neighbours is applied, so a change
// that replaced a selection comes back whole, whatever the lengths.
void frmTest::Undo()
{
    if (m_undo.canUndo() && RecordUndo) {
        RecordUndo = false;
        TextDifference back = m_undo.undoDifference();
        std::swap(back.Removed, back.Inserted);
        m_undo.undo();
        if (text1->TextLength() != m_undo.presentText().size() + back.Removed.size() - back.Inserted.size())
            back = DifferenceOf(text1->Text(), m_undo.presentText(), back.Start + qint32(back.Inserted.size()));
        text1->setUpdatesEnabled(false);
        applyDifference(back);
        selectRestoredRun(back.Start, back.Inserted);
        text1->setUpdatesEnabled(true);
    }
    UpdateUndoButtons();
    RecordUndo = true;
    text1->setFocus();
}

void frmTest::Redo()
{
    if (m_undo.canRedo() && RecordUndo) {
        RecordUndo = false;
        TextDifference forward = m_undo.redoDifference();
        m_undo.redo();
        if (text1->TextLength() != m_undo.presentText().size() + forward.Removed.size() - forward.Inserted.size())
            forward = DifferenceOf(text1->Text(), m_undo.presentText(), m_undo.presentSelStart());
        applyDifference(forward);
        selectRestoredRun(forward.Start, forward.Inserted);
    }
    UpdateUndoButtons();
    RecordUndo = true;
    text1->setFocus();
}
